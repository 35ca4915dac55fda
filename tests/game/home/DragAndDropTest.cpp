// Placed objects under the pointer, through the real input path (the UI first, then the colliders) on a
// 720 x 1280 screen: the grab offset, the delete bar, a drop near the bottom edge, a press over the
// interface, and the chat box's text field.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "HomeScreenFixture.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UISystem.h"
#include "game/sdk/MediationManager.h"

namespace {

using engine::InputEvent;
using engine::Vector2;
using platform::Prefs;

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;

class DragAndDropTest : public hometest::HomeScreenTest {
protected:
    void SetUp() override {
        device = engine::RenderDevice::CreateHeadless(WIDTH, HEIGHT);
        HomeScreenTest::SetUp();
    }
    void TearDown() override {
        engine::UISystem::Uninstall(scene->Loop());
        HomeScreenTest::TearDown();
        device.reset();
    }
    void BeforeBuild() override {
        engine::UISystem::Install(scene->Loop());
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->SetMain(true);
    }

    DragAndDrop* PlaceSticker() {
        SelectTab(hometest::STICKERS_TAB);
        PictureTile(0)->OnClickItem();
        Frames(1); // its first frame takes the camera
        return Placed(Records().back().Id);
    }
    static Vector2 OnScreen(const DragAndDrop* placed) {
        const engine::Vector3 at =
            engine::Camera::Main()->WorldToScreenPoint(placed->GetTransform().Position());
        return {at.x, at.y};
    }
    // One pointer step a frame, as the driver's press, move and release commands do.
    void Pointer(InputEvent event) {
        engine::Input::Push(std::move(event));
        Frames(1);
    }
    void Drag(Vector2 from, Vector2 to) {
        Pointer(InputEvent::PointerDown(from));
        Pointer(InputEvent::PointerMove((from + to) * 0.5f));
        Pointer(InputEvent::PointerMove(to));
        Pointer(InputEvent::PointerUp(to));
    }
    static const ItemDataInHome* RecordOf(int id) {
        for (const ItemDataInHome& record : GameDataManager::Instance()->itemsDataInHome)
            if (record.Id == id) return &record;
        return nullptr;
    }

