// A demo level hosted the way the level screen hosts it (scene, game scene,
// layout, Init, LoadLevel, background, SetupScene, then Update every frame):
// a click on a floor cell walks the heroine there, and closing the screen
// frees the field, the heroine and her animations.
#include <string>
#include <vector>

#include "framework/app/ScreenAbstract.h"
#include "framework/app/Mouse.h"
#include "game/level/GameFieldBase.h"
#include "game/level/Pers.h"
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
    void Click() {
        const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
        const QX::TPoint<float> floor = ScreenToFloor({float(mouse->m_x), float(mouse->m_y)});
        heroine->MoveTo(floor.x, floor.y);
    }

    PersHolder heroine;

private:
    QX::Testing::CLive m_live;
};

class CFieldTestScreen : public QX::HGENS::CScreenAbstract {
public:
    void Load(const std::string& layout, const QX::THolder<QX::HGENS::CScene>& scene, const char*) override {
        m_scene = scene ? scene : QX::THolder<QX::HGENS::CScene>(new QX::HGENS::CScene());
        field = QX::THolder<CWalkField>(new CWalkField());
        SetGameScene(m_scene);
        QX::AnimationHolder root = m_scene->CreateAnimation(layout);
        field->Init(root, QX::THolder<QX::IScreen>(this));
        loaded = field->LoadLevel(1);
        QX::AnimationHolder background = m_scene->CreateAnimation(field->Level.Background);
        if (background) background->PlayPart("all", 0, false);
        field->SetupScene(background);
    }
    void Render() override { m_scene->Render(); }
    const std::string& GetResult() override { return m_name; }
    const std::string& GetName() override { return m_name; }
    void SetName(const std::string& name) override { m_name = name; }
    bool Update(const float& dt) override {
        m_scene->Update(dt);
        field->Update(dt);
        return !field->Finished;
    }
    void Begin() override {}
    void End() override {}
    void Destroy() override {
        if (!field) return;
        field->Clear();
        field.Reset();
        m_scene->Clear();
        m_scene.Reset();
        SetGameScene(nullptr);
    }
    bool IsPopup() override { return false; }
    void SetPopup(bool) override {}

    QX::THolder<CWalkField> field;
    bool loaded = false;

private:
    QX::THolder<QX::HGENS::CScene> m_scene;
    std::string m_name;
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

}  // namespace
}  // namespace leveltest
