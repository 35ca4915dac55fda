/*
 * Pins down how a scene treats objects and components: the order of lifecycle handlers, what
 * happens when handlers create or destroy things in mid-pass, searches by name and type, frame
 * phases, clocks, layers and the structure version. Most tests attach recorders that log each
 * handler under a short name, step whole frames, then take the log, which empties it for the next
 * check. Destruction has two steps that the tests keep apart: handles and searches stop answering
 * at the Destroy call, while handlers and removal come at the end of the frame.
 */
#include <cmath>

#include "CoreFixture.h"

using namespace engine;
using coretest::Events;

namespace {

class SceneTest : public coretest::CoreTest {};

// Each Update runs a caller-supplied action, once.
class Action : public Component {
public:
    std::function<void()> onUpdate;
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        // The action is moved out before it is called, so it runs once, and it stays alive in the
        // local variable while it runs.
        if (auto action = std::exchange(onUpdate, nullptr)) action();
    }
};

TEST_F(SceneTest, UpdateThatCreatesAndDestroysObjectsIsSafe) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    GameObject* third = GameObject::Create("Third");
    Action* spawner = first->AddComponent<Action>();
    // Held as a Ref because the object is destroyed in mid-frame; a plain pointer could not be
    // asked afterwards whether its target is gone.
    Ref<Action> victim = second->AddComponent<Action>()->AsRef<Action>();
    Record(third, "later");
    // One quiet frame gets Awake, OnEnable, Start and a first Update out of the log before the
    // interesting frame.
    Frames(1);
    Take();
    Action* spawned = nullptr;
    // Runs inside the first object's Update, before the other two have had their turn. One of them
    // is destroyed on the spot and the other is only marked, yet neither is updated in this pass.
    spawner->onUpdate = [&] {
        spawned = GameObject::Create("Spawned")->AddComponent<Action>();
        DestroyImmediate(second);
        Destroy(third);
    };
    Frames(1);
    EXPECT_FALSE(victim);
    EXPECT_EQ(spawned->updates, 0) << "added during the pass: runs from the next pass";
    EXPECT_EQ(Take(), (Events{"later:OnDisable", "later:OnDestroy"}))
        << "destroyed before its turn: not updated";
    Frames(1);
    EXPECT_EQ(spawned->updates, 1);
    // First and Spawned remain.
    EXPECT_EQ(scene.ObjectCount(), 2u);
}

