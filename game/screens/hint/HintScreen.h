#pragma once
// The tutorial hint laid over the screen the player is using: it pauses a
// level beneath and keeps its idle update going, makes the sprites of the
// highlighted thing pulse in red, centres a device hint on its device, and
// closes with "back" or at once on a left click inside the highlight.

#include <cstdint>
#include <vector>

#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Rect.h"
#include "framework/core/Sprite.h"
#include "game/level/field/LevelScreenNames.h"

class CHintScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = LevelScreens::kHint;
    using SpriteHolder = QX::TSmartIPtr<QX::ISprite, QX::IID_ISprite>;

    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CHintScreen() override;

    void Render() override;
    bool Update(const float& dt) override;
    // Being begun changes nothing: the hint is shown once.
    void OnActivated() override {}
    void OnDeactivated() override;
    void OnLoaded() override;
    void OnDestroyed() override;
    // Every key-down event while the hint is open.
    virtual void OnKey(int key);

    // The added red of the pulse at a clock of t ms: v = (sin(t / 100) + 1) / 2
    // of (0.8, 0.3, 0.3), full alpha.
    static std::uint32_t PulseColour(float t);

    void CollectHighlightSprites();
    void UpdatePulse(std::uint32_t colour);
    // Removes the hint at once, without "_hide" or a chained hint, and begins
    // the screen beneath.
    void CloseAtOnce();
    void ClearHighlight();

    const std::vector<SpriteHolder>& GetHighlightSprites() const { return m_sprites; }
    const QX::TRect<int>& GetHighlightRect() const { return m_rect; }

private:
    CHintScreen() = default;

    void Unsubscribe();

    float m_pulseClock = 0.0f;
    bool m_device = false;
    bool m_pulse = false;
    bool m_click = false;
    QX::AnimationHolder m_highlight;
    QX::TRect<int> m_rect;
    std::vector<SpriteHolder> m_sprites;
    bool m_subscribed = false;
};
