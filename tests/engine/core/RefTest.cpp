#include "engine/core/Ref.h"

#include <string>
#include <vector>

#include "CoreFixture.h"

using namespace engine;

namespace {

// Counts its handlers, and answers a value a fresh one does not have once it has run.
class Counter : public Component {
public:
    int awakes = 0;
    int updates = 0;
    // Sums both counters, so one zero shows that neither handler ran.
    int Value() const { return awakes + updates; }

protected:
    void Awake() override { ++awakes; }
    void Update() override { ++updates; }
};

class RefTest : public coretest::CoreTest {
protected:
    RefTest() {
        // The sink captures this, so the destructor has to take it off before the error list goes
        // away.
        Debug::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~RefTest() override { Debug::SetSink(nullptr); }

    // A handle whose object, with a Counter on it, has been destroyed.
    template <class T> Ref<T> Dead() {
        // The handle is taken while the object lives, and DestroyImmediate then ends the target
        // before returning, so no frame is needed to get a dead handle.
        GameObject* go = GameObject::Create("Gone");
        go->AddComponent<Counter>();
        Ref<T> ref;
        // Only the branch that matches T is instantiated, so each assignment has to compile just
        // for its own handle type.
        if constexpr (std::is_same_v<T, GameObject>)
            ref = go->AsRef();
        else if constexpr (std::is_same_v<T, Transform>)
            ref = go->GetTransform().AsRef();
        else
            ref = go->GetComponent<Counter>()->AsRef<T>();
        DestroyImmediate(go);
        return ref;
    }

    std::vector<std::string> errors;
};

using RefDeathTest = RefTest;

TEST_F(RefDeathTest, DereferencingADeadRefAssertsInDebugAndGoesOnInRelease) {
    Ref<Counter> gone = Dead<Counter>();
    // In a debug build the statement must die with this message; with NDEBUG it is simply executed
    // and must return normally.
    EXPECT_DEBUG_DEATH((void)gone->Value(), "target is gone");
    EXPECT_DEBUG_DEATH((void)gone->GetGameObject().Name(), "target is gone");
}

// The release path: whatever is asked of a dead Ref's stand-in, the live scene sees none of it.
TEST_F(RefTest, ADeadRefsStandInTakesEveryCallAndChangesNothingOfTheScene) {
    GameObject* live = GameObject::Create("Live");
    const std::size_t objects = scene.ObjectCount();

    Ref<GameObject> object = Dead<GameObject>();
    GameObject* inert = object.OrStandIn();
    ASSERT_NE(nullptr, inert);
    EXPECT_TRUE(inert->IsDestroyed());
    inert->SetActive(true);
    EXPECT_FALSE(inert->ActiveInHierarchy());
    inert->GetTransform().SetParent(&live->GetTransform());
    Counter* added = inert->AddComponent<Counter>();
    EXPECT_TRUE(added->IsDestroyed());

    Ref<Transform> transform = Dead<Transform>();
    live->GetTransform().SetParent(transform.OrStandIn());
    transform.OrStandIn()->SetParent(&live->GetTransform());

    Ref<Counter> component = Dead<Counter>();
    Counter* standIn = component.OrStandIn();
    ASSERT_NE(nullptr, standIn);
    EXPECT_EQ(standIn, component.OrStandIn()) << "one stand-in per type";
    EXPECT_EQ(&standIn->GetGameObject(), inert);
    int ran = 0;
    // With no delay this call would be due at once on a live component, so three frames are ample
    // to show that it was dropped.
    standIn->Invoke("Later", 0, [&] { ++ran; });
    EXPECT_FALSE(standIn->StartRoutine([]() -> Routine { co_return; }()));
    standIn->SetEnabled(false);
    standIn->SetEnabled(true);

    Frames(3);
    EXPECT_EQ(0, ran);
    EXPECT_EQ(0, standIn->Value()) << "no handler of the stand-in runs";
    EXPECT_EQ(0, added->Value());
    EXPECT_EQ(nullptr, live->GetTransform().Parent());
    EXPECT_TRUE(live->GetTransform().Children().empty());
    EXPECT_EQ(objects, scene.ObjectCount());
    EXPECT_EQ(nullptr, scene.Find("Inert"));
}

// Seen by this test only: the error lines are once per type for the whole process.
class Unseen : public Counter {};

TEST_F(RefTest, ADeadRefIsReportedOncePerType) {
    GameObject* go = GameObject::Create("Gone");
    Ref<Unseen> gone = go->AddComponent<Unseen>()->AsRef<Unseen>();
    DestroyImmediate(go);
    // Drops whatever was logged so far, so the list compared below comes from the three OrStandIn
    // calls alone.
    errors.clear();
    for (int i = 0; i < 3; ++i)
        (void)gone.OrStandIn();
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Ref<Unseen>: its target is gone; the call goes to an inert stand-in"}));
}

TEST_F(RefTest, ALiveRefAnswersItsTarget) {
    Counter* counter = GameObject::Create("Here")->AddComponent<Counter>();
    Ref<Counter> ref = counter->AsRef<Counter>();
    EXPECT_EQ(counter, ref.OrStandIn());
    // Awake ran inside AddComponent; no frame has passed, so Update has added nothing.
    EXPECT_EQ(1, ref->awakes);
    EXPECT_TRUE(errors.empty());
}

// Outside any scene: the stand-in scene is not current, runs nothing and holds nothing of the game.
TEST(SceneStandInDeathTest, NoCurrentSceneAssertsInDebugAndAnswersAnInertSceneInRelease) {
    ASSERT_FALSE(Scene::HasCurrent());
    Debug::SetStderrEnabled(false);
    EXPECT_DEBUG_DEATH((void)Scene::Current(), "no scene is current");
    Scene& inert = Scene::CurrentOrStandIn();
    // Asking twice gives the same scene, and asking does not make it current.
    EXPECT_EQ(&inert, &Scene::CurrentOrStandIn());
    EXPECT_FALSE(Scene::HasCurrent());
    EXPECT_EQ(nullptr, inert.Find("Inert"));
    Scene real;
    EXPECT_EQ(&real, &Scene::Current());
    Debug::SetStderrEnabled(true);
}

} // namespace