TEST_F(SceneTest, ChildrenGoWithTheirParentAndHandlesAnswerNone) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    Record(parent, "p");
    Record(child, "c");
    Ref<GameObject> childRef = child->AsRef();
    Ref<Transform> childTransform = child->GetTransform().AsRef();
    Ref<coretest::Recorder> component =
        child->GetComponent<coretest::Recorder>()->AsRef<coretest::Recorder>();
    Take();
    // The handles below are checked before a frame is run, so they must answer none from the call
    // on, for the child as well as the parent.
    Destroy(parent);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childTransform);
    EXPECT_FALSE(component);
    EXPECT_TRUE(component == nullptr);
    Frames(1);
    // The handlers go in two rounds, parent before child in each: all OnDisable first, then all
    // OnDestroy. There is no Update, because the objects were destroyed before the frame began.
    EXPECT_EQ(Take(), (Events{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, DestroyingOneComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("Go");
    coretest::Recorder* a = Record(go, "a");
    Record(go, "b");
    Frames(1);
    Take();
    Destroy(a);
    // The component is out of the lists at once, while its OnDisable and OnDestroy wait until
    // after the frame's updates.
    EXPECT_EQ(go->GetComponents<coretest::Recorder>().size(), 1u);
    Frames(1);
    EXPECT_EQ(Take(), (Events{"b:Update", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(go->Components().size(), 1u);
}

TEST_F(SceneTest, DisabledComponentKeepsAwakeButSkipsEnableUntilEnabled) {
    GameObject* go = GameObject::Create("Go");
    // Deactivated before the component is added, so that Awake has not run yet when the component
    // is disabled.
    go->SetActive(false);
    coretest::Recorder* r = Record(go, "r");
    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Events{"r:Awake"}));
    Frames(1);
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Events{"r:OnEnable"}));
    Frames(1);
    // Start waits for the first frame in which the component is enabled, and comes just before its
    // first Update.
    EXPECT_EQ(Take(), (Events{"r:Start", "r:Update"}));
}

TEST_F(SceneTest, LifecycleHoldRunsHeldHandlersInSceneOrder) {
    {
        // The inner block matters: the held handlers run when this object is destroyed at the
        // closing brace.
        Scene::LifecycleHold hold(scene);
        GameObject* b = GameObject::Create("B");
        GameObject* a = GameObject::Create("A");
        a->GetTransform().SetAsFirstSibling();
        GameObject* a1 = GameObject::Create("A1", &a->GetTransform());
        Record(b, "b");
        Record(a1, "a1");
        Record(a, "a");
        EXPECT_TRUE(events.empty());
    }
    // Components were added as b, a1, a, but the handlers follow the tree: A was moved to the
    // front, its child comes next, then B. Each component gets Awake and OnEnable together before
    // the next one's turn.
    EXPECT_EQ(Take(), (Events{"a:Awake", "a:OnEnable", "a1:Awake", "a1:OnEnable", "b:Awake", "b:OnEnable"}));
}

TEST_F(SceneTest, HandlersThatDestroyOrCreateDuringRemovalAreSettledInTheSamePass) {
    // Lets a test run code of its choice inside the two removal handlers.
    struct Chain : Component {
        std::function<void()> onDisable, onDestroy;
        void OnDisable() override {
            if (onDisable) onDisable();
        }
        void OnDestroy() override {
            if (onDestroy) onDestroy();
        }
    };
    GameObject* parent = GameObject::Create("Parent");
    GameObject* friendObject = GameObject::Create("Friend");
    Record(friendObject, "friend");
    Chain* chain = parent->AddComponent<Chain>();
    // Adds a child to an object that is already being removed.
    chain->onDisable = [parent, this] {
        Record(GameObject::Create("LateChild", &parent->GetTransform()), "late");
    };
    // Destroys an unrelated object from within the removal pass, after that object has had its
    // Start and Update for this frame.
    chain->onDestroy = [friendObject] { Destroy(friendObject); };
    Take();
    Destroy(parent);
    Frames(1);
    EXPECT_EQ(Take(), (Events{"friend:Start", "friend:Update", "friend:OnDisable", "friend:OnDestroy"}))
        << "the child made while its parent was going away gets no handler, and goes too";
    // One frame must clear everything: the parent, the late child and the friend.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, FindByNameOrPathEndingInSceneOrder) {
    GameObject* warning = GameObject::Create("Warning");
    GameObject* ok = GameObject::Create("OnClickOK", &warning->GetTransform());
    GameObject* other = GameObject::Create("Other");
    GameObject* otherOk = GameObject::Create("OnClickOK", &other->GetTransform());
    // Two objects share this name; the one under Warning comes first in scene order and wins.
    EXPECT_EQ(GameObject::Find("OnClickOK"), ok);
    // The extra path part passes over the first match, whose parent has another name.
    EXPECT_EQ(GameObject::Find("Other/OnClickOK"), otherOk);
    EXPECT_EQ(GameObject::Find("Warning/OnClickOK"), ok);
    EXPECT_EQ(GameObject::Find("/OnClickOK"), nullptr) << "a leading slash asks for a root";
    EXPECT_EQ(GameObject::Find("arning/OnClickOK"), nullptr) << "whole names only";
    EXPECT_EQ(ok->Path(), "Warning/OnClickOK");
    // Switching off the parent is enough to hide the child from the scene-wide search; the search
    // from a transform, checked below, still finds it.
    warning->SetActive(false);
    EXPECT_EQ(GameObject::Find("OnClickOK"), otherOk) << "active objects only";
    EXPECT_EQ(warning->GetTransform().Find("OnClickOK"), &ok->GetTransform());
    EXPECT_EQ(GameObject::Find(""), nullptr);
}

TEST_F(SceneTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    Action* hidden = off->AddComponent<Action>();
    EXPECT_EQ(scene.FindObjectOfType<Action>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Action>(true), hidden);
    Action* shown = GameObject::Create("On")->AddComponent<Action>();
    // The inactive object was created first, yet the plain search passes over it.
    EXPECT_EQ(scene.FindObjectOfType<Action>(), shown);
    EXPECT_EQ(scene.FindObjectsOfType<Action>(true).size(), 2u);
    EXPECT_EQ(off->GetComponentInChildren<Action>(), nullptr);
    // The search includes the object it starts from, since the component sits on that object and
    // not on a child.
    EXPECT_EQ(off->GetComponentInChildren<Action>(true), hidden);
}

TEST_F(SceneTest, FocusAndPauseReachActiveEnabledComponentsOnly) {
    Record(GameObject::Create("On"), "on");
    GameObject* off = GameObject::Create("Off");
    Record(off, "off");
    off->SetActive(false);
    // Drops what creating the objects and deactivating one of them logged.
    Take();
    scene.SendApplicationFocus(false);
    scene.SendApplicationPause(true);
    EXPECT_EQ(Take(), (Events{"on:Blur", "on:Pause"}));
}

TEST_F(SceneTest, FramePhasesRunInOrder) {
    struct Probe : Component {
        // Has to be set before the routine starts and before the first frame; AddComponent itself
        // does not touch it, as Awake is not overridden here.
        Events* log;
        Routine Wait() {
            for (;;) {
                co_await NextFrame();
                log->push_back("routine");
                co_await EndOfFrame();
                log->push_back("end of frame");
            }
        }
        void Start() override { log->push_back("start"); }
        void Update() override { log->push_back("update"); }
    };
    Events log;
    Probe* probe = GameObject::Create("Probe")->AddComponent<Probe>();
    probe->log = &log;
    probe->StartRoutine(probe->Wait());
    // The first call is due after 1 ms, well inside the first frame, and the interval of one frame
    // keeps it from running twice in that frame.
    probe->InvokeRepeating("call", 0.001f, 1.0f / 60, [&] { log.push_back("call"); });
    scene.Loop().AddHook(FramePhase::Input, [&] { log.push_back("input"); });
    scene.Loop().AddHook(FramePhase::Tweens, [&] { log.push_back("tweens"); });
    // The hooks belong to the loop and go on running after the probe is gone, so they hold a Ref
    // that can tell them so.
    Ref<GameObject> probeObject = probe->GetGameObject().AsRef();
    scene.Loop().AddHook(FramePhase::Render,
                         [&] { log.push_back(probeObject ? "render" : "render, removed"); });
    // Added after the render hook, run before it: hooks run by phase, not in the order added.
    scene.Loop().AddHook(FramePhase::Layout,
                         [&] { log.push_back(probeObject ? "layout" : "layout, removed"); });
    Frames(1);
    EXPECT_EQ(log, (Events{"input", "start", "update", "routine", "call", "tweens", "layout", "render",
                           "end of frame"}));
    log.clear();
    Destroy(&probe->GetGameObject());
    Frames(1);
    // No start, update, routine or call remains from the probe; the hooks alone are left.
    EXPECT_EQ(log, (Events{"input", "tweens", "layout, removed", "render, removed"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, HookRemovedWhileHooksRunDoesNotRunAgain) {
    int runs = 0;
    FrameLoop::HookId second = 0;
    // Refers to the id by reference, because the second hook is added after this one. In frame 1
    // the removal comes before the second hook's turn; in frame 2 the same id is removed again
    // without effect.
    scene.Loop().AddHook(FramePhase::Render, [&] { scene.Loop().RemoveHook(second); });
    second = scene.Loop().AddHook(FramePhase::Render, [&] { ++runs; });
    Frames(2);
    EXPECT_EQ(runs, 0);
}

TEST_F(SceneTest, TimeScaleAndClocks) {
    Time::SetTimeScale(-2);
    // A negative scale is clamped to zero, so time can stop but not run backwards.
    EXPECT_EQ(Time::TimeScale(), 0);
    Time::SetTimeScale(0.5f);
    // 60 frames of 1/60 s are 1 s unscaled, and 0.5 s at half scale.
    Frames(60);
    EXPECT_NEAR(Time::TimeSinceStart(), 0.5, 1e-9);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f / 60);
    EXPECT_EQ(Time::FrameCount(), 60);
    RealTimeClock real;
    const double delta = real.NextDelta();
    EXPECT_GE(delta, 0.0);
    EXPECT_LE(delta, 0.1);
}

TEST_F(SceneTest, LayersByName) {
    EXPECT_EQ(LayerFromName("Default"), 0);
    const int model = LayerFromName("Model");
    // The same name keeps its number when asked again, and a different name gets a different one.
    EXPECT_EQ(LayerFromName("Model"), model);
    EXPECT_NE(LayerFromName("UI"), model);
    EXPECT_EQ(LayerName(model), "Model");
    EXPECT_EQ(LayerName(9999), "");
}

} // namespace

// Answers kept by structure version (the UI's canvases and layout work) hold exactly while it is unchanged,
// and a later scene, perhaps at the same address, never meets an old one's version.
TEST_F(SceneTest, StructureVersionMovesWithTheTreeAndIsNeverReused) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    // The rows run in order on the same two objects, so each starts from what the earlier ones
    // left; the child stays inactive from the third row on. Names and placement must leave the
    // version alone, while activity, components, order and parent must move it.
    const struct {
        const char* change;
        std::function<void()> make;
        bool moves;
    } changes[] = {
        {"a name", [&] { child->SetName("Renamed"); }, false},
        {"a placement",
         [&] {
             child->GetTransform().SetLocalScale({2, 2, 2});
         },
         false},
        {"an object deactivated", [&] { child->SetActive(false); }, true},
        {"a component added", [&] { child->AddComponent<Action>(); }, true},
        {"a sibling order",
         [&] { GameObject::Create("Sibling", &parent->GetTransform())->GetTransform().SetAsFirstSibling(); },
         true},
        {"a parent", [&] { child->GetTransform().SetParent(nullptr, false); }, true},
    };
    for (const auto& c : changes) {
        const std::uint64_t before = scene.StructureVersion();
        c.make();
        EXPECT_EQ(c.moves, scene.StructureVersion() != before) << c.change;
    }
    const std::uint64_t last = scene.StructureVersion();
    std::vector<std::uint64_t> seen;
    for (int i = 0; i < 3; ++i) {
        // Each scene dies at the end of its pass, so the next may be given the same memory; its
        // version must still be new.
        auto later = std::make_unique<Scene>();
        seen.push_back(later->StructureVersion());
        // Goes into the newest scene, which is the current one, and so moves its version between
        // the two readings.
        GameObject::Create("Early");
        seen.push_back(later->StructureVersion());
    }
    for (std::uint64_t version : seen)
        EXPECT_GT(version, last);
    // adjacent_find compares neighbours only, so equal versions have to be brought together first.
    // Reaching the end means that all six readings differ.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}
