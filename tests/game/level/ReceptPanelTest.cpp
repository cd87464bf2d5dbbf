// The recipe panel: the current order, the column the cards settle into,
// picking a card, customers who leave once the panel runs, and the cards
// flying off.
#include <string>
#include <vector>

#include "game/level/orders/ReceptPanel.h"
#include "tests/game/level/ZacazFixture.h"

namespace leveltest {
namespace {

// Drives the panel by hand with fixed frames and looks at its list, state and cards directly.
class ReceptPanelTest : public ZacazTest {
protected:
    void SetUp() override {
        ZacazTest::SetUp();
        panel.SetField(FieldHolder(field.Get()));
    }
    void TearDown() override {
        // The orders are disposed of while the field and scene of the base fixture still exist.
        panel.Clear();
        ZacazTest::TearDown();
    }
    // Both patience values get the same number, so an order's patience doesn't depend on whether
    // its card is open.
    void Add(int closed = 20) {
        CLevelZacazEntry entry;
        entry.Name = "grouped";
        entry.PatienceOpen = closed;
        entry.PatienceClosed = closed;
        entry.Portrait = 3;
        panel.AddZacaz(entry);
    }
    void Frames(int count, float dt = 50.0f) {
        for (int i = 0; i < count; ++i) panel.Update(dt);
    }
    // Returns a holder, so a test can go on examining an order after the panel has dropped it. The
    // index must be below the size of the list, as nothing checks it.
    ZacazHolder At(std::size_t index) {
        auto it = panel.Zacazes.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(index));
        return *it;
    }

    CReceptPanel panel;
};

TEST_F(ReceptPanelTest, ThreeCardsSettleUnderEachOtherWithTheCurrentOneOpen) {
    Add();
    Add();
    Add();
    EXPECT_EQ(panel.GetCurrentZacaz().Get(), At(0).Get());
    EXPECT_TRUE(At(0)->Expanded);
    EXPECT_FALSE(At(1)->Expanded);
    EXPECT_EQ(panel.State, &CReceptPanel::SettleCards);
    // Seven frames of 50 make 350, enough for the column to settle.
    Frames(7);
    EXPECT_EQ(panel.State, &CReceptPanel::UpdateZacazes);
    // The open card takes 260 of height and a closed one 70: 50 + 260 = 310, then 310 + 70 = 380.
    const float expected[] = {50.0f, 310.0f, 380.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(At(i)->GetCard()->GetPosition(), (QX::TPoint<float>{730.0f, expected[i]})) << i;
    }
    // The cards' tutorial points at the newest card.
    EXPECT_EQ(field->hints, std::vector<int>{5});
    EXPECT_EQ(field->hintTarget.Get(), At(2)->GetCard().Get());
}

TEST_F(ReceptPanelTest, CardsAreFoundRightOfTheColumnEdgeOnceSettled) {
    Add();
    Add();
    // The cards are still moving, so no order is found even at a point in their column.
    EXPECT_FALSE(panel.FindZacazAt({730.0f, 60.0f}));
    Frames(7);
    scene->Update(0.0f);
    const QX::TRect<int> rect = At(1)->GetCard()->GetBoundingRect();
    const float y = static_cast<float>(rect.top + rect.bottom) / 2.0f;
    EXPECT_EQ(panel.FindZacazAt({730.0f, y}).Get(), At(1).Get());
    EXPECT_FALSE(panel.FindZacazAt({640.0f, y}));
    EXPECT_FALSE(panel.FindZacazAt({730.0f, 595.0f}));

    panel.SelectZacaz(At(1));
    EXPECT_TRUE(At(1)->Expanded);
    EXPECT_FALSE(At(0)->Expanded);
    // The same point found this card a moment ago; straight after the selection it finds none.
    EXPECT_FALSE(panel.FindZacazAt({730.0f, y}));
}

TEST_F(ReceptPanelTest, RemovingTheCurrentOrderOpensTheFrontOneAndFliesTheCardOff) {
    Add();
    Add();
    Frames(7);
    const ZacazHolder first = At(0);
    // Empties the field's list of flying objects, so that the count of 1 below can come only from
    // the removed card.
    field->TakeFlyObjects();
    panel.RemoveZacaz(first);
    EXPECT_TRUE(first->Removed);
    EXPECT_FALSE(first->Expanded);
    ASSERT_EQ(panel.Zacazes.size(), 1u);
    EXPECT_EQ(panel.GetCurrentZacaz().Get(), At(0).Get());
    EXPECT_TRUE(At(0)->Expanded);
    EXPECT_EQ(field->GetFlyObjectCount(), 1);
    // The card lands off screen and leaves the scene.
    field->UpdateFlyObjects(400.0f);
    field->UpdateFlyObjects(0.0f);
    EXPECT_FALSE(first->GetCard()->GetScene());
}

TEST_F(ReceptPanelTest, CustomersLeaveOnlyOnceThePanelRuns) {
    Add(1);
    Add(1);
    Frames(7);
    // Another 400 frames, or 20000 of time, pass without anyone leaving, because Running is not
    // set.
    Frames(400);
    EXPECT_EQ(panel.Zacazes.size(), 2u);
    EXPECT_TRUE(field->left.empty());
    EXPECT_FALSE(At(0)->RedBlink);

    panel.Running = true;
    // One running frame is enough to start the blinking, but the orders are still in the list;
    // they go during the next 200 frames.
    Frames(1);
    EXPECT_TRUE(At(0)->RedBlink);
    Frames(200);
    EXPECT_EQ(field->left, (std::vector<std::string>{"grouped", "grouped"}));
    EXPECT_TRUE(panel.Zacazes.empty());
    EXPECT_FALSE(panel.GetCurrentZacaz());
}

TEST_F(ReceptPanelTest, AnOrderRemovedByTheFieldDuringTheWalkIsSkipped) {
    Add(1);
    Add(60);
    Add(60);
    Frames(7);
    Frames(20);
    // Fetched before any order leaves, since At(1) would mean a different order once the list
    // shrinks.
    const ZacazHolder second = At(1);
    // The field sends the next customer away as the first one leaves.
    field->onLeave = [&] { panel.RemoveZacaz(second); };
    panel.Running = true;
    Frames(201);
    // The second order was taken out with RemoveZacaz, which doesn't report a customer leaving, so
    // one name is recorded for two orders gone. The third stays.
    EXPECT_EQ(field->left, std::vector<std::string>{"grouped"});
    EXPECT_EQ(panel.Zacazes.size(), 1u);
    EXPECT_TRUE(second->Removed);
}

TEST_F(ReceptPanelTest, ResetAndClearDisposeEveryOrder) {
    Add();
    Add();
    const ZacazHolder first = At(0);
    // Reset empties the panel but leaves it usable, as the next Add shows. Clear also lets go of
    // the field.
    panel.Reset();
    EXPECT_TRUE(panel.Zacazes.empty());
    EXPECT_FALSE(panel.GetCurrentZacaz());
    EXPECT_TRUE(first->Removed);
    EXPECT_FALSE(first->GetField());

    Add();
    const ZacazHolder order = At(0);
    // TearDown calls Clear again, so clearing a panel that is already empty must do no harm.
    panel.Clear();
    EXPECT_FALSE(panel.Field);
    EXPECT_TRUE(order->Removed);
    EXPECT_FALSE(order->GetCard()->GetScene());
}

}  // namespace
}  // namespace leveltest
