/*
 * Checks quaternion and matrix maths, then how a tree of Transforms turns local placement into
 * world placement. The first two tests need no scene; the others create objects in the fixture's
 * scene, change a parent or the tree, and read the result back from a child. Later expectations in
 * a test build on placements set earlier in it.
 */
#include <cmath>

#include "CoreFixture.h"

using namespace engine;

namespace {

// Absolute, not relative: near 350 degrees neighbouring floats are about 0.00003 apart, which
// leaves room for roughly three rounding steps.
constexpr float Eps = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, Eps);
    EXPECT_NEAR(actual.y, expected.y, Eps);
    EXPECT_NEAR(actual.z, expected.z, Eps);
}

class TransformTest : public coretest::CoreTest {};

TEST(QuaternionTest, EulerRoundTripsAndRotatesAsExpected) {
    // Inputs stay from 0 up to 360 because angles read back in that range, as -90 returning as 270
    // shows below.
    const Vector3 cases[] = {{0, 0, 90}, {30, 0, 0}, {0, 45, 0}, {10, 20, 30}, {0, 0, 270}, {350, 10, 5}};
    for (Vector3 degrees : cases) {
        SCOPED_TRACE(::testing::Message() << degrees.x << "," << degrees.y << "," << degrees.z);
        ExpectNear(Quaternion::Euler(degrees).EulerAngles(), degrees);
    }
    ExpectNear(Quaternion::Euler({0, 0, 90}) * Vector3(1, 0, 0), {0, 1, 0});
    ExpectNear(Quaternion::Euler({0, 0, -90}).EulerAngles(), {0, 0, 270});
    // Z is applied first, then X: (1,0,0) -> (0,1,0) by Z, then to (0,0,1) by X 90.
    ExpectNear(Quaternion::Euler({90, 0, 90}) * Vector3(1, 0, 0), {0, 0, 1});
}

TEST(MatrixTest, InverseUndoesTrs) {
    const Matrix4x4 m = Matrix4x4::TRS({3, -2, 1}, Quaternion::Euler({10, 20, 30}), {2, 0.5f, 1});
    const Vector3 p(4, 5, 6);
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
    // A zero x scale makes the determinant 0, so dividing by it would give infinities.
    const Matrix4x4 collapsed = Matrix4x4::TRS({}, {}, {0, 1, 1});
    ExpectNear(collapsed.Inverse().MultiplyPoint(p), p); // no inverse: identity, finite
}

TEST_F(TransformTest, WorldFollowsTheParentChain) {
    Transform& parent = GameObject::Create("Parent")->GetTransform();
    Transform& child = GameObject::Create("Child", &parent)->GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, 0});
    // Scale, then turn, then move: (1,0,0) becomes (2,0,0), then (0,2,0), then (10,2,0).
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.EulerAngles(), {0, 0, 90});
    ExpectNear(child.LossyScale(), {2, 2, 1});
    ExpectNear(parent.InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    ExpectNear(child.InverseTransformPoint({10, 2, 0}), {0, 0, 0});
    // The world position goes back through the parent: (0,4,0) from its origin, (4,0,0) unturned,
    // (2,0,0) unscaled.
    child.SetPosition({10, 4, 0});
    ExpectNear(child.LocalPosition(), {2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOnlyWhenAsked) {
    Transform& a = GameObject::Create("A")->GetTransform();
    Transform& b = GameObject::Create("B")->GetTransform();
    a.SetLocalPosition({5, 5, 0});
    a.SetLocalScale({2, 2, 2});
    b.SetLocalPosition({7, 1, 0});
    // Keeping the world placement rewrites the local one: ((7 - 5) / 2, (1 - 5) / 2) is (1,-2),
    // and the scale becomes 1/2.
    b.SetParent(&a, true);
    ExpectNear(b.Position(), {7, 1, 0});
    ExpectNear(b.LocalPosition(), {1, -2, 0});
    ExpectNear(b.LocalScale(), {0.5f, 0.5f, 0.5f});
    // Here the local numbers stay, so (1,-2,0) now counts from the world origin.
    b.SetParent(nullptr, false);
    ExpectNear(b.Position(), {1, -2, 0});
    b.SetParent(&a, false);
    ExpectNear(b.Position(), {7, 1, 0});
    a.SetParent(&b); // a cycle is refused
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderIsSceneOrder) {
    Transform& root = GameObject::Create("Root")->GetTransform();
    Transform& x = GameObject::Create("X", &root)->GetTransform();
    Transform& y = GameObject::Create("Y", &root)->GetTransform();
    Transform& z = GameObject::Create("Z", &root)->GetTransform();
    // X, Y, Z becomes Z, X, Y, and moving X last gives Z, Y, X.
    z.SetAsFirstSibling();
    x.SetAsLastSibling();
    EXPECT_EQ(root.Children(), (std::vector<Transform*>{&z, &y, &x}));
    // An index past the end is clamped to the last place, 2.
    y.SetSiblingIndex(99);
    EXPECT_EQ(y.GetSiblingIndex(), 2);
    std::vector<std::string> names;
    scene.ForEachObject([&](GameObject& go) { names.push_back(go.Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"Root", "Z", "X", "Y"}));
}

TEST_F(TransformTest, VersionMovesWithEveryChangeUpTheChain) {
    Transform& parent = GameObject::Create("Parent")->GetTransform();
    Transform& child = GameObject::Create("Child", &parent)->GetTransform();
    const unsigned v0 = child.Version();
    EXPECT_EQ(child.Version(), v0) << "no change, same version";
    parent.SetLocalPosition({1, 0, 0});
    const unsigned v1 = child.Version();
    EXPECT_NE(v1, v0);
    // The second change arrives while the first is still unread, and the version must differ all
    // the same.
    parent.SetLocalPosition({2, 0, 0}); // two changes before any read
    parent.SetLocalPosition({3, 0, 0});
    EXPECT_NE(child.Version(), v1);
    ExpectNear(child.Position(), {3, 0, 0});
    const unsigned v2 = child.Version();
    // The local position is untouched, yet the world one drops from x 3 to 0, so the version has
    // to move.
    child.SetParent(nullptr, false);
    EXPECT_NE(child.Version(), v2);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("Go");
    Record(go, "g");
    // Drops the events logged so far, leaving the later Take with what reparenting alone causes.
    Take();
    go->GetTransform().SetParent(&off->GetTransform());
    EXPECT_FALSE(go->ActiveInHierarchy());
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(Take(), (coretest::Events{"g:OnDisable"}));
}

} // namespace
