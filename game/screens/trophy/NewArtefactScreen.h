#pragma once
// The announcement of a won trophy over the trophy room: the trophy's
// picture, fireworks at random moments, and "ok" to go on.

#include "framework/app/screens/MenuScreenAbstract.h"

class CNewArtefactScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = "NewArtefactScreen";
    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CNewArtefactScreen() override;

    void OnLoaded() override;
    bool PhaseActive(const float& dt) override;
    void UpdateFireworks(const float& dt);

private:
    CNewArtefactScreen() = default;

    // ms until the next burst.
    float m_fireworksTimer = 400.0f;
};
