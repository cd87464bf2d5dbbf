/*
 * Shows the help as numbered pages, each a fresh layout with a hosted picture and previous, next
 * and skip buttons. ShowPage moves one page on and is the shared step behind loading, next and
 * previous; going past the last page ends the screen with the result "escape". Smoke particles are
 * tied to a page and to a stretch of its picture's time, and UpdateParticles starts and stops them
 * on every PhaseActive call. They are placed in the scene, so OnDestroyed has to take them out.
 */
#include "game/screens/help/HelpScreen.h"

#include <algorithm>

#include "framework/core/Delegate.h"
#include "framework/core/Drawable.h"
#include "framework/core/GameProperties.h"
#include "framework/media/Particle.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/ScreenSounds.h"

namespace {

constexpr const char* kResultEscape = "escape";
constexpr int kSmokeLayerStep = 10;

// Finds the animation hosted by a named part. An absent animation or host gives an empty holder,
// which callers must test.
QX::AnimationHolder HostedAt(const QX::AnimationHolder& animation, const std::string& part) {
    if (!animation) return {};
    const QX::HostHolder host(animation->FindDrawable(part));
    return host ? QX::AnimationHolder(host->GetSubstituted(0)) : QX::AnimationHolder();
}

}  // namespace

void CHelpScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CHelpScreen(); }

CHelpScreen::~CHelpScreen() {
    m_pageAnimation.Reset();
    m_pageLayout.Reset();
    m_prev.Reset();
    m_next.Reset();
    m_skip.Reset();
    m_items.clear();
}

void CHelpScreen::OnLoaded() {
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    // Help tied to a level ends at page 5; from the title there is a page 6. Set before ShowPage,
    // which compares against it.
    m_lastPage = properties->GetInt("in_game_help") != 0 || properties->GetInt("in_game_option") != 0 ? 5 : 6;
    AddDeviceParticles();
    // However the help was opened, it need not be shown before the first level again.
    GetPlayerProfiles()->GetCurrentPlayer().HelpBeforeFirstLevel = false;
    ShowPage();
}

void CHelpScreen::AddDeviceParticles() {
    // The last two numbers are start and duration on the picture's clock: this smoke runs from
    // 14680 to 16680 on page 5.
    m_items.push_back({"Particle\\fog1.fgp", "_saucepan", 5, 14680.0f, 2000.0f, {}});
    m_items.push_back({"Particle\\fog1.fgp", "_griddle", 5, 8420.0f, 2500.0f, {}});
    m_items.push_back({"Particle\\fog3.fgp", "_stove", 5, 20700.0f, 2000.0f, {}});
}

// Sets the result for the flow and m_done, which makes PhaseActive return false and stops further
// button updates.
void CHelpScreen::Finish() {
    m_done = true;
    m_result = kResultEscape;
    m_command = kResultEscape;
}

// Counts up first, then shows that page. Past the last page it finishes, hides the old layout and
// creates no new one.
void CHelpScreen::ShowPage() {
    ++m_page;
    if (m_page > m_lastPage) Finish();
    if (m_pageLayout) {
        // The old page hides and leaves by itself while the new one shows.
        m_pageLayout->PlayPart("_hide", 1, true);
        m_pageLayout.Reset();
    }
    if (m_page > m_lastPage || !m_scene) return;
    m_pageLayout = m_scene->CreateAnimation("help.help_screen");
    // Emptied before the lookup, so a layout without the place does not leave the previous page's
    // picture in use.
    m_pageAnimation.Reset();
    if (!m_pageLayout) return;
    m_pageLayout->SetLayer(kPageLayer);
    const QX::HostHolder place(m_pageLayout->FindDrawable("_help_place"));
    if (place) m_pageAnimation = QX::AnimationHolder(place->SubstituteAnimation("help", "help_" + std::to_string(m_page)));
    m_pageLayout->PlayPart("_show", 0, false);
    m_pageLayout->SetPositionXY(400.0f, 300.0f);
    const bool first = m_page == 1;
    // The layout has two next buttons: page 1 uses _item_next_2, later pages _item_next. The
    // unused one is hidden and m_next is bound to the other.
    m_pageLayout->SetObjectVisible(first ? "_item_next" : "_item_next_2", false);
    BindButton(m_next, first ? "_item_next_2" : "_item_next", &CHelpScreen::OnNextClick);
    BindButton(m_skip, "_item_skip", &CHelpScreen::OnSkipClick);
    BindButton(m_prev, "_item_prev", &CHelpScreen::OnPrevClick);
    // Disabled first, so that each button takes its look from the new page.
    for (const DeliveryButtonHolder& button : {m_skip, m_next, m_prev}) {
        if (button) button->SetEnabled(false);
    }
    // Skip is off on the last page, where next already ends the help.
    if (m_skip) m_skip->SetEnabled(m_page < m_lastPage);
    if (m_next) m_next->SetEnabled(true);
    if (m_prev) m_prev->SetEnabled(m_page > 1);
}

