/*
 * Lays out one group of ingredient cards, centred in the "_place" of the screen's root, and times
 * their appearance. OnLoaded picks the group from the selected level, ShowIngridients works out
 * rows and positions, and AddIngridientElement builds each card and fits its name and picture.
 * When the screen is deactivated by the browse key with the cheat flag set, OnDeactivated fills it
 * with the next group instead. The browse position and the last browse layout live outside the
 * screen object, so they carry over from one opening to the next.
 */
#include "game/screens/help/NewIngridientScreen.h"

#include <algorithm>

#include "framework/app/shell/Keyset.h"
#include "framework/core/Drawable.h"
#include "framework/core/EngineRef.h"
#include "framework/core/Service.h"
#include "framework/core/Sprite.h"
#include "game/data/CheatClass.h"
#include "game/data/ObjectDescript.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/level/LevelContent.h"

int g_IngridientBrowseLevel = 0;

namespace {

constexpr const char* kNextLevel = "NextLevel";
struct CBrowseLayout : QX::CRefCount {
    QX::AnimationHolder layout;
};

}  // namespace

QX::AnimationHolder& IngridientBrowseLayout() { return QX::TService<CBrowseLayout>::Get()->layout; }

std::wstring SplitTitleAtFirstSpace(const std::wstring& source) {
    std::wstring out;
    bool split = false;
    for (const wchar_t c : source) {
        out += c;
        if (c == L' ' && !split) {
            // Appends a backslash and the letter n as two characters, not a newline character:
            // "Red Apple Pie" becomes "Red \nApple Pie".
            out += L"\\n";
            split = true;
        }
    }
    return out;
}

void CNewIngridientScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CNewIngridientScreen(); }

CNewIngridientScreen::~CNewIngridientScreen() { m_cards.clear(); }

void CNewIngridientScreen::OnLoaded() {
    if (g_NewIngridients.empty()) BuildNewIngridientTable();
    // The key is bound whether or not the cheat flag is set; OnDeactivated is where the flag is
    // checked.
    AddHotkey(QX::KEY_DIGIT_0 + 7, kNextLevel, false, kMenuCloseFlags);
    AddMenuButton("ok", "back", false, kMenuCloseFlags);
    AddButtonSounds("ok", QX::THolder<QX::IScreen>(this));
    // Levels count from 1 and groups from 0, so level 1 shows group 0.
    const int index = GetPlayerProfiles()->GetCurrentPlayer().SelectedLevel - 1;
    if (m_root) {
        if (const auto caption = m_root->FindDrawable(index == 0 ? "caption_2" : "caption_1")) caption->SetVisible(false);
    }
    ShowIngridients(GetNewIngridientGroup(index));
}

void CNewIngridientScreen::ShowIngridients(const std::vector<std::string>& group) {
    const int n = static_cast<int>(group.size());
    int perRow = 3;
    // Rounds up: 7 cards give 2.33 + 0.99 = 3.32, so 3 rows, while 6 give 2.99, so 2 rows.
    int rows = static_cast<int>(static_cast<float>(n) / 3.0f + 0.99f);
    // More than four rows of three would be needed, so rows widen to four: 13 cards make 5 rows of
    // three but 4 rows of four.
    if (rows > 4) {
        perRow = 4;
        rows = static_cast<int>(static_cast<float>(n) / 4.0f + 0.99f);
    }
    // Rows are centred on zero: two rows lie at -40 and 40, three at -80, 0 and 80.
    float y = -static_cast<float>(rows - 1) * kRowStep / 2.0f;
    const QX::HostHolder host = m_root ? QX::HostHolder(m_root->FindDrawable("_place")) : QX::HostHolder();
    int placed = 0;
    for (int row = 0; row < rows; ++row) {
        // The last row takes what is left and is centred on its own: with 7 cards the third row
        // holds one card at x = 0.
        const int k = std::min(perRow, n - placed);
        float x = -static_cast<float>(k - 1) * kCardStep / 2.0f;
        for (int i = 0; i < k; ++i, ++placed) {
            const QX::AnimationHolder card = AddIngridientElement(group[static_cast<std::size_t>(placed)]);
            // The step is taken before the null check, so a card that could not be made leaves a
            // gap and the others keep their places.
            const float cardX = x;
            x += kCardStep;
            if (!card) continue;
            card->SetPositionXY(cardX, y);
            card->Update(0.0f);
            if (host) card->SetHost(host, true);
            m_cards.push_back(card);
            card->PlayPart("_show", 0, false);
            // One after another, 300 ms apart, the first after 300 ms.
            card->SetVisibilityTimer(kCardDelay * static_cast<float>(placed) + kCardDelay, true);
        }
        y += kRowStep;
    }
}

