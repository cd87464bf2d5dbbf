// The generic part of the flow: the close handlers attached to new screens,
// the results every screen shares, and the replace step.
#include "framework/app/shell/GameManager.h"
#include "framework/app/effects/SmoothShow.h"
#include "framework/core/GameProperties.h"
#include "game/screens/Application.h"
#include "game/screens/flow/FlowNames.h"

using QX::THolder;
using QX::IScreen;

// Fills the table from type name to close handler. It must run before the screens it serves reach
// DispatchScreenHandler, as a handler is looked up once per dispatch and a missing one is not
// added later.
void CApplication::RegisterScreenHandlers() {
    using Handler = void (CApplication::*)(THolder<IScreen>);
    struct Row {
        const char* name;
        Handler handler;
    };
    static const Row kRows[] = {
        {Flow::kTrofy, &CApplication::OnTrofyScreenClosed},
        {Flow::kMap, &CApplication::OnMapScreenClosed},
        {Flow::kGame, &CApplication::OnGameScreenClosed},
        {Flow::kCookingBook, &CApplication::OnCookingBookScreenClosed},
        {Flow::kStatistic, &CApplication::OnStatisticScreenClosed},
        {Flow::kInGameMenu, &CApplication::OnInGameMenuScreenClosed},
        {Flow::kMainMenu, &CApplication::OnMainMenuScreenClosed},
        {Flow::kSplash, &CApplication::OnSplashScreenClosed},
        {Flow::kDialog, &CApplication::OnDialogScreenClosed},
        {Flow::kLose, &CApplication::OnLoseScreenClosed},
        {Flow::kFinal, &CApplication::OnFinalScreenClosed},
        {Flow::kHint, &CApplication::OnHintScreenClosed},
        {Flow::kHelp, &CApplication::OnHelpScreenClosed},
        {Flow::kNewRecept, &CApplication::OnNewReceptScreenClosed},
    };
    for (const Row& row : kRows) AddScreenHandler(row.name, QX::MakeDelegate(this, row.handler));
}

void CApplication::AddScreenHandler(const std::string& name, const ScreenHandler& handler) {
    // emplace keeps an existing entry, so a second handler for the same name is ignored.
    m_handlers.emplace(name, handler);
}

// Attaches the handler to the screen's deactivated event. Types without a row, such as kCredits,
// get none and rely on the results shared in OnScreenEvent.
void CApplication::DispatchScreenHandler(THolder<IScreen> screen) {
    if (!screen) return;
    const auto it = m_handlers.find(screen->GetName());
    if (it != m_handlers.end()) screen->GetDeactivatedEvent().push_back(it->second);
}

// Replaces everything on show, overlays and what lies under them included, by one new screen.
void CApplication::ShowScreen(THolder<IScreen> finishing, const std::string& name, const std::string& layout,
                              bool fade) {
    const THolder<QX::HGENS::CGameManager> manager = QX::HGENS::GetGameManager();
    if (fade) {
        const THolder<QX::HGENS::CSmoothShow> effect(new QX::HGENS::CSmoothShow());
        // Runs before DestroyAllScreens, while the finishing screen still has its scene to hand
        // over; without a finishing screen the effect gets an empty scene.
        effect->Start(finishing ? finishing->GetScene() : THolder<QX::HGENS::CScene>(), Flow::kFadeMs);
        manager->SetEffect(effect);
    }
    manager->DestroyAllScreens();
    manager->CreateScreen(name, layout, nullptr, nullptr);
}

void CApplication::ShowTitle(const THolder<IScreen>& screen, bool fade) {
    ShowScreen(screen, Flow::kSplash, Flow::kSplashLayout, fade);
}

// Opens a screen on top in the same scene and destroys nothing. The given screen is used
// unchecked, so it must not be empty.
void CApplication::Overlay(const THolder<IScreen>& screen, const std::string& name, const std::string& layout) {
    QX::HGENS::GetGameManager()->OpenScreen(name, layout, screen->GetScene(), nullptr);
}

void CApplication::OnScreenEvent(THolder<IScreen> screen) {
    if (!screen) return;
    // Name and result are copied, so the tests after a destroyed screen do not depend on it.
    const std::string name = screen->GetName();
    const std::string result = screen->GetResult();
    const THolder<QX::HGENS::CGameManager> manager = QX::HGENS::GetGameManager();
    if (result == "back") {
        // Changing the player builds the title anew, where other screens just uncover what lies
        // below.
        if (name == Flow::kChangePlayer) {
            ShowTitle(screen);
        } else if (const THolder<IScreen> top = manager->GetTopScreen()) {
            manager->DestroyScreen(top);
        }
    }
    if (result == "splash") ShowTitle(screen);
    if (name != Flow::kHelp || result != "escape") return;

    const THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    // Order matters: a level waiting to start wins over one lying underneath, and with neither the
    // help came from the title.
    if (properties->GetInt(Flow::kInGameHelp) != 0) {
        properties->SetInt(Flow::kInGameHelp, 0);
        properties->SetInt(Flow::kLevelType, NORMAL);
        ShowScreen(screen, Flow::kGame, Flow::kGameLayout, true);
    } else if (properties->GetInt(Flow::kInGameOption) != 0) {
        properties->SetInt(Flow::kInGameOption, 0);
        // Removes the help alone, so the level under it stays as it was.
        manager->DestroyScreen(Flow::kHelp);
    } else {
        ShowTitle(screen);
    }
}
