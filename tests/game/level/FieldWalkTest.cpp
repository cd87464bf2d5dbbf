// A demo level hosted the way the level screen hosts it (scene, game scene,
// layout, Init, LoadLevel, background, SetupScene, then Update every frame):
// a click on a floor cell walks the heroine there, and closing the screen
// frees the field, the heroine and her animations.
#include <string>
#include <vector>

#include "framework/app/shell/Mouse.h"
#include "framework/app/screens/ScreenAbstract.h"
#include "game/level/orders/DeliveryButton.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/kitchen/Pers.h"
#include "tests/game/level/LevelFixture.h"
#include "tests/support/LiveObjects.h"

namespace leveltest {
namespace {

using Cell = QX::TPoint<int>;

// What a level field adds to the base for a walk: the floor of the level
// loaded and one heroine, who walks to where the floor is clicked.
class CWalkField : public CGameFieldBase {
public:
    bool LoadLevel(int number) override {
        if (!CGameFieldBase::LoadLevel(number)) return false;
        std::copy(std::begin(Level.FloorQuad), std::end(Level.FloorQuad), CurrentLevelParams.FloorQuad);
        CreatePers(heroine, FieldHolder(this));
        return true;
    }
    void Update(const float& dt) override {
        CGameFieldBase::Update(dt);
        if (heroine) heroine->Update(dt);
    }
    void Clear() override {
        if (heroine) heroine->Detach();
        heroine.Reset();
        CGameFieldBase::Clear();
    }
    void OnDeliveryClick() override { ++deliveries; }
    void Click() {
        const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
        const QX::TPoint<float> floor = ScreenToFloor({float(mouse->m_x), float(mouse->m_y)});
        heroine->MoveTo(floor.x, floor.y);
    }

    PersHolder heroine;
    int deliveries = 0;

private:
    QX::Testing::CLive m_live;
};

// The level screen's part of hosting a field: its "hint" button, made before
// the field's Init as the level screen makes it.
class CFieldTestScreen : public QX::HGENS::CScreenAbstract {
public:
    void Load(const std::string& layout, const QX::THolder<QX::HGENS::CScene>& scene, const char*) override {
        m_scene = scene ? scene : QX::THolder<QX::HGENS::CScene>(new QX::HGENS::CScene());
        field = QX::THolder<CWalkField>(new CWalkField());
        SetGameScene(m_scene);
        m_root = m_scene->CreateAnimation(layout);
        CreateButton("hint");
        field->Init(m_root, QX::THolder<QX::IScreen>(this));
        loaded = field->LoadLevel(1);
        QX::AnimationHolder background = m_scene->CreateAnimation(field->Level.Background);
        if (background) background->PlayPart("all", 0, false);
        field->SetupScene(background);
    }
    bool Update(const float& dt) override {
        m_scene->Update(dt);
        field->Update(dt);
        return !field->Finished;
    }
    void Destroy() override {
        if (!field) return;
        field->Clear();
        field.Reset();
        CScreenAbstract::Destroy();
        SetGameScene(nullptr);
    }

