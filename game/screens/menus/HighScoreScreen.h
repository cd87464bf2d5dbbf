#pragma once
// The high-score table over the title: the names and scores of the list,
// one per row the layout has, and a stripe under the entry just added.

#include <vector>

#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Sprite.h"
#include "game/screens/ScreenSounds.h"

struct HighScoreRow {
    QX::TSmartIPtr<QX::ITextSprite, QX::IID_ITextSprite> name;
    QX::TSmartIPtr<QX::ITextSprite, QX::IID_ITextSprite> score;
};

class CHighScoreScreen : public TScreenWithSound<QX::HGENS::CMenuScreenAbstract> {
public:
    static constexpr const char* kTypeName = "HighScoreScreen";
    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CHighScoreScreen() override;

    void OnLoaded() override;
    void OnDestroyed() override;

    const std::vector<HighScoreRow>& GetRows() const { return m_rows; }
    const QX::AnimationHolder& GetStripe() const { return m_stripe; }

private:
    CHighScoreScreen() = default;

    void FillRows(const QX::AnimationHolder& table);
    void Highlight();

    std::vector<HighScoreRow> m_rows;
    QX::AnimationHolder m_stripe;
};
