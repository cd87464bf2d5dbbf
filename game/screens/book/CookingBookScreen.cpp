// The recipe book's screen: loading, the sheets, the page turns, the chapter
// tabs with their hints, and the static display after a failed capture.
#include "game/screens/book/CookingBookScreen.h"

#include <utility>

#include "framework/app/effects/CustomCursor.h"
#include "framework/app/shell/Keyset.h"
#include "framework/core/Delegate.h"
#include "framework/core/GameProperties.h"
#include "framework/media/GameSound.h"
#include "framework/media/Resource.h"
#include "game/data/ObjectDescript.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/talk/Tutorial.h"
#include "game/screens/ScreenSounds.h"

namespace {

// The same row number indexes the player's TutorialDue and the global TutorialTable, and OnLoaded
// clears both.
constexpr int kBookTutorialRow = 9;
constexpr int kSheetLayer = 5;
// One above the lying sheets. FinishTurn puts the sheet back on kSheetLayer when it comes to rest.
constexpr int kTurningLayer = 6;
// A forward turn starts a fifth of the way in.
constexpr float kForwardTurnStart = 200.0f;

void PlaySound(const char* name) { QX::HGENS::CGameSound::GetInstance()->Play(name); }

void SetVisible(const QX::THolder<QX::HGENS::CButtonControl>& button, bool visible) {
    if (button) button->SetVisible(visible);
}

void PlayTabPart(const QX::AnimationHolder& tab, const char* part) {
    if (tab) tab->PlayPart(part, 0, false);
}

}  // namespace

void CCookingBookScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CCookingBookScreen(); }

CCookingBookScreen::CCookingBookScreen() {
    // Cached pictures load again when used: the page captures want room.
    if (const QX::THolder<QX::IResource> resource = QX::HGENS::GetResource()) resource->FreeTextures();
}

CCookingBookScreen::~CCookingBookScreen() {
    m_pageScene.Reset();
    for (PaperEffectHolder& sheet : m_sheets) sheet.Reset();
    m_staticRight.Reset();
    m_staticLeft.Reset();
    for (QX::AnimationHolder& tab : m_tabs) tab.Reset();
    m_items.clear();
    m_pages.clear();
    m_prev.Reset();
    m_next.Reset();
    m_hint.Reset();
}

// Sets progress and curl to the same value: at 0 the sheet lies on the right with its front in
// view, at 1 it lies on the left with its back in view.
void CCookingBookScreen::Curl(const PaperEffectHolder& sheet, float p) {
    if (!sheet) return;
    sheet->SetProgress(p);
    sheet->SetCurl(p);
}

void CCookingBookScreen::OnLoaded() {
    GetPlayerProfiles()->GetCurrentPlayer().TutorialDue[kBookTutorialRow] = false;
    TutorialTable[kBookTutorialRow].Due = false;
    if (QX::GetGameProperties()->GetInt("CustomCursor") != 0)
        QX::HGENS::CCustomCursor::GetInstance()->SetCursor("cursor.custom");
    // The order matters: the item list is read from the object descriptions, and BuildItemList
    // appends its blank spreads to the page list that BuildPages clears and fills.
    LoadObjectDescripts();
    FireScreenEvent(m_loaded);
    InitPageBuilder(m_scene, false);
    BuildPages();
    BuildItemList();
    for (PaperEffectHolder& sheet : m_sheets) {
        sheet = CreatePaperEffect(kBookSheetRotation, kBookFoldStart, kBookFoldEnd, kBookSheetRect);
        if (m_scene) m_scene->AddDrawable(QX::SceneDrawableHolder(sheet));
    }
    LoadRecepts();
    CreateControls();
    // The sheets take their pages one side a frame under the opening fade,
    // the sides in sight first: page 1 on the left sheet's back, page 2 on
    // the right one's front.
    m_laterSides = {{m_sheets[kLyingLeft], 1, false},
                    {m_sheets[kLyingRight], 1, true},
                    {m_sheets[kLyingRight], 2, false},
                    {m_sheets[kLyingLeft], 0, true}};
    // The left sheet starts turned over and the right one flat. The third is the spare, hidden
    // until a turn needs it.
    Curl(m_sheets[kLyingLeft], 1.0f);
    Curl(m_sheets[kLyingRight], 0.0f);
    m_sheets[kTurning]->SetVisible(false);
    PlaySound("Book_enter");
}

