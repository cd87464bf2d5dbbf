// The bonus field's set-up: creation, Init, loading a bonus level with its
// search list or its flying names, reset and clear, the frame dispatch, the
// hider and the start sequence with the bonus help screen.
#include "game/level/field/HansvelGameField.h"

#include <algorithm>
#include <iterator>

#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/Delegate.h"
#include "framework/core/EngineRef.h"
#include "framework/media/Resource.h"
#include "game/data/DataFiles.h"
#include "game/data/GameRandom.h"
#include "game/data/ObjectDescript.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/actions/BasicActions.h"
#include "game/level/field/GameScene.h"
#include "game/level/field/LevelScreenNames.h"
#include "game/level/talk/Speech.h"
#include "game/level/talk/Tutorial.h"

// BeginLevel picks this text by the field's kind before it queues the action that opens the help
// screen, so the text is ready when the screen opens.
std::wstring BonusHelpText;

namespace {

constexpr int kFlyKind = 3;
constexpr int kHiderKind = 2;
constexpr int kHiderLayer = 1980;
constexpr int kBannerLayer = 1990;
constexpr int kSearchOrderKind = 200;
constexpr int kSearchPatience = 20000000;
constexpr int kPlateBonus = 6;
// More rows than a card can show make no sense; a goal read from a file
// must not make the list grow without bound.
constexpr int kMaxSearchItems = 64;
constexpr const char* kSearchRecept = "bonus_recept";

// Messages are dropped when there is no engine to write them.
template <class... Args>
void Log(const char* format, Args... args) {
    QX::CEngineRef engine;
    if (engine.Get()) engine->System_Log(format, args...);
}

// A missing key gives an empty string; building a std::wstring from a null pointer would be
// undefined.
std::wstring DisplayText(const char* key) {
    const wchar_t* text = QX::HGENS::CResource::GetInstance()->GetText(key);
    return text ? std::wstring(text) : std::wstring();
}

}  // namespace

FieldHolder CreateHansvelGameField(int kind) { return FieldHolder(new CHansvelGameField(kind)); }

CHansvelGameField::CHansvelGameField(int kind) : Kind(kind) {}

CHansvelGameField::~CHansvelGameField() = default;

void CHansvelGameField::Init(QX::AnimationHolder layout, QX::THolder<QX::IScreen> screen) {
    CGameFieldBase::Init(layout, screen);
    Panel.SetField(FieldHolder(this));
    LoadObjectDescripts();
    LoadRecepts();
    // Only kind 2 creates the overlay. The other kinds leave Hider empty, and Update and MoveHider
    // test for that. A missing picture is logged and the level plays on without it.
    if (Kind == kHiderKind) {
        Hider = GameScene ? GameScene->CreateAnimation("bonus.hider") : QX::AnimationHolder();
        if (Hider) {
            Hider->SetLayer(kHiderLayer);
            Hider->SetOpacity(1.0f);
        } else {
            Log("[W] LEVEL bonus kind %d has no overlay bonus.hider", Kind);
        }
    }
    if (m_levelProgress) {
        m_levelProgress->PlayPart("all", 0, false);
        m_levelProgress->Stop();
    }
}

// The number passed in is not used: the level comes from the bonus number in the player's profile.
// The old level is cleared before the file is opened, so a false return leaves an emptied field.
bool CHansvelGameField::LoadLevel(int) {
    ResetLevel();
    const int number = GetPlayerProfiles()->GetBonusNumber();
    LevelNumber = number;
    const std::string path = BonusFilePath(number);
    if (!LoadLevelFile(path, Level)) {
        Log("[W] LEVEL %s cannot be opened (bonus %d)", path.c_str(), number);
        return false;
    }
    std::copy(std::begin(Level.FloorQuad), std::end(Level.FloorQuad), CurrentLevelParams.FloorQuad);
    for (const CLevelObjectEntry& entry : Level.Objects) {
        VeskObjectHolder object = CreateVeskObject(entry);
        // Without a description it is drawn but takes no click and lists nothing.
        if (!object->GetDescript()) Log("[W] OBJECT %s has no description (bonus %d)", entry.Name.c_str(), number);
        object->Visible = true;
        if (const QX::AnimationHolder animation = object->GetAnimation()) {
            animation->SetShown(true);
            animation->SetVisible(true);
        }
        VeskObjects.push_back(object);
    }
    // A catching level gets neither an order card nor a character, which is why the shared play
    // code tests Pers before using it.
    if (Kind == kFlyKind) {
        BuildFlyNames();
    } else {
        BuildBonusSearchList();
        CreatePers(Pers, FieldHolder(this));
    }
    SetupRangStars(false);
    return true;
}

