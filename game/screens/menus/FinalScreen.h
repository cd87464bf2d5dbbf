#pragma once
// Up to five pictures, the layout's parts "_part_1" to "_part_5", stepped
// with a "next" button that is enabled once the part on show has played;
// after the fifth it closes with "escape".

#include "framework/app/screens/MenuScreenAbstract.h"

class CFinalScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = "FinalScreen";
    static constexpr int kPartCount = 5;

    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CFinalScreen() override;

    void OnDeactivated() override;
    void OnLoaded() override;
    void Show() override;
    bool PhaseActive(const float& dt) override;

    void ShowNextPart();
    int GetPartsShown() const { return m_partsShown; }

private:
    CFinalScreen() = default;

    QX::THolder<QX::HGENS::CBaseControl> m_nextButton;
    int m_partsShown = 0;
};
