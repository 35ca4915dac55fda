/*
 * Pins down the order in which components receive their handlers, from creation through activation
 * to destruction. Recorder components append "tag:handler" to the fixture's event list; each test
 * steps frames, then compares and empties that list with Take. Because Take clears it, every
 * expectation covers just what happened since the previous one.
 */
#include "CoreFixture.h"
#include "engine/core/Template.h"

using namespace engine;
using coretest::Events;

namespace {

class LifecycleTest : public coretest::CoreTest {};

TEST_F(LifecycleTest, CreationThenFirstFrameOrder) {
    GameObject* a = GameObject::Create("A");
    Record(a, "a1");
    Record(a, "a2");
    EXPECT_EQ(Take(), (Events{"a1:Awake", "a1:OnEnable", "a2:Awake", "a2:OnEnable"}));
    Frames(1);
    // Start runs for both components before either gets its first Update; the two are not
    // interleaved per component.
    EXPECT_EQ(Take(), (Events{"a1:Start", "a2:Start", "a1:Update", "a2:Update"}));
    Frames(1);
    EXPECT_EQ(Take(), (Events{"a1:Update", "a2:Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsUntilActivated) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    // The child is active itself, but its inactive parent holds back even Awake.
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    Record(child, "c");
    Frames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"c:Awake", "c:OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Events{"c:Start", "c:Update"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Events{"c:OnDisable"}));
    parent->SetActive(true); // Awake and Start happen once only
    EXPECT_EQ(Take(), (Events{"c:OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Events{"c:Update"}));
}

TEST_F(LifecycleTest, TemplateHoldsAwakeUntilTreeIsBuiltThenParentFirst) {
    Template popup("Popup", [&](GameObject& root) {
        GameObject* body = GameObject::Create("Body", &root.GetTransform());
        // The body is recorded before the root on purpose: the root's handlers must still come
        // first, which shows that waking follows the hierarchy and not the order of adding.
        Record(body, "body");
        Record(&root, "root");
        // This runs on every Instantiate, so the event list has to be emptied before the template
        // is used a second time.
        EXPECT_TRUE(events.empty()) << "no handler may run while the tree is being built";
    });
    GameObject* root = popup.Instantiate();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Popup");
    EXPECT_EQ(Take(), (Events{"root:Awake", "root:OnEnable", "body:Awake", "body:OnEnable"}));
    // A template with no builder has nothing to make and gives null.
    EXPECT_EQ(Template().Instantiate(), nullptr);

    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform().SetLocalPosition({5, 5, 0});
    // The typed form returns a component of the new copy instead of its GameObject; the tag shows
    // it is the root's own.
    coretest::Recorder* typed = popup.Instantiate<coretest::Recorder>(&holder->GetTransform());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->tag, "root");
    EXPECT_EQ(typed->GetTransform().Parent(), &holder->GetTransform());
    // The copy sits at the holder's origin, so its world position equals the holder's offset.
    EXPECT_EQ(typed->GetTransform().Position(), Vector3(5, 5, 0));
}

TEST_F(LifecycleTest, InactivePartOfATemplateWakesWhenActivatedLater) {
    Template dialog("Dialog", [&](GameObject& root) {
        Record(&root, "root");
        GameObject* panel = GameObject::Create("Panel", &root.GetTransform());
        Record(panel, "panel");
        panel->SetActive(false);
    });
    GameObject* root = dialog.Instantiate();
    EXPECT_EQ(Take(), (Events{"root:Awake", "root:OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Events{"root:Start", "root:Update"}));
    root->GetTransform().Find("Panel")->GetGameObject().SetActive(true);
    EXPECT_EQ(Take(), (Events{"panel:Awake", "panel:OnEnable"}));
    Frames(1);
    // The late panel gets Start before any Update of the frame, then updates after the root.
    EXPECT_EQ(Take(), (Events{"panel:Start", "root:Update", "panel:Update"}));
}

TEST_F(LifecycleTest, AnInactiveTemplateBuildsCopiesThatWakeWhenActivated) {
    Template effect("Effect", [&](GameObject& root) { Record(&root, "copy"); });
    effect.SetActive(false);
    GameObject* copy = effect.Instantiate();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    Frames(1);
    EXPECT_TRUE(Take().empty());
    copy->SetActive(true);
    EXPECT_EQ(Take(), (Events{"copy:Awake", "copy:OnEnable"}));
    // The template's flag applies to copies made from now on; this one comes out active at once.
    effect.SetActive(true);
    EXPECT_TRUE(effect.Instantiate()->ActiveSelf());
}

TEST_F(LifecycleTest, ObjectMadeDuringAHandlerStartsNextFrame) {
    struct Maker : Component {
        std::function<void()> make;
        void Start() override { make(); }
    };
    Maker* maker = GameObject::Create("Maker")->AddComponent<Maker>();
    // This is called from Start inside the first frame. The new object wakes immediately, but its
    // Start and Update wait for the second frame.
    maker->make = [&] { Record(GameObject::Create("Made"), "made"); };
    Frames(1);
    EXPECT_EQ(Take(), (Events{"made:Awake", "made:OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Events{"made:Start", "made:Update"}));
}

TEST_F(LifecycleTest, DestroyTimings) {
    GameObject* now = GameObject::Create("Now");
    GameObject* end = GameObject::Create("End");
    GameObject* later = GameObject::Create("Later");
    Record(now, "now");
    Record(end, "end");
    Record(later, "later");
    Frames(1);
    Take();
    // Handles are taken while the objects live, since the raw pointers must not be used after
    // destruction.
    Ref<GameObject> nowRef = now->AsRef(), endRef = end->AsRef(), laterRef = later->AsRef();

    DestroyImmediate(now);
    EXPECT_EQ(Take(), (Events{"now:OnDisable", "now:OnDestroy"}));
    EXPECT_FALSE(nowRef);

    Destroy(end);
    EXPECT_FALSE(endRef) << "a handle answers none from the destroy call on";
    EXPECT_TRUE(Take().empty()) << "handlers wait for the end of the frame";
    Destroy(later, 0.5f);
    Frames(1);
    // The object marked for destruction gets no further Update; its closing handlers come after
    // the other object's Update.
    EXPECT_EQ(Take(), (Events{"later:Update", "end:OnDisable", "end:OnDestroy"}));
    EXPECT_TRUE(laterRef);
    // With the frame above this makes 29 frames, about 0.483 s, still short of the 0.5 s delay.
    // Two more bring it to 31 and past the deadline.
    Frames(28); // 0.48 s
    EXPECT_TRUE(laterRef);
    Frames(2);
    EXPECT_FALSE(laterRef);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

} // namespace
