// What each kind of story step shows on the dialog screen.
#include "framework/app/shell/Keyset.h"
#include "framework/core/Drawable.h"
#include "framework/core/EngineRef.h"
#include "framework/core/Hge.h"
#include "framework/core/Sprite.h"
#include "framework/media/GameSound.h"
#include "framework/media/Resource.h"
#include "framework/media/SpriteObject.h"
#include "game/level/talk/Speech.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/dialog/DialogScreen.h"
#include "game/screens/effects/WaveEffect.h"
#include "game/screens/trophy/TrofyCatalogue.h"
#include "game/screens/trophy/TrofyScreen.h"

namespace {

constexpr const char* kTrofyBackground = "trofyroom.trofy_dialog";
constexpr const char* kBalloon = "dialog.dialog_baloon";
constexpr const char* kBlender = "dialog.blender_2";
constexpr const char* kFinalScreen = "dialog.final_screen";
constexpr float kCentreX = 400.0f;
constexpr float kCentreY = 300.0f;
constexpr float kWaveMs = 5000.0f;
constexpr float kWaveHiddenMs = 2000.0f;
// Stands in when the speaking side holds no character, so a line without a speaker still gets an
// opaque balloon.
constexpr std::uint32_t kNoSpeakerColour = 0xFFFFFFFF;
// A visible balloon for a character the table lacks: colour 0 would hide it.
constexpr std::uint32_t kUnknownSpeakerColour = 0xFFFFFFFF;
// With the additive mode the tint is added to the picture's own colour instead of multiplying it,
// so full white turns the picture's visible area solid white.
constexpr int kBalloonBlend = BLEND_COLORADD | BLEND_ALPHABLEND;

void PlayStorySound(const char* name) { QX::HGENS::CGameSound::GetInstance()->Play(name); }

// Takes an engine reference for this one call and drops the message when there is no engine. The
// format must hold exactly one %s, as a single string is passed.
void Log(const char* format, const char* name) {
    QX::CEngineRef engine;
    if (engine.Get()) engine->System_Log(format, name);
}

// Hosts the animation in the layout part, keeping its own placement as its
// place inside the part.
void AttachTo(const QX::AnimationHolder& root, const QX::AnimationHolder& animation, const char* part) {
    if (!root || !animation) return;
    // A part that is absent from the layout, or that cannot host, leaves this empty, and the
    // animation then stays in its scene at its own position.
    const QX::HostHolder place(root->FindDrawable(part));
    if (place) animation->SetHost(place, true);
}

}  // namespace

// A background takes no time of its own: it is set and the next step is played in the same call,
// so a run of instant steps nests until one waits for a click or the step timer.
void CDialogScreen::ShowBackground(const std::string& name, bool left) {
    if (m_back) {
        if (left) {
            m_back->SetLeftBackground(name);
            if (name == kTrofyBackground) ShowTrofyRoomBackground(m_back->GetLeftBackground());
            m_leftBackground = name;
        } else {
            // One picture on both halves is one place: no border between them.
            if (m_border) {
                // The comparison needs the left name already recorded, so a dialog has to give its
                // left background before its right one. With the same name on both sides the
                // border plays "_hide"; with two different names it is shown and plays "_show".
                if (name == m_leftBackground) {
                    m_border->PlayPart("_hide", 0, false);
                } else {
                    m_border->SetShown(true);
                    m_border->PlayPart("_show", 0, false);
                }
            }
            m_back->SetRightBackground(name);
            if (name == kTrofyBackground) ShowTrofyRoomBackground(m_back->GetRightBackground());
        }
    }
    PlayNextStep();
}

