#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/Container.h"

namespace {

using Platform::DI::Container;

std::vector<std::string> order;

class Base {
public:
    virtual ~Base() = default;
    void OnConstructed() { order.push_back("constructed as " + Name()); }
    virtual std::string Name() const { return "base"; }
};

class Derived : public Base {
public:
    std::string Name() const override { return "derived"; }
};

TEST(PostConstructionTest, TheContainerCallsOnConstructedOnTheFinishedObject) {
    order.clear();
    Container root;
    root.Bind<Derived>().AsSingle();
    root.Start();
    root.Resolve<Derived>();
    auto built = root.Instantiate<Derived>();
    EXPECT_EQ(order, (std::vector<std::string>{"constructed as derived", "constructed as derived"}));
}

}  // namespace