// Makes the search list into a recept and puts it on a single order card. Searching then uses the
// same wanted-item calls as a normal order.
void CHansvelGameField::BuildBonusSearchList() {
    std::vector<std::string> names;
    for (const VeskObjectHolder& object : VeskObjects) {
        const QX::THolder<CObjectDescript> descript = object->GetDescript();
        if (!descript || descript->Kind != 0) continue;
        // An object placed several times is listed once.
        if (std::find(names.begin(), names.end(), descript->Name) == names.end()) names.push_back(descript->Name);
    }
    // The shuffle has to come before the resize, which keeps the front of the list. From 20 names
    // and a goal of 12, a random dozen is left; 10 names and a goal of 12 give two empty rows.
    ShuffleWithGameRandom(names.begin(), names.end());

    int goal = Level.Goals[2];
    if (goal < 0 || goal > kMaxSearchItems) {
        Log("[W] LEVEL bonus %d: a search list of %d items is out of range", LevelNumber, goal);
        goal = std::clamp(goal, 0, kMaxSearchItems);
    }
    // Missing names stay empty: their rows read "Error" and match nothing.
    names.resize(static_cast<std::size_t>(goal));

    std::wstring title = DisplayText("bonus_ispy");
    // Only the letters a to z are raised; accented and other letters stay as the text has them.
    for (wchar_t& c : title)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    const QX::THolder<CRecept> recept = CreateRecept(kSearchRecept, title, names);
    AddRecept(recept);
    Total = static_cast<int>(recept->Items.size());
    // One more than the rows, to balance the UpdateRang call at the end, which counts an item as
    // got: a list of 12 starts at 13 and play begins with 12 to find.
    Remaining = Total + 1;

    CLevelZacazEntry entry;
    entry.Name = kSearchRecept;
    entry.Kind = kSearchOrderKind;
    // The patience is the same huge value before and after closing, so that the search is limited
    // by the level time and not by the card.
    entry.PatienceOpen = kSearchPatience;
    entry.PatienceClosed = kSearchPatience;
    Panel.AddZacaz(entry);
    UpdateRang();
}

void CHansvelGameField::BuildFlyNames() {
    FlyNames.clear();
    // This one bonus level throws a single picture in varying sizes. The others draw from the
    // names of their placed objects of kind 0.
    if (LevelNumber == kPlateBonus) {
        RandomScale = true;
        FlyNames.push_back("bonus.bonus_plate");
    } else {
        RandomScale = false;
        for (const VeskObjectHolder& object : VeskObjects) {
            const QX::THolder<CObjectDescript> descript = object->GetDescript();
            // Repeated names are kept here, unlike in the search list, so an object placed twice
            // flies about twice as often.
            if (descript && descript->Kind == 0) FlyNames.push_back(descript->Name);
        }
        ShuffleWithGameRandom(FlyNames.begin(), FlyNames.end());
    }
    if (FlyNames.empty()) Log("[W] LEVEL bonus %d has nothing to fly", LevelNumber);
    Total = Level.Goals[2];
    Remaining = Total;
    // Kept as the game has always played: the first refresh counts one item
    // as got, so a catching level starts one item ahead.
    UpdateRang();
}

void CHansvelGameField::ReleaseObjects() {
    for (const VeskObjectHolder& object : VeskObjects) object->Clear();
    VeskObjects.clear();
    // The glow holders are let go as well; they would otherwise keep an object of the old level
    // alive.
    GlowObject.Reset();
    FadeObject.Reset();
}

