#pragma once
// Two small pages read and closed with "back": the credits (also the plain
// message box, on the layout "main_menu.exist_screen") and the explanation
// shown before a bonus level (the text the bonus field leaves in
// BonusHelpText).

#include <string>

#include "framework/app/screens/MenuScreenAbstract.h"
#include "game/level/field/LevelScreenNames.h"
#include "game/screens/ScreenSounds.h"

class CCreditsScreen : public TScreenWithSound<QX::HGENS::CMenuScreenAbstract> {
public:
    static constexpr const char* kTypeName = "CreditsScreen";
    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CCreditsScreen() override;

    void OnLoaded() override;

private:
    CCreditsScreen() = default;
};

class CBonusHelpScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = LevelScreens::kBonusHelp;
    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CBonusHelpScreen() override;

    void OnLoaded() override;

private:
    CBonusHelpScreen() = default;
};