// Puts the player's trophies into a background picture. The catalogue is rebuilt on each call,
// ApplyOwnedItems turns it into pairs of animation path and part name, and each pair is hosted in
// the part of that name. Pairs whose part this picture lacks are passed over.
void CDialogScreen::ShowTrofyRoomBackground(const QX::AnimationHolder& picture) {
    if (!picture) return;
    std::vector<CTrofyItem> catalogue;
    BuildTrofyCatalogue(catalogue, QX::AnimationHolder());
    TrofyComposition composition;
    CTrofyScreen::ApplyOwnedItems(catalogue, composition);
    for (const auto& [animation, part] : composition) {
        const QX::HostHolder place(picture->FindDrawable(part));
        if (!place) continue;
        const QX::HostedHolder item = place->SubstituteAnimationByPath(animation);
        if (item) item->PlayPart("_idle", 0, false);
    }
}

// Starts a line with the buttons off and the shown text empty, leaving the full text for
// UpdateText to type out. An unknown key gives an empty line instead of a null string. Unlike an
// instant step it does not go on to the next one, since the line has to be read first.
void CDialogScreen::ShowText(const std::string& key, bool left) {
    SetButtons(false, false, false);
    const QX::THolder<QX::IResource> resource = QX::HGENS::GetResource();
    const wchar_t* text = resource ? resource->GetText(key) : nullptr;
    m_fullText = text ? text : L"";
    m_shownText.clear();
    if (m_fullText.empty()) m_lineComplete = false;
    ShowBalloon(left);
}

// Looks the colour up by the name of the animation's data, so the keys of m_colours must match
// those names exactly. A missing name is logged and still gives a usable colour.
std::uint32_t CDialogScreen::ColourOf(const QX::AnimationHolder& speaker) const {
    if (!speaker) return kNoSpeakerColour;
    const char* data = speaker->GetName();
    const std::string name = data ? data : "";
    const auto found = m_colours.find(name);
    if (found != m_colours.end()) return found->second;
    Log("[W] DIALOG no balloon colour for \"%s\", drawn white", name.c_str());
    return kUnknownSpeakerColour;
}

// Replaces the balloon and tints it for the speaker, so the character step has to come before the
// text step whose colour it decides. If the new balloon cannot be created the old one is gone all
// the same, and the line goes on without any.
void CDialogScreen::ShowBalloon(bool left) {
    Dismiss(m_balloon, "_hide", 1);
    // A style serves one balloon.
    const std::string name = m_balloonStyle.empty() ? kBalloon : std::exchange(m_balloonStyle, std::string());
    const std::uint32_t colour = ColourOf(left ? m_leftCharacter : m_rightCharacter);
    m_balloon = m_scene ? QX::AnimationHolder(m_scene->CreateAnimation(name)) : QX::AnimationHolder();
    if (!m_balloon) {
        Log("[W] DIALOG balloon %s is missing", name.c_str());
        return;
    }
    // One picture serves both sides: the negative scale mirrors it for the partner on the right.
    if (!left) m_balloon->SetScaleX(-1.0f);
    m_balloon->PlayPart("_show", 1, false);
    // A zero-length update applies the part just started without moving it on, before its
    // drawables are fetched below.
    m_balloon->Update(0.0f);
    // Only the first two drawables take the speaker's colour, and one that is not a sprite is
    // skipped.
    for (int i = 0; i < 2; ++i) {
        const QX::TSmartIPtr<QX::ISprite, QX::IID_ISprite> sprite(m_balloon->GetDrawable(i));
        if (sprite) sprite->SetColor(colour, kBalloonBlend);
    }
    AttachTo(m_root, m_balloon, "_baloon_place");
}

// Hiding the phone is instant and goes straight on to the next step. Showing it blocks "next" and
// "skip" and sets the step timer to 4000 ms, even when the phone animation itself is absent.
void CDialogScreen::ShowPhone(bool left) {
    if (!left) {
        if (m_phone) m_phone->PlayPart("_hide", 0, false);
        PlayNextStep();
        return;
    }
    if (m_nextButton) m_nextButton->SetEnabled(false);
    if (m_skipButton) m_skipButton->SetEnabled(false);
    PlayStorySound("story_phone");
    if (m_phone) m_phone->PlayPart("_show", 0, false);
    m_stepTimer = kPhoneMs;
}