void CCookingBookScreen::CreateControls() {
    const QX::THolder<QX::IScreen> self(this);
    AddMenuButton("back", "main_menu", false, kMenuCloseFlags);
    AddButtonSounds("back", self);
    AddHotkey(QX::KEY_ESCAPE, "main_menu", false, kMenuCloseFlags);
    m_next = CreateButton("next");
    if (m_next) {
        m_next->OnLeave(m_next);
        m_next->ClickEvent.push_back(QX::MakeDelegate(this, &CCookingBookScreen::OnNextClick));
        m_next->SetVisible(true);
        AddButtonSounds("next", self);
    }
    m_prev = CreateButton("prev");
    if (m_prev) {
        m_prev->OnLeave(m_prev);
        m_prev->ClickEvent.push_back(QX::MakeDelegate(this, &CCookingBookScreen::OnPrevClick));
        // The book opens on its first spread, so there is nothing to go back to yet.
        m_prev->SetVisible(false);
        AddButtonSounds("prev", self);
    }
    for (int i = 1; i <= kTabCount; ++i) {
        const std::string index = std::to_string(i);
        if (const QX::THolder<QX::HGENS::CButtonControl> tab = CreateButton("but" + index)) {
            // Tags count from 1, as the control names do. GoToChapter takes the tag as it is,
            // while TabIndexOf subtracts 1 for m_tabs.
            tab->SetTag(i);
            tab->LeaveEvent.push_back(QX::MakeDelegate(this, &CCookingBookScreen::OnTabLeave));
            tab->DownEvent.push_back(QX::MakeDelegate(this, &CCookingBookScreen::OnTabClick));
            tab->OverEvent.push_back(QX::MakeDelegate(this, &CCookingBookScreen::OnTabOver));
        }
        // A missing part leaves the tab without a look; playing parts skips it.
        const QX::HostHolder place = m_root ? QX::HostHolder(m_root->FindDrawable("_zakladka_" + index)) : nullptr;
        QX::AnimationHolder tab = place ? QX::AnimationHolder(place->GetSubstituted(0)) : nullptr;
        PlayTabPart(tab, "_leave");
        m_tabs[static_cast<std::size_t>(i - 1)] = tab;
    }
}

// A sheet carries the right page of one spread on its front and the left page of the next on its
// back. With leftSpread 4 and rightSpread 3 the front gets page 6 and the back page 7. The side
// named by later is queued for a following frame, which spreads the cost of the captures.
void CCookingBookScreen::ShowPages(int leftSpread, const PaperEffectHolder& sheet, int rightSpread, ELater later) {
    if (m_staticMode || !sheet) return;
    const QX::AnimationHolder left = later == ELater::Back ? nullptr : NumberedPage(leftSpread, true);
    const QX::AnimationHolder right = later == ELater::Front ? nullptr : NumberedPage(rightSpread, false);
    if (later == ELater::Back) m_laterSides.push_back({sheet, leftSpread, false});
    if (later == ELater::Front) m_laterSides.push_back({sheet, rightSpread, true});
    // The capture takes the front first, then the back. A failure also drops the side queued just
    // above, since FallBackToStatic empties the queue.
    if (!sheet->CaptureTextures(right, left, kFrontPageMask, kBackPageMask)) FallBackToStatic();
}

// Spread 5 holds pages 9 and 10. A spread outside the page list, such as 0, yields no page, and
// callers use that to leave one side of a sheet alone.
QX::AnimationHolder CCookingBookScreen::NumberedPage(int spread, bool left) {
    const QX::AnimationHolder page = left ? BuildLeftPage(spread) : BuildRightPage(spread);
    if (page) page->SetTextNumber("_number", left ? 2 * spread - 1 : 2 * spread);
    return page;
}

