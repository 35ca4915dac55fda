#include "engine/core/ComponentCast.h"

#include "CoreFixture.h"

using namespace engine;

namespace {

class ComponentCastTest : public coretest::CoreTest {};

class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};
// An interface beside Component, as the pointer handlers are.
class Pointable {
public:
    virtual ~Pointable() = default;
};
class Clickable : public Other, public Pointable {};

// The remembered answer is the one dynamic_cast gives, for every pair of types and on every asking,
// whichever pair was asked first.
TEST_F(ComponentCastTest, AnswersAsDynamicCastDoesEveryTime) {
    GameObject* go = GameObject::Create("Mixed");
    Component* base = go->AddComponent<Base>();
    Component* derived = go->AddComponent<Derived>();
    Component* clickable = go->AddComponent<Clickable>();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (Component* c : {base, derived, clickable}) {
            EXPECT_EQ(ComponentCast<Base>(c), dynamic_cast<Base*>(c));
            EXPECT_EQ(ComponentCast<Derived>(c), dynamic_cast<Derived*>(c));
            EXPECT_EQ(ComponentCast<Other>(c), dynamic_cast<Other*>(c));
            EXPECT_EQ(ComponentCast<Pointable>(c), dynamic_cast<Pointable*>(c));
        }
    }
    EXPECT_EQ(ComponentCast<Base>(nullptr), nullptr);
}

TEST_F(ComponentCastTest, LookupsFindSubtypesInComponentOrder) {
    GameObject* go = GameObject::Create("Lookups");
    auto* other = go->AddComponent<Other>();
    auto* derived = go->AddComponent<Derived>();
    auto* base = go->AddComponent<Base>();
    EXPECT_EQ(go->GetComponent<Base>(), derived) << "the first Base, a Derived";
    EXPECT_EQ(go->GetComponents<Base>(), (std::vector<Base*>{derived, base}));
    EXPECT_EQ(go->GetComponent<Other>(), other);
    EXPECT_EQ(go->GetComponent<Clickable>(), nullptr);
    // A second object of the same types shares their remembered answers and gets its own components.
    GameObject* twin = GameObject::Create("Twin");
    auto* twinBase = twin->AddComponent<Base>();
    EXPECT_EQ(twin->GetComponent<Base>(), twinBase);
    EXPECT_EQ(twin->GetComponent<Derived>(), nullptr);
}

} // namespace