// Swaps the character on one side, or clears that side when the name is empty, then plays the next
// step at once. A character that cannot be created also leaves the side empty, so a later balloon
// there gets the colour for no speaker.
void CDialogScreen::ShowCharacter(const std::string& name, bool left) {
    QX::AnimationHolder character;
    if (!name.empty()) {
        PlayStorySound("story_fadein");
        if (m_scene) character = QX::AnimationHolder(m_scene->CreateAnimation(name));
        if (!character) Log("[W] DIALOG character %s is missing", name.c_str());
    } else {
        // The side is cleared; the next tick puts a space into the text and
        // frees the buttons as a complete line does.
        Dismiss(m_balloon, "_hide_2", 1);
        m_shownText.clear();
        m_fullText = L" ";
        m_lineComplete = false;
        PlayStorySound("story_fadeout");
    }
    QX::AnimationHolder& slot = left ? m_leftCharacter : m_rightCharacter;
    // Dismiss empties the holder, so the old character has to be sent off before the slot takes
    // the new one.
    Dismiss(slot, "_hide", 0);
    slot = character;
    if (!left) {
        // Only the partners set the music; a leaving one brings back the menu's.
        const auto track = m_music.find(name);
        if (track != m_music.end()) ChangeMusic(track->second);
    }
    if (character) {
        character->PlayPart("_show", 0, false);
        // Hosting comes before the effect because AddWaveEffect reads the character's bounding
        // rectangle, which should be the one at its place in the layout.
        AttachTo(m_root, character, left ? "_pers_place_left" : "_pers_place_right");
        const auto effect = m_effects.find(name);
        if (effect != m_effects.end()) AddWaveEffect(character, effect->second);
    }
    PlayNextStep();
}

// Any effect name but "wave" is ignored. The wave is built from the first drawable's sprite and
// takes over that drawable's rectangle and layer, so it covers the picture at the same depth.
void CDialogScreen::AddWaveEffect(const QX::AnimationHolder& character, const std::string& effect) {
    if (effect != "wave" || !character || !m_scene) return;
    character->Update(0.0f);
    // The picture waits hidden while the wave shows in its place.
    character->SetVisibilityTimer(kWaveHiddenMs, true);
    const QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> drawable = character->GetDrawable(0);
    auto* sprite = dynamic_cast<QX::HGENS::CSpriteObject*>(drawable.Get());
    if (!sprite) return;
    const QX::TRect<int> rect = drawable->GetBoundingRect();
    const QX::THolder<QX::IDrawable> wave = CreateWaveEffect(sprite->GetHGESprite(), rect.left, rect.top, rect.right,
                                                             rect.bottom, kWaveMs, drawable->GetLayer());
    m_scene->AddDrawable(QX::SceneDrawableHolder(wave));
}

// The timer is set even if the blender is missing, so the dialog waits the same 400 ms either way
// and does not stop here.
void CDialogScreen::ShowBlender() {
    if (m_scene && !m_scene->CreateAnimationAt(kBlender, kCentreX, kCentreY, "all", 1, 0.0f)) {
        Log("[W] DIALOG blender %s is missing", kBlender);
    }
    m_stepTimer = kBlenderMs;
}

// Sends the previous final picture away and shows the named one at the centre; an empty name only
// clears it. It does not play the next step itself.
void CDialogScreen::ShowFinal(const std::string& name) {
    Dismiss(m_final, "_hide", 1);
    if (!name.empty() && m_scene) {
        m_final = QX::AnimationHolder(m_scene->CreateAnimation(name));
        if (m_final) {
            m_final->SetPositionXY(kCentreX, kCentreY);
            m_final->PlayPart("_show", 1, false);
        } else {
            Log("[W] DIALOG final picture %s is missing", name.c_str());
        }
    }
    // A click anywhere advances past the last picture.
    if (name == kFinalScreen) AddHotkey(QX::KEY_LBUTTON, "continue", false, kMenuCloseFlags);
}