QX::AnimationHolder CNewIngridientScreen::AddIngridientElement(const std::string& name) {
    if (!m_scene) return {};
    const QX::AnimationHolder card = m_scene->CreateAnimation("main_menu.element_ingr");
    if (!card) return card;
    const QX::THolder<CObjectDescript> descript = FindObjectDescript(name);
    // The card takes its name from the description: without one it shows none.
    if (!descript)
        QX::CEngineRef()->System_Log("Object \"%s\" has no description: its card shows no name", name.c_str());
    const std::wstring title = descript ? SplitTitleAtFirstSpace(descript->Title) : std::wstring();
    card->SetText("_text", title.c_str());
    card->Update(0.0f);
    float width = 0.0f;
    const QX::TSmartIPtr<QX::ITextSprite, QX::IID_ITextSprite> text(card->FindDrawable("_text"));
    if (text) {
        if (const QX::THolder<QX::IFont> font = text->GetFont()) width = font->GetMaxLineWidth(title.c_str());
    }
    // Too wide a name squeezes the whole card sideways: a width of 204 gives 102 / 204 = 0.5. The
    // height stays as it is.
    const float sx = width > kMaxNameWidth ? kMaxNameWidth / width : 1.0f;
    card->SetScaleX(sx);
    card->SetScaleY(1.0f);
    const QX::HostHolder place(card->FindDrawable("_place"));
    const QX::AnimationHolder picture = place ? QX::AnimationHolder(place->SubstituteAnimationByPath(name)) : nullptr;
    if (!picture) return card;
    picture->SetHost(place, true);
    card->Update(0.0f);
    QX::TRect<int> bounds = picture->GetBoundingRect();
    const float height = static_cast<float>(bounds.bottom - bounds.top);
    // The picture keeps its proportions on the squeezed card, at most 44 px high.
    if (height > kMaxPictureHeight) {
        const float f = kMaxPictureHeight / height;
        // Dividing by sx undoes the card's squeeze. A picture 88 high gives f = 0.5; on a card
        // with sx = 0.5 its own X scale is 1, which the card halves again to match the Y scale of
        // 0.5.
        picture->SetScaleX(f / sx);
        picture->SetScaleY(f);
        card->Update(0.0f);
        // The box is measured again because the shift below needs the bottom edge of the scaled
        // picture.
        bounds = picture->GetBoundingRect();
    } else {
        picture->SetScaleX(1.0f / sx);
        picture->SetScaleY(1.0f);
    }
    const auto textDrawable = card->FindDrawable("_text");
    if (textDrawable) {
        // The picture's bottom rests on the top of the name.
        const int top = textDrawable->GetBoundingRect().top;
        picture->SetY(picture->GetPosition().y + static_cast<float>(top - bounds.bottom));
    }
    return card;
}

void CNewIngridientScreen::OnDeactivated() {
    QX::HGENS::CMenuScreenAbstract::OnDeactivated();
    if (m_result != kNextLevel || !GetCheatClass()->CheatEnabled) return;
    // Clears the cards now shown before the next group is laid out.
    OnDestroyed();
    ShowIngridients(GetNewIngridientGroup(g_IngridientBrowseLevel));
    QX::AnimationHolder& browse = IngridientBrowseLayout();
    if (browse) {
        browse->Clear();
        browse.Reset();
    }
    if (m_root) m_root->SetShown(false);
    const std::string layout = GetNewIngridientLayout(g_IngridientBrowseLevel);
    if (!layout.empty() && m_scene) browse = m_scene->CreateAnimation(layout);
    if (browse && m_root) {
        browse->SetPosition(m_root->GetPosition());
        browse->SetLayer(m_root->GetLayer());
        browse->PlayPart("_show", 0, false);
    }
    // Wraps to group 0 after the last level, so browsing goes round without end.
    g_IngridientBrowseLevel = (g_IngridientBrowseLevel + 1) % kLevelCount;
}

void CNewIngridientScreen::OnDestroyed() {
    for (const QX::AnimationHolder& card : m_cards) {
        if (card) card->Clear();
    }
}
