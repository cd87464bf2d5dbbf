/*
 * These tests cover how delegates compare, how arguments reach them, and how FireEvent walks a
 * list that its own handlers change, fire again or destroy. Handlers append their names to one
 * vector in the fixture, so an expectation reads as the exact order of calls. Unsubscribing is
 * done with a newly made delegate, which works because equality depends on the object and function
 * and not on the delegate instance. Delegates point at their handlers without owning them, so each
 * test keeps the handlers alive while the list can fire.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Event.h"

namespace {

using QX::THolder;

// Static handlers have no object to carry the vector, so the fixture lends it here. It is null
// outside a test, and the handlers may run only between SetUp and TearDown.
std::vector<std::string>* g_calls = nullptr;

// All recorders of a test refer to the same vector, which gives one order across them. A key is
// added to the name, so "a" fired with 7 leaves "a:7".
struct Recorder {
    std::string name;
    std::vector<std::string>& calls;
    void OnEvent() { calls.push_back(name); }
    void OnOther() { calls.push_back(name + ".other"); }
    void OnKey(int key) { calls.push_back(name + ":" + std::to_string(key)); }
};

void StaticOnKey(int key) { g_calls->push_back("static:" + std::to_string(key)); }
void OtherStaticOnKey(int key) { g_calls->push_back("other:" + std::to_string(key)); }

struct Base1 {
    virtual ~Base1() = default;
    int a = 0;
};
// Hit is declared in the second base, so a call through it has to adjust the object address. That
// is why a pointer to a member of Multi carries more than an address.
struct Base2 {
    virtual ~Base2() = default;
    virtual void Hit(int) {}
};
// A class whose member-function pointers are bigger than a code address.
struct Multi : Base1, Base2 {
    void Hit(int) override {}
    void Other(int) {}
};

class DelegateTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> calls;
};

// Each case calls IsEqual on the left side only, so static against member appears both ways round
// to reach both delegate classes. An empty right side must give false and not be dereferenced.
TEST_F(DelegateTest, IsEqualComparesObjectAndFunction) {
    Recorder a{"a", calls}, b{"b", calls};
    Multi m1, m2;
    using D0 = THolder<QX::IDelegate0<void>>;
    using D1 = THolder<QX::IDelegate1<void, int>>;
    struct Case {
        const char* what;
        D1 left, right;
        bool equal;
    };
    const Case kCases[] = {
        {"same object, same member, distinct delegates",
         QX::CMethodDelegate1<Recorder, void, int>::Create(&a, &Recorder::OnKey),
         QX::CMethodDelegate1<Recorder, void, int>::Create(&a, &Recorder::OnKey), true},
        {"same member on two objects", QX::MakeDelegate(&a, &Recorder::OnKey),
         QX::MakeDelegate(&b, &Recorder::OnKey), false},
        {"same static function", QX::CStaticDelegate1<void, int>::Create(&StaticOnKey),
         QX::CStaticDelegate1<void, int>::Create(&StaticOnKey), true},
        {"two static functions", QX::MakeDelegate(&StaticOnKey), QX::MakeDelegate(&OtherStaticOnKey), false},
        {"static against member", QX::MakeDelegate(&StaticOnKey), QX::MakeDelegate(&a, &Recorder::OnKey),
         false},
        {"member against static", QX::MakeDelegate(&a, &Recorder::OnKey), QX::MakeDelegate(&StaticOnKey),
         false},
        {"virtual member, multiple bases", QX::MakeDelegate(&m1, &Multi::Hit), QX::MakeDelegate(&m1, &Multi::Hit),
         true},
        {"two members, multiple bases", QX::MakeDelegate(&m1, &Multi::Hit), QX::MakeDelegate(&m1, &Multi::Other),
         false},
        {"virtual member on two objects", QX::MakeDelegate(&m1, &Multi::Hit), QX::MakeDelegate(&m2, &Multi::Hit),
         false},
        {"null other", QX::MakeDelegate(&StaticOnKey), D1(), false},
    };
    for (const Case& c : kCases) EXPECT_EQ(c.left->IsEqual(c.right), c.equal) << c.what;

    // The delegate without arguments is a separate class with its own comparison, so it is checked
    // again for the same and for a different member.
    const D0 e1 = QX::MakeDelegate(&a, &Recorder::OnEvent);
    EXPECT_TRUE(e1->IsEqual(QX::CMethodDelegate0<Recorder, void>::Create(&a, &Recorder::OnEvent)));
    EXPECT_FALSE(e1->IsEqual(QX::MakeDelegate(&a, &Recorder::OnOther)));
    EXPECT_EQ(e1->GetObject(), &a);
    EXPECT_EQ(QX::MakeDelegate(&StaticOnKey)->GetObject(), nullptr);
    // The size depends on the kind of function. On common 64-bit platforms of the Itanium ABI a
    // static function pointer takes 8 bytes and a member pointer 16, so comparing only an
    // address's worth of bytes would miss part of it.
    EXPECT_EQ(QX::MakeDelegate(&StaticOnKey)->GetMethodSize(), sizeof(&StaticOnKey));
    EXPECT_EQ(QX::MakeDelegate(&m1, &Multi::Hit)->GetMethodSize(), sizeof(&Multi::Hit));
}

// Both handlers see 3, which shows that the copy made for the first is gone before the second
// runs; otherwise the second would see 4. The final count of 1 shows that neither the list nor its
// delegates keep the argument.
TEST_F(DelegateTest, HolderArgumentsAreCopiedPerInvocation) {
    struct Counted : QX::CRefCount {};
    struct Sink {
        std::vector<int> counts;
        void Take(THolder<Counted> h) { counts.push_back(h->GetRefCount()); }
    } sink;
    QX::TEvent1<THolder<Counted>> list;
    list.push_back(QX::MakeDelegate(&sink, &Sink::Take));
    list.push_back(QX::MakeDelegate(&sink, &Sink::Take));
    THolder<Counted> object(new Counted);
    QX::FireEvent(list, object);
    // The caller's holder, the firing's copy and the delegate's own copy.
    EXPECT_EQ(sink.counts, (std::vector<int>{3, 3}));
    EXPECT_EQ(object->GetRefCount(), 1);
}

TEST_F(DelegateTest, FiresInSubscriptionOrderIncludingAppendedDelegates) {
    QX::TEvent0 list;
    QX::FireEvent(list);  // empty: nothing happens
    Recorder a{"a", calls}, b{"b", calls}, c{"c", calls};
    struct Appender {
        QX::TEvent0* list;
        Recorder* late;
        // Limits the handler to one append. Without it, every further firing would add another
        // delegate for the late recorder.
        bool done = false;
        void OnEvent() {
            if (done) return;
            done = true;
            late->calls.push_back("append");
            list->push_back(QX::MakeDelegate(late, &Recorder::OnEvent));
        }
    } appender{&list, &c};

    list.push_back(QX::MakeDelegate(&a, &Recorder::OnEvent));
    QX::FireEvent(list);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));  // one delegate: one call

    list.push_back(QX::MakeDelegate(&appender, &Appender::OnEvent));
    list.push_back(QX::MakeDelegate(&b, &Recorder::OnEvent));
    calls.clear();
    QX::FireEvent(list);
    // The late delegate goes to the back while the second of three is running, and the same firing
    // still reaches it. The end of the list must therefore be looked up as the walk goes on, not
    // fixed at the start.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "append", "b", "c"}));
    EXPECT_EQ(list.size(), 4u);
}

// The list is a, b, a. Removing the first match leaves b, a; removing the last would give "a:7",
// "b:7", and removing all matches only "b:7".
TEST_F(DelegateTest, UnsubscribeRemovesTheFirstEqualDelegateOnly) {
    Recorder a{"a", calls}, b{"b", calls};
    QX::TEvent1<int> list;
    list.push_back(QX::MakeDelegate(&a, &Recorder::OnKey));
    list.push_back(QX::MakeDelegate(&b, &Recorder::OnKey));
    list.push_back(QX::MakeDelegate(&a, &Recorder::OnKey));
    QX::UnsubscribeDelegate(list, QX::MakeDelegate(&a, &Recorder::OnKey));
    QX::UnsubscribeDelegate(list, QX::MakeDelegate(&StaticOnKey));  // not there: nothing changes
    QX::FireEvent(list, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:7", "a:7"}));
}

// Handlers that change the list while it fires.
struct Mutator {
    std::string name;
    std::vector<std::string>& calls;
    QX::TEvent1<int>* list = nullptr;
    // Empty for handlers that only record. The name is written before the action runs, so the
    // acting handler appears in the calls even if its action removes it or destroys the list.
    std::function<void()> action;
    void OnKey(int) {
        calls.push_back(name);
        if (action) action();
    }
};

TEST_F(DelegateTest, HandlersMayUnsubscribeThemselvesOrOthersWhileFiring) {
    struct Case {
        const char* what;
        int actor;                     // which handler acts
        std::vector<int> removed;      // whom it unsubscribes
        std::vector<std::string> run;  // who runs in the firing
        std::vector<std::string> next; // who runs in the next firing
    };
    // A handler removed before its turn must not run, and one that has already run stays in the
    // record. In "middle removes all", h0 has run and h1 is acting, so only h2 is skipped and the
    // next firing is empty. In "first removes itself", h1 must not be passed over when the list
    // closes up.
    const Case kCases[] = {
        {"first removes itself", 0, {0}, {"h0", "h1", "h2"}, {"h1", "h2"}},
        {"middle removes itself", 1, {1}, {"h0", "h1", "h2"}, {"h0", "h2"}},
        {"last removes itself", 2, {2}, {"h0", "h1", "h2"}, {"h0", "h1"}},
        {"first removes the next", 0, {1}, {"h0", "h2"}, {"h0", "h2"}},
        {"first removes the last", 0, {2}, {"h0", "h1"}, {"h0", "h1"}},
        {"middle removes all", 1, {0, 1, 2}, {"h0", "h1"}, {}},
        {"last removes the first", 2, {0}, {"h0", "h1", "h2"}, {"h1", "h2"}},
    };
    for (const Case& c : kCases) {
        calls.clear();
        auto list = std::make_unique<QX::TEvent1<int>>();
        // The delegates keep plain pointers to the handlers. Holding each one through a unique_ptr
        // keeps its address the same when the vector grows.
        std::vector<std::unique_ptr<Mutator>> handlers;
        for (int i = 0; i < 3; ++i) {
            handlers.push_back(std::make_unique<Mutator>(Mutator{"h" + std::to_string(i), calls, list.get(), {}}));
            list->push_back(QX::MakeDelegate(handlers.back().get(), &Mutator::OnKey));
        }
        // The list of victims is copied into the lambda, while the handlers and the event are
        // reached by reference at the time of the call.
        handlers[c.actor]->action = [&, removed = c.removed] {
            for (int r : removed) QX::UnsubscribeDelegate(*list, QX::MakeDelegate(handlers[r].get(), &Mutator::OnKey));
            // Keeps the second firing from unsubscribing again. It has to stay the last statement,
            // because it destroys the lambda and its captures.
            handlers[c.actor]->action = nullptr;
        };
        QX::FireEvent(*list, 1);
        EXPECT_EQ(calls, c.run) << c.what;
        calls.clear();
        QX::FireEvent(*list, 1);
        EXPECT_EQ(calls, c.next) << c.what;
        // The size shows that removed entries have really left the list and are not merely
        // skipped.
        EXPECT_EQ(list->size(), c.next.size()) << c.what;
    }
}

// The handlers live outside the owner, so only the list goes away under the firing. The firing
// must then stop without touching it: with actor 1 the calls are h0 and h1, and h2 never runs.
TEST_F(DelegateTest, AnyHandlerMayDestroyTheListsOwner) {
    for (int actor = 0; actor < 3; ++actor) {
        calls.clear();
        struct Owner {
            QX::TEvent1<int> list;
        };
        auto owner = std::make_unique<Owner>();
        std::vector<std::unique_ptr<Mutator>> handlers;
        for (int i = 0; i < 3; ++i) {
            handlers.push_back(std::make_unique<Mutator>(Mutator{"h" + std::to_string(i), calls, nullptr, {}}));
            owner->list.push_back(QX::MakeDelegate(handlers.back().get(), &Mutator::OnKey));
        }
        handlers[actor]->action = [&] { owner.reset(); };
        QX::FireEvent(owner->list, 1);
        EXPECT_FALSE(owner);
        std::vector<std::string> expected;
        for (int i = 0; i <= actor; ++i) expected.push_back("h" + std::to_string(i));
        EXPECT_EQ(calls, expected) << "actor " << actor;
    }
}

// The outer firing calls the nester with 0, which records "n0", removes itself and fires again
// with 1. The inner firing finds only the tail and gives "t:1"; the outer one then goes on to the
// tail with its own argument and gives "t:0". The outer walk thus has to keep its place through
// both the removal and the inner firing.
TEST_F(DelegateTest, NestedFiringOfTheSameList) {
    QX::TEvent1<int> list;
    struct Nester {
        QX::TEvent1<int>* list;
        std::vector<std::string>& calls;
        void OnKey(int depth) {
            calls.push_back("n" + std::to_string(depth));
            // Only depth 0 fires again, so the nesting would stop at one level even if the nester
            // were still subscribed.
            if (depth == 0) {
                QX::UnsubscribeDelegate(*list, QX::MakeDelegate(this, &Nester::OnKey));
                QX::FireEvent(*list, 1);
            }
        }
    } nester{&list, calls};
    Recorder tail{"t", calls};
    list.push_back(QX::MakeDelegate(&nester, &Nester::OnKey));
    list.push_back(QX::MakeDelegate(&tail, &Recorder::OnKey));
    QX::FireEvent(list, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"n0", "t:1", "t:0"}));
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace
