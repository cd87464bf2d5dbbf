/*
 * Checks reference counting, the holders built on it, and the lookup of an object's interfaces by
 * number. A sample class with two interfaces counts its live instances, so the tests can see
 * exactly when an object dies. Plain holders share an object by count, while smart holders ask it
 * for a numbered interface and stay null when it has none. The fixture checks after each test that
 * no object is left.
 */
#include <gtest/gtest.h>

#include "framework/core/Holder.h"
#include "framework/core/InterfaceTable.h"

namespace QX {
namespace {

// Counts live objects so a test can see destruction.
int g_alive = 0;

class ISample : public virtual IBase {
public:
    virtual int Value() const = 0;
};

class IOther : public virtual IBase {};

// The sample borrows two existing interface numbers; within these tests they stand for ISample and
// IOther.
constexpr int kSampleId = IID_IAnimation;
constexpr int kOtherId = IID_IDrawable;

// Answers three numbers, for IBase and its two interfaces, and shows its lifetime through g_alive.
// The value tells one instance from another.
class CSample : public TRefCountImpl<ISample, IOther> {
public:
    explicit CSample(int value = 1) : m_value(value) { ++g_alive; }
    ~CSample() override { --g_alive; }

    int Value() const override { return m_value; }

    bool QueryInterface(const int& id, void** out) override {
        using Interfaces = TInterfaceTable<TInterfaceEntry<IID_IBase, IBase, ISample>,
                                           TInterfaceEntry<kSampleId, ISample>, TInterfaceEntry<kOtherId, IOther>>;
        return Interfaces::Answer(this, id, out);
    }

private:
    int m_value;
};

class HolderTest : public ::testing::Test {
protected:
    // Runs after the test body has ended and its local holders are gone, so a count above zero
    // means a reference was never released.
    void TearDown() override { EXPECT_EQ(g_alive, 0) << "an object outlived its holders"; }
};

// A new object starts at 0, not 1, so whoever creates it must take the first reference. Release
// returns the count that remains, and at 0 the object is already destroyed and must not be
// touched.
TEST_F(HolderTest, ReleaseAtOneDestroysAndReturnsZero) {
    auto* object = new CSample();
    EXPECT_EQ(object->GetRefCount(), 0);
    EXPECT_EQ(object->AddRef(), 1);
    EXPECT_EQ(object->AddRef(), 2);
    EXPECT_EQ(object->AddRef(), 3);
    EXPECT_EQ(object->Release(), 2);
    EXPECT_EQ(g_alive, 1);
    EXPECT_EQ(object->Release(), 1);
    EXPECT_EQ(object->Release(), 0);
    EXPECT_EQ(g_alive, 0);
}

TEST_F(HolderTest, CopiesCountAndTheLastOneDestroys) {
    THolder<CSample> first = MakeHolder<CSample>();
    EXPECT_EQ(first->GetRefCount(), 1);
    {
        THolder<CSample> second = first;
        THolder<CSample> third;
        third = second;
        EXPECT_EQ(first->GetRefCount(), 3);
    }
    EXPECT_EQ(first->GetRefCount(), 1);
    first.Reset();
    EXPECT_FALSE(first);
    EXPECT_EQ(g_alive, 0);
}

TEST_F(HolderTest, SelfAssignmentKeepsTheObject) {
    THolder<CSample> holder = MakeHolder<CSample>();
    THolder<CSample>& alias = holder;
    // With a count of 1, dropping the old reference before taking the new one would destroy the
    // object during the assignment.
    holder = alias;
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->GetRefCount(), 1);

    TSmartIPtr<ISample, kSampleId> smart(holder);
    EXPECT_EQ(holder->GetRefCount(), 2);
    smart.AssignAs(holder);  // the object it already holds
    ASSERT_TRUE(smart);
    EXPECT_EQ(holder->GetRefCount(), 2);
    smart.AssignAs(smart);
    ASSERT_TRUE(smart);
    EXPECT_EQ(holder->GetRefCount(), 2);
    EXPECT_EQ(smart->Value(), 1);
}

TEST_F(HolderTest, ConstructAsAsksForTheNumber) {
    THolder<CSample> holder = MakeHolder<CSample>(7);
    TSmartIPtr<ISample, kSampleId> sample(holder);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->Value(), 7);
    EXPECT_EQ(holder->GetRefCount(), 2);

