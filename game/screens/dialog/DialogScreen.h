#pragma once
// The story dialog screen: plays one numbered dialog of the story script
// step by step over a split background, the heroine on the left and a
// partner on the right, each line typed out in a tinted balloon. Every
// "next" closes the screen with "continue", which its deactivation turns
// into the next step while the screen is begun again; "skip", Escape or a
// "continue" with no step left end the dialog with "escape".

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/AnimationObject.h"
#include "game/screens/dialog/ClipedBack.h"
#include "game/screens/dialog/StoryScript.h"

class CDialogScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = "DialogScreen";
    // Fills the steps and returns the dialog number it leaves the builder at.
    using TScriptSource = int (*)(std::vector<DialogStep>& steps);

    static constexpr float kBlinkMs = 6000.0f;
    static constexpr float kPhoneMs = 4000.0f;
    static constexpr float kBlenderMs = 400.0f;
    // A character is added to the line no sooner than this after the last one.
    static constexpr float kRevealMs = 10.0f;

    static void Create(QX::THolder<QX::IScreen>& screen);
    // The story script unless replaced; an empty source restores it.
    static void SetScriptSource(TScriptSource source);

    ~CDialogScreen() override;

    bool Update(const float& dt) override;
    void OnDeactivated() override;
    void OnLoaded() override;
    void OnDestroyed() override;

    void BuildScript();
    // False when no step of the current dialog was played.
    bool PlayNextStep();
    void UpdateText();
    void UpdateBlink(const float& dt);

    // The step players, one per kind of step.
    void ShowBackground(const std::string& name, bool left);
    void ShowText(const std::string& key, bool left);
    void ShowBalloon(bool left);
    void ShowPhone(bool left);
    void ShowCharacter(const std::string& name, bool left);
    void ShowBlender();
    void ShowFinal(const std::string& name);
    void ShowTrofyRoomBackground(const QX::AnimationHolder& picture);
    void AddWaveEffect(const QX::AnimationHolder& character, const std::string& effect);

    int GetCurrentDialog() const { return m_currentDialog; }
    int GetNextStep() const { return m_nextStep; }
    const std::vector<DialogStep>& GetSteps() const { return m_steps; }
    const std::wstring& GetShownText() const { return m_shownText; }
    const std::wstring& GetFullText() const { return m_fullText; }
    bool IsLineComplete() const { return m_lineComplete; }
    bool IsLastStepReached() const { return m_lastStepReached; }
    float GetStepTimer() const { return m_stepTimer; }
    const QX::AnimationHolder& GetLeftCharacter() const { return m_leftCharacter; }
    const QX::AnimationHolder& GetRightCharacter() const { return m_rightCharacter; }
    const QX::AnimationHolder& GetBalloon() const { return m_balloon; }
    const QX::AnimationHolder& GetFinal() const { return m_final; }
    const QX::AnimationHolder& GetPhone() const { return m_phone; }
    const QX::AnimationHolder& GetBorder() const { return m_border; }
    const QX::THolder<CClipedBack>& GetBackground() const { return m_back; }

private:
    CDialogScreen();

    // The record's entry for this dialog, which is spent at once.
    static int TakeDialogNumber();
    // The balloon colour of a speaking character's animation data.
    std::uint32_t ColourOf(const QX::AnimationHolder& speaker) const;
    // Plays the part and lets the animation leave its scene at its end; one
    // that lacks the part leaves at once. The holder is emptied.
    static void Dismiss(QX::AnimationHolder& animation, const char* part, int loops);
    void PrepareLayoutParts();
    void SetButtons(bool next, bool skip, bool ok);

    std::unordered_map<std::string, std::string> m_effects;
    std::string m_leftBackground;
    QX::AnimationHolder m_leftBlender;
    QX::AnimationHolder m_rightBlender;
    QX::AnimationHolder m_border;
    float m_stepTimer = 0.0f;
    QX::AnimationHolder m_phone;
    QX::AnimationHolder m_leftCharacter;
    QX::AnimationHolder m_rightCharacter;
    QX::THolder<CClipedBack> m_back;
    int m_currentDialog = 0;
    int m_nextStep = 0;
    std::wstring m_shownText;
    std::wstring m_fullText;
    float m_revealTime = 0.0f;
    bool m_lineComplete = false;
    QX::THolder<QX::HGENS::CBaseControl> m_nextButton;
    QX::THolder<QX::HGENS::CBaseControl> m_skipButton;
    QX::THolder<QX::HGENS::CBaseControl> m_okButton;
    std::vector<DialogStep> m_steps;
    std::unordered_map<std::string, std::string> m_music;
    std::unordered_map<std::string, std::uint32_t> m_colours;
    QX::AnimationHolder m_balloon;
    QX::AnimationHolder m_final;
    std::string m_balloonStyle;
    float m_blinkTimer = kBlinkMs;
    bool m_lastStepReached = false;
};