void CCookingBookScreen::CaptureLaterSide() {
    if (m_laterSides.empty()) return;
    // Copied and taken off the queue before any work, because FallBackToStatic clears the queue
    // and a reference into it would dangle.
    const SLaterSide side = m_laterSides.front();
    m_laterSides.erase(m_laterSides.begin());
    if (m_staticMode || !side.sheet) return;
    const QX::AnimationHolder page = NumberedPage(side.spread, !side.front);
    // A side with no page keeps what it shows, as a capture without it would.
    if (!page) return;
    const bool captured = side.front ? side.sheet->CaptureTextures(page, nullptr, kFrontPageMask, kBackPageMask)
                                     : side.sheet->CaptureTextures(nullptr, page, kFrontPageMask, kBackPageMask);
    // A capture lays the sheet's mesh flat; its curl goes back on.
    if (captured) Curl(side.sheet, side.sheet->GetProgress());
    else FallBackToStatic();
}

// Ends because each call removes at least one entry. The turns run this first: the sheets are
// about to change places, and a turning sheet needs both of its sides.
void CCookingBookScreen::CaptureLaterSides() {
    while (!m_laterSides.empty()) CaptureLaterSide();
}

// The flag is set first, so that the capturing methods return early from here on. The page builder
// is then set up again with true, where OnLoaded passed false, before the current spread is built.
void CCookingBookScreen::FallBackToStatic() {
    m_staticMode = true;
    m_laterSides.clear();
    InitPageBuilder(m_scene, true);
    ShowSpreadStatic(m_spread);
}

// Used instead of turning sheets. The old pages play "_hide" and their holders are let go before
// the new pair is built, and no turn timer is started here.
void CCookingBookScreen::ShowSpreadStatic(int spread) {
    for (QX::AnimationHolder* page : {&m_staticLeft, &m_staticRight}) {
        if (*page) (*page)->PlayPart("_hide", 1, true);
        page->Reset();
    }
    m_staticLeft = NumberedPage(spread, true);
    m_staticRight = NumberedPage(spread, false);
    for (const QX::AnimationHolder& page : {m_staticLeft, m_staticRight}) {
        if (!page) continue;
        page->PlayPart("_show", 0, false);
        page->SetShown(true);
    }
}

// Going from spread 2 to 3, the right sheet, with page 4 on its front and page 5 on its back,
// starts to turn. The spare takes its place with page 6 in front at once and page 7 behind it a
// frame later. A turn already running, or the last spread, stops the call.
void CCookingBookScreen::TurnPageForward() {
    CaptureLaterSides();
    SetVisible(m_next, false);
    SetVisible(m_prev, false);
    if (m_turnDirection != 0.0f || m_spread >= GetSpreadCount()) return;
    PlaySound("Book_pages");
    ++m_spread;
    if (m_staticMode) {
        ShowSpreadStatic(m_spread);
    } else {
        std::swap(m_sheets[kLyingRight], m_sheets[kTurning]);
        m_sheets[kLyingRight]->SetVisible(true);
        ShowPages(m_spread + 1, m_sheets[kLyingRight], m_spread, ELater::Back);
        Curl(m_sheets[kLyingRight], 0.0f);
        m_sheets[kLyingRight]->SetLayer(kSheetLayer);
        m_sheets[kTurning]->SetLayer(kTurningLayer);
        if (m_scene) m_scene->RequestResort();
        // This is set even if ShowPages has just fallen back to static display. The timer then
        // simply runs out and FinishTurn clears the direction.
        m_turnDirection = 1.0f;
        m_turnTime = kForwardTurnStart;
    }
    UpdateTabs();
}

// The mirror of the forward turn. From spread 3 to 2 the left sheet turns back to show page 4, and
// the spare takes its place with page 3 on its back now and page 2 on its front later.
void CCookingBookScreen::TurnPageBack() {
    CaptureLaterSides();
    SetVisible(m_next, false);
    SetVisible(m_prev, false);
    if (m_turnDirection != 0.0f || m_spread <= 1) return;
    PlaySound("Book_pages");
    --m_spread;
    if (m_staticMode) {
        ShowSpreadStatic(m_spread);
    } else {
        std::swap(m_sheets[kLyingLeft], m_sheets[kTurning]);
        m_sheets[kLyingLeft]->SetVisible(true);
        ShowPages(m_spread, m_sheets[kLyingLeft], m_spread - 1, ELater::Front);
        Curl(m_sheets[kLyingLeft], 1.0f);
        m_sheets[kLyingLeft]->SetLayer(kSheetLayer);
        m_sheets[kTurning]->SetLayer(kTurningLayer);
        if (m_scene) m_scene->RequestResort();
        m_turnDirection = -1.0f;
        m_turnTime = 0.0f;
    }
    UpdateTabs();
}

