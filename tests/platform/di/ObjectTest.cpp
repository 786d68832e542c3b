// The type-erased object handle: "is it a T or a subclass of T" without knowing its class.

#include <gtest/gtest.h>

#include <memory>

#include "platform/di/Container.h"
#include "platform/di/Object.h"

namespace {

using Platform::DI::Object;

struct Base {
    virtual ~Base() = default;
};
// The second base of Derived, so its part lies at a different address from the Base part. A handle
// that returned the object's plain address would not reach the right member; reading 7 shows that
// the pointer was adjusted.
struct Mixin {
    virtual ~Mixin() = default;
    int mixin = 7;
};
struct Derived : Base, Mixin {};
struct Unrelated {};

TEST(ObjectHandle, GivesTheObjectAsItsOwnClass) {
    Derived derived;
    Object object = Object::Borrowed(derived);
    EXPECT_EQ(object.As<Derived>(), &derived);
    EXPECT_EQ(object.Type(), typeid(Derived));
}

TEST(ObjectHandle, GivesTheObjectAsEachBaseClassWithTheRightAddress) {
    Derived derived;
    Object object = Object::Borrowed(derived);
    EXPECT_EQ(object.As<Base>(), static_cast<Base*>(&derived));
    EXPECT_EQ(object.As<Mixin>(), static_cast<Mixin*>(&derived));
    EXPECT_EQ(object.As<Mixin>()->mixin, 7);
    EXPECT_EQ(object.As<const Mixin>(), static_cast<const Mixin*>(&derived));
}

// The object really is a plain Base, so asking for a subclass or a class outside the hierarchy
// must give null and not a wrongly cast pointer.
TEST(ObjectHandle, GivesNullForAClassTheObjectIsNot) {
    Base base;
    Object object = Object::Borrowed(base);
    EXPECT_EQ(object.As<Derived>(), nullptr);
    EXPECT_EQ(object.As<Unrelated>(), nullptr);
}

// The destructor adds one to a counter shared with the test, which therefore outlives the object:
// 0 while the handle exists, 1 once it is gone.
TEST(ObjectHandle, OwningFreesTheObjectWithTheLastHandle) {
    auto counter = std::make_shared<int>(0);
    struct Counted {
        explicit Counted(std::shared_ptr<int> count) : counter(std::move(count)) {}
        ~Counted() { ++*counter; }
        std::shared_ptr<int> counter;
    };
    {
        Object object = Object::Owning(std::make_unique<Counted>(counter));
        EXPECT_NE(object.As<Counted>(), nullptr);
        EXPECT_EQ(*counter, 0);
    }
    EXPECT_EQ(*counter, 1);
}

}  // namespace

namespace {

// The handle is made with the static type Base, yet it has to find Derived, the class the object
// was created as.
TEST(ObjectHandle, MadeFromABaseReferenceKnowsTheObjectsOwnClass) {
    Derived derived;
    Object object = Object::Borrowed<Base>(derived);
    EXPECT_EQ(object.As<Derived>(), &derived);
    EXPECT_EQ(object.As<Base>(), static_cast<Base*>(&derived));
    EXPECT_EQ(object.As<Unrelated>(), nullptr);
}

}  // namespace

namespace {

// A hierarchy whose objects are handled through the base: the handle is on the object's own
// class, so it also finds interfaces that are not bases of the base.
struct Entry : Platform::DI::DynamicInjection {};
struct IShown {
    virtual ~IShown() = default;
};
// IShown is not a base of Entry, so it can be found only by a handle that knows the object as
// ShownEntry. InjectedAs takes the object's own class first and the hierarchy's base second.
struct ShownEntry final : Platform::DI::InjectedAs<ShownEntry, Entry>, IShown {};

TEST(ObjectHandle, MadeFromTheBaseOfAnInjectionHierarchyFindsEveryInterfaceOfTheOwnClass) {
    ShownEntry entry;
    Entry& base = entry;
    // The same checks run for a handle made from a plain reference and from a const one, as both
    // must lead to the object's own class.
    for (const Object& object : {Object::Borrowed(base), Object::Borrowed<const Entry>(base)}) {
        EXPECT_EQ(object.As<IShown>(), static_cast<IShown*>(&entry));
        EXPECT_EQ(object.As<Entry>(), &base);
        EXPECT_EQ(object.As<ShownEntry>(), &entry);
        EXPECT_EQ(object.Type(), typeid(ShownEntry));
    }
    // An owning handle made from a pointer to the base must find the own class in the same way.
    Object owning = Object::Owning(std::unique_ptr<Entry>(std::make_unique<ShownEntry>()));
    EXPECT_NE(owning.As<IShown>(), nullptr);
}

}  // namespace