void CHansvelGameField::ResetLevel() {
    CGameFieldBase::ResetLevel();
    // The flights have landed or left; what a second load would place again
    // goes too, so that a reload neither doubles the objects nor the card.
    Flyers.clear();
    FlyNames.clear();
    ReleaseObjects();
    // The cards' animations are cleared while the orders are still in the panel, since Panel.Reset
    // comes next and the loop needs the list.
    for (const ZacazHolder& order : Panel.Zacazes)
        if (const QX::AnimationHolder card = order->GetCard()) card->Clear();
    Panel.Reset();
    if (Pers) Pers->Detach();
    Pers.Reset();
    PlayTime = 0.0f;
    CoinTimer = 0.0f;
    IdleTime = 0.0f;
    SpawnTimer = 0.0f;
    Rang = 0;
    Remaining = -1;
    Total = 0;
    // Comes last so that the rank is refreshed from the values just reset.
    UpdateRang();
}

void CHansvelGameField::Clear() {
    // An empty holder makes the tutorial state let go of this field.
    TutorialState.SetField(FieldHolder());
    // ResetLevel still walks through the panel's orders, so it goes before Panel.Clear.
    ResetLevel();
    Panel.Clear();
    // The screen's click handler on the button holds the screen, which
    // holds this field.
    m_hintButton.Reset();
}

// The overlay follows the mouse before the phase runs, and the character is stepped last, after
// the phase has handled this frame's click.
void CHansvelGameField::Update(const float& dt) {
    CGameFieldBase::Update(dt);
    if (Hider) {
        const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
        MoveHider({mouse->m_x, mouse->m_y});
    }
    Panel.Update(dt);
    (this->*Phase)(dt);
    if (Pers) Pers->Update(dt);
}

void CHansvelGameField::MoveHider(const QX::TPoint<int>& mouse) {
    if (!Hider) return;
    // The overlay stays within the 800 by 600 screen: a mouse at (850, -5) puts it at (800, 0).
    const float x = std::clamp(static_cast<float>(mouse.x), 0.0f, 800.0f);
    const float y = std::clamp(static_cast<float>(mouse.y), 0.0f, 600.0f);
    Hider->SetPosition(QX::TPoint<float>{x, y});
}

// Queues the whole opening in playing order: the plate, a second's wait, the sound with the
// banner, the help screen, then the clock. Nothing is waited for here; StateWaitStart sees the end
// of it as an empty queue.
void CHansvelGameField::BeginLevel() {
    using Call = QX::CMethodDelegate0<CHansvelGameField, void>;
    AddAction(CAnimationWaitAction::Create(Plate, "_show", 0, false));
    AddAction(CWaitAction::Create(1000.0f, PersHolder(), CWaitAction::kNoPose));
    QX::AnimationHolder banner = GameScene ? GameScene->CreateAnimation("main_menu.bonus_text") : QX::AnimationHolder();
    if (banner) {
        // The banner exists from now on but its turn comes later in the queue, so it is kept
        // unshown until then.
        banner->SetShown(false);
        banner->SetPositionXY(400.0f, 300.0f);
        banner->SetLayer(kBannerLayer);
    }
    AddAction(CExecuteAction::Create(Call::Create(this, &CHansvelGameField::PlayStageSound)));
    AddAction(CAnimationWaitAction::Create(banner, "all", 1, true));
    BonusHelpText = DisplayText(Kind == kFlyKind ? "bonus_help" : "bonus_help_2");
    AddAction(CExecuteAction::Create(Call::Create(this, &CHansvelGameField::ShowBonusHelp)));
    AddAction(CAnimationWaitAction::Create(m_clockPanel, "_work", 0, false));
    Phase = &CHansvelGameField::StateWaitStart;
}

void CHansvelGameField::PlayStageSound() { PlaySound("map_stage"); }

void CHansvelGameField::ShowBonusHelp() {
    QX::HGENS::GetGameManager()->OpenScreen(LevelScreens::kBonusHelp, "main_menu.bonus_help_screen", GameScene, nullptr);
}

// Holds play back until the opening has run out. PlayTime grows only in UpdatePlay, which this
// phase does not call, so the opening costs the player no level time.
void CHansvelGameField::StateWaitStart(const float&) {
    if (!IsQueueEmpty()) return;
    Phase = Kind == kFlyKind ? &CHansvelGameField::StateCatch : &CHansvelGameField::StateSearch;
}