void CCookingBookScreen::GoToChapter(int tab) {
    CaptureLaterSides();
    if (m_turnDirection != 0.0f || tab < 1 || tab > kTabCount) return;
    const int target = m_chapterStarts[static_cast<std::size_t>(tab - 1)];
    if (m_spread == target) return;
    m_jumpPending = true;
    // One short of the target, because TurnPageForward adds the one. A jump therefore looks like a
    // single forward turn, even towards an earlier chapter.
    m_spread = target - 1;
    if (!m_staticMode) {
        // Only the back is replaced, as spread 0 has no page. For target 7 the sheet still shows
        // the current right page while it lifts and lands with page 13 in view.
        ShowPages(target, m_sheets[kLyingRight], 0);
        // Asked again because the ShowPages call above may itself have switched to static display.
        if (!m_staticMode) {
            Curl(m_sheets[kLyingRight], 0.0f);
            m_sheets[kLyingRight]->SetLayer(kSheetLayer);
        }
    }
    TurnPageForward();
}

void CCookingBookScreen::ShowTurnButtons() {
    SetVisible(m_next, m_spread < GetSpreadCount());
    SetVisible(m_prev, m_spread > 1);
}

// Brings the turning sheet to rest, hands it the place it landed on and makes the sheet it covers
// the new spare.
void CCookingBookScreen::FinishTurn() {
    ShowTurnButtons();
    if (m_staticMode) {
        m_turnDirection = 0.0f;
        m_jumpPending = false;
        return;
    }
    m_sheets[kTurning]->SetLayer(kSheetLayer);
    if (m_jumpPending) {
        // After a jump the front still holds the page the reader left. It now gets the right page
        // of the spread before, page 12 for target 7, so that turning back shows the proper one.
        ShowPages(0, m_sheets[kTurning], m_spread - 1);
        m_jumpPending = false;
    }
    if (m_staticMode) {
        m_turnDirection = 0.0f;
        return;
    }
    if (m_turnDirection > 0.0f) {
        Curl(m_sheets[kTurning], 1.0f);
        std::swap(m_sheets[kTurning], m_sheets[kLyingLeft]);
    } else {
        Curl(m_sheets[kTurning], 0.0f);
        std::swap(m_sheets[kTurning], m_sheets[kLyingRight]);
    }
    // After the swap kTurning names the sheet that was covered, so this hides that one and not the
    // sheet that just landed.
    m_sheets[kTurning]->SetVisible(false);
    if (m_scene) m_scene->RequestResort();
    m_turnDirection = 0.0f;
    Curl(m_sheets[kTurning], 0.0f);
}

bool CCookingBookScreen::PhaseAppearing(const float& dt) {
    CaptureLaterSide();
    return QX::HGENS::CMenuScreenAbstract::PhaseAppearing(dt);
}

bool CCookingBookScreen::PhaseActive(const float& dt) {
    CaptureLaterSide();
    // A delay of 0 means no hint is due, which is how leaving or clicking a tab cancels one that
    // is waiting.
    if (m_hintDelay > 0.0f) {
        m_hintDelay -= dt;
        if (m_hintDelay <= 0.0f) {
            ShowTabHint(m_pendingHintTab);
            m_pendingHintTab = -1;
        }
    }
    // In static display the buttons come back here, once the left page has finished its animation.
    if (m_staticLeft && m_staticRight && m_staticLeft->IsFinished()) ShowTurnButtons();
    if (m_turnDirection != 0.0f) {
        m_turnTime += dt;
        const float q = m_turnTime / kTurnTime;
        if (q > 1.0f) {
            FinishTurn();
        } else if (!m_staticMode) {
            // q is the share of the turn that has passed. A back turn runs the curl the other way:
            // at q = 0.25 it stands at 0.75.
            Curl(m_sheets[kTurning], m_turnDirection > 0.0f ? q : 1.0f - q);
        }
    }
    return QX::HGENS::CMenuScreenAbstract::PhaseActive(dt);
}

