#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/Service.h"
#include "game/level/actions/ActionWorker.h"

namespace {

using Lines = std::vector<std::string>;

// Writes "name.Start" and "name.Update <frame>" and finishes after a number
// of updates (0: in Start); a hook runs inside each update.
class CScriptAction : public CActionBase {
public:
    CScriptAction(std::string name, Lines& log, const int& frame, int updates)
        : m_name(std::move(name)), m_log(log), m_frame(frame), m_updates(updates) {}

    void Start() override {
        m_log.push_back(m_name + ".Start " + std::to_string(m_frame));
        if (m_updates == 0) finished = true;
    }
    void Update(const float&) override {
        m_log.push_back(m_name + ".Update " + std::to_string(m_frame));
        if (onUpdate) onUpdate();
        if (--m_updates <= 0) finished = true;
    }

    std::function<void()> onUpdate;

private:
    std::string m_name;
    Lines& m_log;
    const int& m_frame;
    int m_updates;
};

class ActionWorkerTest : public testing::Test {
protected:
    void SetUp() override { QX::ReleaseAllServices(); }
    void TearDown() override { QX::ReleaseAllServices(); }

    QX::THolder<CScriptAction> Make(const std::string& name, int updates) {
        return QX::THolder<CScriptAction>(new CScriptAction(name, log, frame, updates));
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            worker.Update(16.0f);
        }
    }

    Lines log;
    int frame = 0;
    CActionWorker worker;
};

// A queued action that finishes in frame k leaves in k + 1, where its
// successor starts; the successor is updated from k + 2.
TEST_F(ActionWorkerTest, QueueStartsEachActionTheFrameAfterTheOneBeforeFinished) {
    worker.AddAction(Make("a", 2));
    worker.AddAction(Make("b", 1));
    worker.AddAction(Make("c", 0));  // finishes in its Start
    worker.AddAction(Make("d", 1));
    EXPECT_EQ(log, Lines{"a.Start 0"});  // started inside AddAction, the others wait
    RunFrames(7);
    const Lines expected = {"a.Start 0",  "a.Update 1", "a.Update 2",  // finished in 2
                            "b.Start 3",  "b.Update 4",                // finished in 4
                            "c.Start 5",                               // finished in its Start
                            "d.Start 6",  "d.Update 7"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(worker.IsQueueEmpty());
    RunFrames(1);
    EXPECT_TRUE(worker.IsQueueEmpty());
}

TEST_F(ActionWorkerTest, ParallelActionsStartAtOnceAndLeaveTheUpdateAfterTheyFinished) {
    const auto a = Make("a", 1);
    worker.AddParallelAction(a);
    worker.AddParallelAction(Make("b", 2));
    EXPECT_EQ(log, (Lines{"a.Start 0", "b.Start 0"}));
    RunFrames(3);
    EXPECT_EQ(log, (Lines{"a.Start 0", "b.Start 0", "a.Update 1", "b.Update 1", "b.Update 2"}));
    EXPECT_TRUE(worker.IsParallelEmpty());
    EXPECT_EQ(a->GetRefCount(), 1);  // the worker let it go
}

// Actions that add actions: a parallel one appended during the walk is
// started and updated in the same pass; a queued one waits its turn.
TEST_F(ActionWorkerTest, ActionsAddedDuringAnUpdateAreReachedAsTheirListSays) {
    const auto spawner = Make("spawner", 1);
    spawner->onUpdate = [this] {
        worker.AddParallelAction(Make("p", 1));
        worker.AddAction(Make("q", 1));
    };
    worker.AddAction(Make("first", 2));
    worker.AddParallelAction(spawner);
    RunFrames(4);
    const Lines expected = {"first.Start 0", "spawner.Start 0", "spawner.Update 1", "p.Start 1", "p.Update 1",
                            "first.Update 1", "first.Update 2", "q.Start 3",        "q.Update 4"};
    EXPECT_EQ(log, expected);
}

// A handler that empties both lists while they are walked: the walk ends
// cleanly, nothing is updated after, and the emptied actions are released.
TEST_F(ActionWorkerTest, AnActionThatEmptiesTheListsDuringTheWalkIsSafe) {
    const auto clearer = Make("clearer", 5);
    const auto other = Make("other", 5);
    const auto queued = Make("queued", 5);
    clearer->onUpdate = [this] { worker.ClearActions(); };
    worker.AddParallelAction(clearer);
    worker.AddParallelAction(other);
    worker.AddAction(queued);
    RunFrames(2);
    EXPECT_EQ(log, (Lines{"clearer.Start 0", "other.Start 0", "queued.Start 0", "clearer.Update 1"}));
    EXPECT_TRUE(worker.IsQueueEmpty());
    EXPECT_TRUE(worker.IsParallelEmpty());
    EXPECT_EQ(clearer->GetRefCount(), 1);
    EXPECT_EQ(other->GetRefCount(), 1);
    EXPECT_EQ(queued->GetRefCount(), 1);

    // The queue's own action emptying the worker in its update.
    log.clear();
    const auto head = Make("head", 5);
    head->onUpdate = [this] { worker.ClearActions(); };
    worker.AddAction(head);
    worker.AddAction(Make("next", 1));
    RunFrames(2);
    EXPECT_EQ(log, (Lines{"head.Start 2", "head.Update 3"}));
}

}  // namespace