    QX::THolder<CWalkField> field;
    bool loaded = false;
};

class FieldWalkTest : public LevelTest {};

TEST_F(FieldWalkTest, AClickOnTheFloorWalksTheHeroineThereAndClosingFreesEverything) {
    const int liveBefore = QX::Testing::LiveObjects();
    QX::THolder<CFieldTestScreen> screen(new CFieldTestScreen());
    screen->Load("interfaces.interface", nullptr, nullptr);
    ASSERT_TRUE(screen->loaded);
    PersHolder heroine = screen->field->heroine;
    ASSERT_TRUE(heroine);
    ASSERT_TRUE(heroine->GetAnimation());
    EXPECT_STREQ(heroine->GetAnimation()->GetName(), "idle");
    QX::Testing::CountLife(*heroine->GetAnimation());
    screen->Update(16.0f);

    const QX::TPoint<float> click = FloorToScreen(CurrentLevelParams.FloorQuad, {3.5f, 12.5f});
    QX::GetMouse()->m_x = int(click.x);
    QX::GetMouse()->m_y = int(click.y);
    screen->field->Click();

    // Down and to the left: mirrored, on the diagonal walk.
    EXPECT_EQ(heroine->GetState(), CPers::WalkDown);
    ASSERT_TRUE(heroine->GetAnimation());
    EXPECT_STREQ(heroine->GetAnimation()->GetName(), "diagonal_down");
    screen->Update(16.0f);
    EXPECT_LT(heroine->GetAnimation()->GetScale().x, 0.0f);
    EXPECT_TRUE(heroine->GetAnimation()->IsShown());

    std::vector<Cell> path{heroine->GetCell()};
    for (int frame = 0; frame < 200 && !heroine->IsIdle(); ++frame) {
        screen->Update(16.0f);
        if (!(heroine->GetCell() == path.back())) path.push_back(heroine->GetCell());
    }
    EXPECT_EQ(path, (std::vector<Cell>{{7, 10}, {6, 11}, {5, 12}, {4, 12}, {3, 12}}));
    EXPECT_TRUE(heroine->IsIdle());
    EXPECT_EQ(heroine->GetPosition(), (QX::TPoint<float>{3.0f, 12.0f}));

    // Standing on the cell, drawn at full depth scale above its point.
    QX::AnimationHolder shown = heroine->GetAnimation();
    ASSERT_TRUE(shown);
    EXPECT_STREQ(shown->GetName(), "idle");
    const QX::TPoint<float> spot = FloorToScreen(CurrentLevelParams.FloorQuad, {3.0f, 12.0f});
    EXPECT_FLOAT_EQ(shown->GetScale().y, GetFloorScale(spot));
    EXPECT_NEAR(shown->GetPosition().x, spot.x, 0.01f);
    EXPECT_LT(shown->GetPosition().y, spot.y);
    EXPECT_TRUE(heroine->HitTest(shown->GetPosition()));
    EXPECT_FALSE(heroine->HitTest({shown->GetPosition().x + 40.0f, shown->GetPosition().y}));

    shown.Reset();
    heroine.Reset();
    screen->Destroy();
    screen.Reset();
    EXPECT_EQ(QX::Testing::LiveObjects(), liveBefore);
}

TEST_F(FieldWalkTest, PauseFreezesTheShownAnimationButNotAHiddenHeroine) {
    QX::THolder<CFieldTestScreen> screen(new CFieldTestScreen());
    screen->Load("interfaces.interface", nullptr, nullptr);
    ASSERT_TRUE(screen->loaded);
    PersHolder heroine = screen->field->heroine;
    screen->Update(100.0f);
    heroine->SetPaused(true);
    EXPECT_TRUE(heroine->GetAnimation()->IsFinished());
    heroine->SetPaused(false);
    EXPECT_FALSE(heroine->GetAnimation()->IsFinished());

    heroine->Pose(CPers::Hide);
    EXPECT_STREQ(heroine->GetAnimation()->GetName(), "hide");
    screen->Update(100.0f);
    const float time = heroine->GetAnimation()->GetTime();
    heroine->SetPaused(true);
    heroine->SetPaused(false);
    EXPECT_FLOAT_EQ(heroine->GetAnimation()->GetTime(), time);
    heroine.Reset();
    screen->Destroy();
}

// The field finds the screen's "hint" button and holds it disabled; a
// delivery button bound to the field, as an order card binds it, reaches the
// field's delivery slot with its click.
TEST_F(FieldWalkTest, TheHintButtonStartsDisabledAndADeliveryClickReachesTheField) {
    const int liveBefore = QX::Testing::LiveObjects();
    QX::THolder<CFieldTestScreen> screen(new CFieldTestScreen());
    screen->Load("interfaces.interface", nullptr, nullptr);
    ASSERT_TRUE(screen->loaded);
    const QX::HGENS::ControlHolder hint = screen->FindControl("hint");
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->IsEnabled());
    EXPECT_EQ(hint->GetStateId(), QX::HGENS::CS_DISABLED);

    QX::AnimationHolder card = GetGameScene()->CreateAnimation("interfaces.score_box");
    ASSERT_TRUE(card);
    card->SetPositionXY(300, 300);
    DeliveryButtonHolder button = CDeliveryButton::Create(card);
    button->ClickEvent.push_back(QX::MakeDelegate<CGameFieldBase>(screen->field.Get(), &CGameFieldBase::OnDeliveryButton));
    QX::GetMouse()->m_x = 300;
    QX::GetMouse()->m_y = 300;
    for (const bool left : {false, true, false}) {
        engine->SetKeyState(HGEK_LBUTTON, left);
        engine.Hge()->Input_PrepareFrame();
        button->Update(16.0f);
    }
    EXPECT_EQ(screen->field->deliveries, 1);

    button.Reset();
    card.Reset();
    screen->Destroy();
    screen.Reset();
    EXPECT_EQ(QX::Testing::LiveObjects(), liveBefore);
}

}  // namespace
}  // namespace leveltest
