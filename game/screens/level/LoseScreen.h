#pragma once
// The screen over a lost level: a character of the level's stage, a short
// sentence of the player's stage, and the way back to the title
// ("main_menu") or into the level again ("replay").

#include <string>

#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/AnimationObject.h"

class CLoseScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = "LoseScreen";
    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CLoseScreen() override;

    void OnLoaded() override;
    // The character leaves the scene with the screen: a lose screen in a
    // scene of its own would otherwise keep it.
    void OnDestroyed() override;
    void ShowLoseCharacter();

    const QX::AnimationHolder& GetCharacter() const { return m_character; }

private:
    CLoseScreen() = default;

    QX::AnimationHolder m_character;
};

// The character shown for a level: the stage's, and in the last stage one
// character a level in turn (1 for level 44 up to 7 for level 50).
int LoseCharacterNumber(int level);
// The key of the sentence for the player's stage, with the variant 1 or 2.
std::string LoseTextKey(int stage, int variant);