    // The source holds an ISample, which is unrelated to IOther except through the base, so the
    // pointer can only come from asking the object by number.
    TSmartIPtr<IOther, kOtherId> other(sample);
    EXPECT_TRUE(other);
    EXPECT_EQ(holder->GetRefCount(), 3);

    // A number the object does not answer leaves the holder null and the count alone.
    TSmartIPtr<ISample, IID_IParticle> none(holder);
    EXPECT_FALSE(none);
    EXPECT_EQ(holder->GetRefCount(), 3);
}

TEST_F(HolderTest, AssignAsTakesTheNewBeforeDroppingTheOld) {
    THolder<CSample> a = MakeHolder<CSample>(1);
    THolder<CSample> b = MakeHolder<CSample>(2);
    TSmartIPtr<ISample, kSampleId> smart(a);
    // Object 1 now has the smart holder as its only owner, so AssignAs below must destroy it, and
    // g_alive falls from 2 to 1.
    a.Reset();  // the smart holder keeps it alive alone
    EXPECT_EQ(g_alive, 2);
    smart.AssignAs(b);
    EXPECT_EQ(g_alive, 1);
    EXPECT_EQ(smart->Value(), 2);
    EXPECT_EQ(b->GetRefCount(), 2);
}

TEST_F(HolderTest, NullConvertsToNull) {
    THolder<CSample> empty;
    TSmartIPtr<ISample, kSampleId> fromEmpty(empty);
    EXPECT_FALSE(fromEmpty);
    TSmartIPtr<ISample, kSampleId> smart;
    smart.AssignAs(empty);
    EXPECT_FALSE(smart);
    smart.Reset();
    EXPECT_FALSE(smart);
}

TEST_F(HolderTest, QueryInterfaceWritesNullForUnknownNumbers) {
    THolder<CSample> holder = MakeHolder<CSample>();
    // Starts as a non-null dummy, so the test can tell that null was written and not merely left
    // there. It is never dereferenced.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_FALSE(holder->QueryInterface(IID_IParticle, &out));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(holder->GetRefCount(), 1);
}

TEST_F(HolderTest, QueryInterfaceAnswersEachListedNumberWithItsBase) {
    THolder<CSample> holder = MakeHolder<CSample>();
    CSample* sample = holder.Get();
    // With several bases, the same object can have a different address for each interface, so the
    // answer has to match the cast for that interface exactly.
    const struct {
        int id;
        void* expect;
    } cases[] = {
        {IID_IBase, &static_cast<IBase&>(static_cast<ISample&>(*sample))},
        {kSampleId, static_cast<ISample*>(sample)},
        {kOtherId, static_cast<IOther*>(sample)},
    };
    for (const auto& c : cases) {
        void* out = nullptr;
        EXPECT_TRUE(holder->QueryInterface(c.id, &out)) << c.id;
        EXPECT_EQ(out, c.expect) << c.id;
        EXPECT_EQ(holder->GetRefCount(), 2) << c.id;  // the answer carries a reference
        // The raw pointer in out does not release itself. Without this call the count would grow
        // with each case and the object would outlive the test.
        holder->Release();
    }
}

TEST_F(HolderTest, HolderPairCopiesAndReleasesSecondFirst) {
    using Pair = THolderPair<CSample, TSmartIPtr<IOther, kOtherId>>;
    THolder<CSample> owner = MakeHolder<CSample>(1);
    THolder<CSample> drawable = MakeHolder<CSample>(2);
    Pair source{owner, TSmartIPtr<IOther, kOtherId>(drawable)};
    Pair copy;
    // Each object now has three owners: its local holder, source and copy. Releasing the copy
    // brings both back to 2 and leaves source intact.
    CopyHolderPair(copy, source);
    EXPECT_EQ(owner->GetRefCount(), 3);
    EXPECT_EQ(drawable->GetRefCount(), 3);
    ReleaseHolderPair(copy);
    EXPECT_FALSE(copy.first);
    EXPECT_FALSE(copy.second);
    EXPECT_EQ(owner->GetRefCount(), 2);
    EXPECT_EQ(drawable->GetRefCount(), 2);
    ReleaseHolderPair(source);
}

TEST_F(HolderTest, ContainerRefIsShared) {
    auto box = CContainerRef<std::vector<int>>::Create();
    EXPECT_EQ(box->GetRefCount(), 1);
    auto shared = box;
    // The holders share one container, so the element added through one is seen through the other.
    shared->Get().push_back(5);
    EXPECT_EQ(box->Get().size(), 1u);
}

}  // namespace
}  // namespace QX
