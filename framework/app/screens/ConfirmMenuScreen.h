#pragma once
// The yes/no screen: opened as a popup on the asking screen's scene with the
// layout "main_menu.confirm_screen" and a phrase key, it shows up to three
// lines of the phrase and answers "yes" or "no" as its result.

#include <string>

#include "framework/app/screens/MenuScreenAbstract.h"

namespace QX::HGENS {

class CConfirmMenuScreen : public CMenuScreenAbstract {
public:
    // The type name the screen is registered under.
    static constexpr const char* kTypeName = "confirm_screen";

    static void Create(THolder<IScreen>& screen);

    // The phrase key comes as the extra argument.
    void Load(const std::string& layout, const THolder<CScene>& scene, const char* phraseKey) override;
    void OnLoaded() override;
    bool PhaseActive(const float& dt) override;
    // Lines "_phrase_1" to "_phrase_3" show the texts of the key followed by
    // "_01" to "_03"; a line without text is hidden.
    virtual void SetPhrase(const char* phraseKey);

    void PlayMouseOverSound(THolder<CBaseControl> control);
    void PlayMenuClickSound(THolder<CBaseControl> control, const TPoint<int>& mouse, int buttons);

private:
    CConfirmMenuScreen() = default;

    void AddAnswer(const std::string& answer, int key);
};

}  // namespace QX::HGENS