// The starts ascend, so the last one not beyond m_spread wins: with starts 1, 12 and 20, spread 15
// gives tab 1. An unchanged tab returns early and does not replay its animation.
void CCookingBookScreen::UpdateTabs() {
    int current = -1;
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (m_spread >= m_chapterStarts[static_cast<std::size_t>(tab)]) current = tab;
    }
    if (current == m_currentTab) return;
    if (m_currentTab >= 0) PlayTabPart(m_tabs[static_cast<std::size_t>(m_currentTab)], "_up");
    m_currentTab = current;
    if (current >= 0) PlayTabPart(m_tabs[static_cast<std::size_t>(current)], "_down");
}

// First dismisses the hint on show, so a tab of -1 serves as a plain "hide". A hint still
// appearing is cleared at once, and one that has finished plays "_hide".
void CCookingBookScreen::ShowTabHint(int tab) {
    if (m_hint) {
        if (m_hint->IsFinished()) {
            m_hint->PlayPart("_hide", 1, true);
        } else {
            m_hint->Clear();
        }
        m_hint.Reset();
    }
    if (tab < 0 || tab >= kTabCount || !m_scene) return;
    const bool items = tab == kTabCount - 1;
    // The text numbers do not follow the tab order at the end: the items tab uses 8 and the last
    // chapter 9, while the first tab uses 1.
    const int key = items ? 8 : tab == kChapterCount - 1 ? 9 : tab + 1;
    m_hint = m_scene->CreateAnimation(items ? "ProgressMap.hint_2" : "ProgressMap.hint");
    if (!m_hint) return;
    const std::string textKey = "map_hint_" + std::to_string(key);
    if (const QX::THolder<QX::IResource> resource = QX::HGENS::GetResource())
        m_hint->SetText("_text", resource->GetText(textKey));
    m_hint->PlayPart("_show", 0, false);
    if (const QX::AnimationHolder& look = m_tabs[static_cast<std::size_t>(tab)]) {
        const QX::CTransform& place = look->GetTransform();
        m_hint->SetPositionXY(place.position.x, place.position.y);
    }
}

// A missing control gives -1, which the range checks of the callers turn away.
int CCookingBookScreen::TabIndexOf(const QX::THolder<QX::HGENS::CBaseControl>& control) const {
    return control ? control->GetTag() - 1 : -1;
}

void CCookingBookScreen::OnNextClick(QX::THolder<QX::HGENS::CBaseControl>, const QX::TPoint<int>&, int) {
    TurnPageForward();
}

void CCookingBookScreen::OnPrevClick(QX::THolder<QX::HGENS::CBaseControl>, const QX::TPoint<int>&, int) {
    TurnPageBack();
}

void CCookingBookScreen::OnTabOver(QX::THolder<QX::HGENS::CBaseControl> control) {
    const int index = TabIndexOf(control);
    m_hintDelay = kHintDelay;
    m_pendingHintTab = index;
    // The current tab still gets its hint, but neither the sound nor the "_over" look, which would
    // replace its "_down" look.
    if (index != m_currentTab && index >= 0 && index < kTabCount) {
        PlaySound("face_mouseover");
        PlayTabPart(m_tabs[static_cast<std::size_t>(index)], "_over");
    }
}

void CCookingBookScreen::OnTabLeave(QX::THolder<QX::HGENS::CBaseControl> control) {
    const int index = TabIndexOf(control);
    m_hintDelay = 0.0f;
    ShowTabHint(-1);
    if (index != m_currentTab && index >= 0 && index < kTabCount)
        PlayTabPart(m_tabs[static_cast<std::size_t>(index)], "_leave");
}

// Bound to the press, not the release. The sound plays even when GoToChapter refuses because a
// turn is running.
void CCookingBookScreen::OnTabClick(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>&, int) {
    m_hintDelay = 0.0f;
    ShowTabHint(-1);
    PlaySound("face_click");
    if (control) GoToChapter(control->GetTag());
}

void CCookingBookScreen::OnDestroyed() {
    // The queued entries hold sheets as well, so they are dropped before the destroyed event goes
    // out.
    m_laterSides.clear();
    if (m_staticLeft) m_staticLeft->Clear();
    if (m_staticRight) m_staticRight->Clear();
    FireScreenEvent(m_destroyed);
}
