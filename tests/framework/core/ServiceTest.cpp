#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Service.h"

namespace QX {
namespace {

std::vector<std::string>& Released() {
    static std::vector<std::string> names;
    return names;
}

// A service that notes its end; N tells the types apart.
template <int N>
class CNamed : public CRefCount {
public:
    ~CNamed() override { Released().push_back(std::to_string(N)); }
};
using CFirst = CNamed<1>;
using CSecond = CNamed<2>;

// Needs the first service while it is released, so it takes it when made.
class CDependent : public CRefCount {
public:
    CDependent() : m_first(TService<CFirst>::Get()) {}
    ~CDependent() override { Released().push_back(TService<CFirst>::Find() ? "dependent, first alive" : "dependent"); }

private:
    THolder<CFirst> m_first;
};

// Makes the second service again while it goes.
class CReviver : public CRefCount {
public:
    ~CReviver() override {
        Released().push_back("reviver");
        TService<CSecond>::Get();
    }
};

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReleaseAllServices();
        Released().clear();
    }
    void TearDown() override { ReleaseAllServices(); }
};

TEST_F(ServiceTest, GetMakesOneObjectUntilItIsReleased) {
    EXPECT_EQ(TService<CFirst>::Find(), nullptr);
    const THolder<CFirst> a = TService<CFirst>::Get();
    EXPECT_EQ(TService<CFirst>::Get(), a);
    EXPECT_EQ(a->GetRefCount(), 2);  // the caller's and the service's own

    TService<CFirst>::Release();
    EXPECT_TRUE(Released().empty());  // the caller still holds it
    EXPECT_EQ(TService<CFirst>::Find(), nullptr);
    const THolder<CFirst> b = TService<CFirst>::Get();
    EXPECT_NE(b, a);
}

TEST_F(ServiceTest, AllGoInTheReverseOrderOfTheirMaking) {
    struct Case {
        const char* name;
        void (*make)();
        std::vector<std::string> expect;
    };
    const Case cases[] = {
        {"newest first",
         [] {
             TService<CFirst>::Get();
             TService<CSecond>::Get();
         },
         {"2", "1"}},
        // The first is made inside the dependent's constructor, so it is older.
        {"a service taken when made outlives its taker",
         [] {
             TService<CDependent>::Get();
             TService<CSecond>::Get();
         },
         {"2", "dependent, first alive", "1"}},
        // Made again after a release, the first is now the newest.
        {"made again counts as new",
         [] {
             TService<CFirst>::Get();
             TService<CSecond>::Get();
             TService<CFirst>::Release();
             TService<CFirst>::Get();
         },
         {"1", "1", "2"}},
        // A service made while another goes is released in turn.
        {"made during the release",
         [] {
             TService<CReviver>::Get();
             TService<CSecond>::Get();
         },
         {"2", "reviver", "2"}},
    };
    for (const Case& c : cases) {
        Released().clear();
        c.make();
        ReleaseAllServices();
        EXPECT_EQ(Released(), c.expect) << c.name;
        EXPECT_EQ(TService<CFirst>::Find(), nullptr) << c.name;
        EXPECT_EQ(TService<CSecond>::Find(), nullptr) << c.name;
        EXPECT_EQ(TService<CDependent>::Find(), nullptr) << c.name;
    }
}

}  // namespace
}  // namespace QX