// The first call creates the button and connects its events; later pages merely swap its
// animation. Connecting again on each page would run the click handler several times per click.
void CHelpScreen::BindButton(DeliveryButtonHolder& button, const char* part, ClickHandler handler) {
    const QX::AnimationHolder look = HostedAt(m_pageLayout, part);
    if (!look) return;
    if (button) {
        button->SetAnimation(look);
        return;
    }
    button = CDeliveryButton::Create(look);
    if (!button) return;
    button->ClickEvent.push_back(QX::MakeDelegate(this, handler));
    button->ClickEvent.push_back(QX::MakeDelegate(&PlayButtonClickSound));
    button->OverEvent.push_back(QX::MakeDelegate(&PlayButtonOverSound));
}

void CHelpScreen::OnNextClick(QX::THolder<QX::HGENS::CBaseControl>, const QX::TPoint<int>&, int) { ShowPage(); }

void CHelpScreen::OnSkipClick(QX::THolder<QX::HGENS::CBaseControl>, const QX::TPoint<int>&, int) { Finish(); }

void CHelpScreen::OnPrevClick(QX::THolder<QX::HGENS::CBaseControl>, const QX::TPoint<int>&, int) {
    // ShowPage adds one, so two are taken off: from page 3 this gives 1 and page 2 is shown. The
    // floor of 0 keeps page 1 as the lowest.
    m_page = std::max(m_page - 2, 0);
    ShowPage();
}

bool CHelpScreen::PhaseActive(const float& dt) {
    // Comes before the base class's test, so smoke is still started and removed when that test
    // returns early.
    UpdateParticles();
    if (!QX::HGENS::CMenuScreenAbstract::PhaseActive(dt)) return false;
    // Not controls of the screen: only this drives their mouse states.
    for (const DeliveryButtonHolder& button : {m_skip, m_next, m_prev}) {
        // m_done is tested for each button, because a click handled in one Update may finish the
        // screen.
        if (button && !m_done) button->Update(dt);
    }
    return !m_done;
}

// Keeps each particle alive exactly while its page is shown and the picture's time lies in its
// stretch. It compares state instead of waiting for events, so turning pages or returning to one
// needs no extra handling.
void CHelpScreen::UpdateParticles() {
    const QX::AnimationHolder picture = HostedAt(m_pageLayout, "_help_place");
    const float t = picture ? picture->GetTime() : 0.0f;
    for (CHelpParticleItem& item : m_items) {
        const bool onPage = picture && item.page == m_page;
        // A particle goes as soon as its page is left or its time is past.
        if (item.particle && (!onPage || t > item.start + item.duration)) {
            static_cast<QX::IObjectAnimation&>(*item.particle).Detach();
            item.particle.Reset();
        }
        // The upper bound matters: without it a particle just removed for being late would be
        // created again at once.
        if (item.particle || !onPage || t < item.start || t >= item.start + item.duration) continue;
        item.particle = CreateParticle(item.file, CParticle::kUnlimited, false);
        if (!item.particle) continue;
        const QX::HostHolder place(picture->FindDrawable(item.part));
        // The position is read once, at creation; a missing part leaves the default transform.
        const QX::CTransform where = place ? place->GetHostTransform() : QX::CTransform();
        item.particle->SetPosition(where.position.x, where.position.y);
        item.particle->SetScene(QX::SceneHolder(m_scene));
        // Ten layers above its host, so the smoke's layer follows that of the device.
        item.particle->SetLayer(where.layer + kSmokeLayerStep);
    }
}

void CHelpScreen::StopParticles() {
    for (CHelpParticleItem& item : m_items) {
        if (!item.particle) continue;
        static_cast<QX::IObjectAnimation&>(*item.particle).Detach();
        item.particle.Reset();
    }
}

void CHelpScreen::OnActivated() {
    QX::HGENS::GetGlobalUpdateList()->enabled = true;
    if (m_pageAnimation) m_pageAnimation->SetSpeed(1.0f);
}

void CHelpScreen::OnDeactivated() {
    // Holds the page picture still until OnActivated restores its speed.
    if (m_pageAnimation) m_pageAnimation->SetSpeed(0.0f);
}

void CHelpScreen::OnDestroyed() {
    // Over a level the help uses the game's scene, which lives on, so particles have to be
    // detached explicitly.
    StopParticles();
    if (m_pageLayout) m_pageLayout->PlayPart("_hide", 1, true);
}