    std::unique_ptr<engine::RenderDevice> device;
};

// Pressed 40 pixels right of its centre and dragged, a sticker keeps its centre 40 pixels left of the
// finger; the delete bar shows from the press to the release, which stores the new place.
TEST_F(DragAndDropTest, TheGrabPointStaysUnderTheFinger) {
    DragAndDrop* sticker = PlaceSticker();
    ASSERT_NE(sticker, nullptr);
    const Vector2 centre = OnScreen(sticker);
    const Vector2 grab = centre + Vector2{40, 0};
    ASSERT_EQ(engine::Physics2D::ColliderAtScreenPoint(grab),
              sticker->GetGameObject().GetComponent<engine::PolygonCollider2D>());
    const float depth = sticker->GetTransform().LocalPosition().z;

    Pointer(InputEvent::PointerDown(grab));
    EXPECT_TRUE(deleteBarShown);
    EXPECT_EQ(Prefs::GetInt(GameConst::ITEM_DATA_CURRENT_EDIT), sticker->Id());
    for (const Vector2 finger : {Vector2{300, 500}, Vector2{150, 300}}) {
        Pointer(InputEvent::PointerMove(finger));
        EXPECT_NEAR(OnScreen(sticker).x, finger.x - 40, 0.01f);
        EXPECT_NEAR(OnScreen(sticker).y, finger.y, 0.01f);
        EXPECT_EQ(sticker->GetTransform().LocalPosition().z, depth) << "the depth is kept";
    }
    EXPECT_EQ(RecordOf(sticker->Id())->Position.x, Records().back().Position.x)
        << "stored only at the release";
    Pointer(InputEvent::PointerUp({150, 300}));
    EXPECT_FALSE(deleteBarShown);
    const engine::Vector3 local = sticker->GetTransform().LocalPosition();
    ASSERT_NE(RecordOf(sticker->Id()), nullptr);
    EXPECT_EQ(RecordOf(sticker->Id())->Position, (engine::Vector3{local.x, local.y, depth}));

    // A tap without moving rewrites the same place.
    Drag(OnScreen(sticker), OnScreen(sticker));
    EXPECT_NEAR(RecordOf(sticker->Id())->Position.x, local.x, 1e-4f);
    EXPECT_NEAR(RecordOf(sticker->Id())->Position.y, local.y, 1e-4f);
}

// A finger lifted 299 pixels above the bottom edge deletes; at 300 it keeps the object. A deleted
// decoration frees its place among the 18; a deleted doll its place among the 3.
TEST_F(DragAndDropTest, ADropNearTheBottomEdgeDeletes) {
    struct Case {
        bool doll;
        float fromBottom;
        bool deleted;
    };
    for (const Case c :
         {Case{false, 299, true}, Case{false, 300, false}, Case{true, 299, true}, Case{true, 300, false}}) {
        SCOPED_TRACE(std::string(c.doll ? "doll " : "sticker ") + std::to_string(c.fromBottom));
        home->OnClickDelete();
        Frames(1);
        DragAndDrop* placed = nullptr;
        const int doll = c.doll ? SaveDoll(16) : -1;
        if (c.doll) {
            for (int i = 0; i < Home::Max_Doll; ++i)
                home->CreateModelInHome(doll);
            Frames(1);
            placed = Placed(Records().back().Id);
        } else {
            for (int i = 0; i < Home::Max_Item; ++i)
                placed = PlaceSticker();
        }
        ASSERT_NE(placed, nullptr);
        const int id = placed->Id();
        Drag(OnScreen(placed), {200, HEIGHT - c.fromBottom});
        Frames(1);

        EXPECT_EQ(Placed(id) == nullptr, c.deleted);
        EXPECT_EQ(RecordOf(id) == nullptr, c.deleted);
        EXPECT_FALSE(deleteBarShown);
        const int left = (c.doll ? Home::Max_Doll : Home::Max_Item) - (c.deleted ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt(c.doll ? GameConst::INDEX_DOLL_IN_HOME : GameConst::ItemCreated), left);
        EXPECT_EQ(Records().size(), static_cast<std::size_t>(left));
        if (c.doll) {
            EXPECT_EQ(home->ListItemCreatedInHome.size(), static_cast<std::size_t>(left));
        }

        // One more fits only where one was taken away.
        toasts.clear();
        if (c.doll)
            home->CreateModelInHome(doll);
        else
            PictureTile(0)->OnClickItem();
        EXPECT_EQ(toasts.empty(), c.deleted);
    }
}

// A press where the interface lies over a placed object belongs to the interface: no drag, no bar, no
// record written; and a press that finds the pointer over the interface starts none either.
TEST_F(DragAndDropTest, APressOverTheInterfaceStartsNoDrag) {
    DragAndDrop* sticker = PlaceSticker();
    ASSERT_NE(sticker, nullptr);
    const Vector2 at = OnScreen(sticker);
    const ItemDataInHome before = *RecordOf(sticker->Id());
    engine::GameObject* panel =
        engine::GameObject::Create("Panel", &scene->Find("_canvasInHome")->GetTransform());
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->Stretch();
    panel->AddComponent<engine::Image>();
    Frames(1);
    ASSERT_TRUE(engine::EventSystem::IsPointerOverUI(at));

    Drag(at, at + Vector2{100, 100});
    EXPECT_FALSE(deleteBarShown);
    EXPECT_EQ(OnScreen(sticker).x, at.x);
    EXPECT_EQ(RecordOf(sticker->Id())->Position, before.Position);

    // The collider's own press, with the pointer over the interface.
    engine::Input::Push(InputEvent::PointerMove(at));
    Frames(1);
    sticker->OnPointerDown({at, {}});
    EXPECT_FALSE(sticker->checkDrag);
    EXPECT_FALSE(deleteBarShown);
    sticker->OnDrag({at + Vector2{100, 0}, {}});
    EXPECT_EQ(OnScreen(sticker).x, at.x);
}

// Tapping a chat box's text focuses it (the keyboard will not bring a return advertisement); Russian
// and English are typed, backspace removes a letter, the length stops at the limit; ending the edit, or
// the game being sent away mid-edit, stores the text, which comes back after a restart.
TEST_F(DragAndDropTest, AChatBoxKeepsWhatIsTypedIntoIt) {
    SelectTab(hometest::CHAT_BOXES_TAB);
    PictureTile(0)->OnClickItem();
    Frames(2);
    DragAndDrop* box = Placed(Records().back().Id);
    ASSERT_NE(box, nullptr);
    engine::InputField* field = box->_inputField.Get();
    const std::optional<engine::Rect> shown =
        field->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    ASSERT_TRUE(shown.has_value());
    const Vector2 text{shown->x + shown->width / 2, shown->y + shown->height / 2};
    KelvaneSDK::MediationManager::IsSkipResumeAds = false;
    Pointer(InputEvent::PointerDown(text));
    Pointer(InputEvent::PointerUp(text));
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(KelvaneSDK::MediationManager::IsSkipResumeAds);
    EXPECT_FALSE(deleteBarShown) << "a press on the text starts no drag";

    Pointer(InputEvent::TextInput("Привет, doll!"));
    Pointer(InputEvent::KeyPress(engine::Key::Backspace));
    EXPECT_EQ(field->GetText(), "Привет, doll");
    EXPECT_EQ(RecordOf(box->Id())->Text, "") << "not stored while typing";
    Pointer(InputEvent::KeyPress(engine::Key::Enter));
    EXPECT_EQ(RecordOf(box->Id())->Text, "Привет, doll");

    Pointer(InputEvent::PointerDown(text));
    Pointer(InputEvent::PointerUp(text));
    Pointer(InputEvent::TextInput(std::string(100, 'W')));
    const std::size_t limit = static_cast<std::size_t>(field->CharacterLimit());
    ASSERT_GT(limit, 12u);
    EXPECT_EQ(field->GetText().size(), std::string("Привет, doll").size() + limit - 12);
    Pointer(InputEvent::PointerDown({20, 20})); // a press elsewhere ends the edit too
    Pointer(InputEvent::PointerUp({20, 20}));
    EXPECT_EQ(RecordOf(box->Id())->Text, field->GetText());

    // Typing, then the game sent away (where it may be ended): what is there so far is kept.
    Pointer(InputEvent::PointerDown(text));
    Pointer(InputEvent::PointerUp(text));
    Pointer(InputEvent::KeyPress(engine::Key::Backspace));
    const std::string kept = field->GetText();
    ASSERT_NE(RecordOf(box->Id())->Text, kept);
    scene->SendApplicationPause(true);
    EXPECT_EQ(RecordOf(box->Id())->Text, kept);

    const int id = box->Id();
    Restart();
    ASSERT_NE(Placed(id), nullptr);
    EXPECT_EQ(Placed(id)->_inputField->GetText(), kept);
}

} // namespace
