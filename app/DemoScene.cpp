/*
 * Builds a small scene in code: draggable and fixed sprites seen by a camera, and a canvas with a
 * button, a scrolling list and a text field. The button, the list rows and the name field all
 * write to one label, which BuildCanvas creates first and hands to the other builders. Sprites and
 * canvas elements are both placed by pixel positions on the same 720 x 1280 reference screen,
 * which is how the sprites come to sit in the strip above the title.
 */
#include "app/DemoScene.h"

#include <string>

#include "app/DemoPictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/IPointerHandler.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;
using DemoPictures::Shape;

namespace {

constexpr int ROW_COUNT = 20;
// The camera shows 12.8 world units top to bottom: 100 pixels a unit on the reference 720 x 1280 screen.
constexpr float CAMERA_HALF_HEIGHT = 6.4f;
// Sizes the sprites and converts screen positions alike, and CAMERA_HALF_HEIGHT is worked out from
// it (1280 / 100 / 2 = 6.4), so the two constants must change together.
constexpr float SPRITE_PIXELS_PER_UNIT = 100;
const Color INK{0.18f, 0.16f, 0.25f};

// Follows the pointer while pressed, keeping the point where it was grabbed under the finger.
class DemoDrag : public Component, public IPointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override {
        // The offset from the pointer to the object's position. With the object at x 2.4 and the
        // press at 2.6 it is -0.2, so a drag to 3.0 puts the object at 2.8 rather than making it
        // jump to the pointer.
        _grab = GetTransform().Position() - event.worldPosition;
    }
    void OnDrag(const PointerEvent& event) override {
        Vector3 p = event.worldPosition + _grab;
        // Only x and y follow the pointer; z is kept, so dragging does not change the object's
        // depth.
        GetTransform().SetPosition({p.x, p.y, GetTransform().Position().z});
    }
    void OnPointerUp(const PointerEvent&) override {}

private:
    Vector3 _grab;
};

// A screen pixel (top-left origin) on the reference screen as a world point of the demo camera.
Vector3 World(float screenX, float screenY) {
    // The screen centre (360, 640) maps to the world origin, and y is flipped because it grows
    // downward on the screen. World(600, 140) gives (2.4, 5, 0).
    return {(screenX - 360) / SPRITE_PIXELS_PER_UNIT, (640 - screenY) / SPRITE_PIXELS_PER_UNIT, 0};
}

GameObject* AddSprite(const char* name, Transform* parent, Shape shape, Color color, Vector3 at,
                      int order = 0) {
    GameObject* object = GameObject::Create(name, parent);
    object->GetTransform().SetPosition(at);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    // 120 pixels at 100 a unit make a picture 1.2 units across, or 120 pixels on the reference
    // screen.
    renderer->SetSprite(DemoPictures::Make(shape, 120, color, SPRITE_PIXELS_PER_UNIT));
    renderer->SetSortingOrder(order);
    return object;
}

// A UI element hanging from the top edge of its parent, centred across: top and size in canvas units.
RectTransform* Element(const char* name, Transform* parent, float top, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    // Anchored y grows upward, so a distance down from the top is negated: the title's 270 becomes
    // -270.
    rect->SetAnchoredPosition({0, -top});
    rect->SetSizeDelta(size);
    return rect;
}

Text* AddText(GameObject& object, std::string text, int fontSize, Color color) {
    auto* label = object.AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    return label;
}

// A label filling its parent: a button's caption, a row's text.
void AddCaption(Transform* parent, std::string text, int fontSize, Color color) {
    GameObject* object = GameObject::Create("Text", parent);
    object->AddComponent<RectTransform>()->Stretch();
    // The caption covers its whole parent, so it must not catch the pointer itself, or taps would
    // land on the text instead of the button beneath.
    AddText(*object, std::move(text), fontSize, color)->SetRaycastTarget(false);
}

void BuildWorld() {
    GameObject* camera = GameObject::Create("Main Camera");
    // Set back from the z = 0 plane on which World places the sprites.
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* view = camera->AddComponent<Camera>();
    view->SetMain(true);
    view->SetOrthographicSize(CAMERA_HALF_HEIGHT);
    view->SetBackground(Color{0.93f, 0.91f, 0.97f});

    GameObject* sprites = GameObject::Create("Sprites");
    AddSprite("Disc", &sprites->GetTransform(), Shape::Disc, {0.91f, 0.33f, 0.38f}, World(100, 140));
    AddSprite("Square", &sprites->GetTransform(), Shape::Square, {0.25f, 0.55f, 0.9f}, World(250, 140));
    AddSprite("Triangle", &sprites->GetTransform(), Shape::Triangle, {0.3f, 0.75f, 0.45f}, World(400, 140));

    // Created without a parent, unlike the three fixed shapes, and the only sprite given a
    // collider and a drag handler.
    GameObject* draggable =
        AddSprite("Draggable", nullptr, Shape::Star, {0.98f, 0.78f, 0.2f}, World(600, 140), 1);
    draggable->AddComponent<PolygonCollider2D>();
    draggable->AddComponent<DemoDrag>();
}

// Three nested rectangles make the list: List is the frame with the scroll logic, Viewport fills
// it, and Content holds the rows and is taller than the viewport. With 20 rows of 56, 19 gaps of 6
// and 16 of padding, the content comes to 1250 units against 520 visible.
void BuildList(Transform* canvas, Text* label) {
    RectTransform* list = Element("List", canvas, 660, {600, 520});
    list->GetGameObject().AddComponent<Image>()->SetColor({1, 1, 1, 0.85f});
    auto* scroll = list->GetGameObject().AddComponent<ScrollRect>();

    GameObject* viewport = GameObject::Create("Viewport", &list->GetTransform());
    auto* viewportRect = viewport->AddComponent<RectTransform>();
    viewportRect->Stretch();

    GameObject* content = GameObject::Create("Content", &viewport->GetTransform());
    auto* contentRect = content->AddComponent<RectTransform>();
    // Anchored along the viewport's top edge with the pivot at the top, so the width follows the
    // viewport and added height extends downward.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(6);
    column->SetPadding({8, 8, 8, 8});
    column->SetChildAlignment(TextAnchor::UpperCenter);
    // The width is left to the anchors; only the height is fitted to the rows.
    content->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                       ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(viewportRect);
    scroll->SetContent(contentRect);

    for (int i = 0; i < ROW_COUNT; ++i) {
        std::string name = "Row" + std::to_string(i);
        // The top of 0 is a placeholder, since the layout group positions the rows. The width of
        // 584 is the list's 600 less 8 of padding on each side.
        RectTransform* row = Element(name.c_str(), &content->GetTransform(), 0, {584, 56});
        row->GetGameObject().AddComponent<Image>()->SetColor(i % 2 ? Color{0.85f, 0.82f, 0.95f}
                                                                   : Color{0.78f, 0.74f, 0.92f});
        Ref<Text> target = label->AsRef<Text>();
        // The row number is captured by value because the loop variable is gone by the time of a
        // tap. The label is looked up at that moment, and the tap does nothing if it no longer
        // exists.
        row->GetGameObject().AddComponent<Button>()->onClick.AddListener([target, i] {
            if (Text* text = target.Get()) text->SetText("Row " + std::to_string(i) + " tapped");
        });
        AddCaption(&row->GetTransform(), "Строка " + std::to_string(i), 26, INK);
    }
}

// A one-line field for typed text; ending the edit (Enter) greets the name on the label.
void BuildNameField(Transform* canvas, Text* label) {
    RectTransform* field = Element("NameField", canvas, 1196, {440, 64});
    field->GetGameObject().AddComponent<Image>()->SetColor(Color::White());
    auto* input = field->GetGameObject().AddComponent<InputField>();
    input->SetCharacterLimit(16);

    // The placeholder and the typed text fill the same area, and neither catches the pointer, so a
    // tap reaches the field itself.
    GameObject* placeholder = GameObject::Create("Placeholder", &field->GetTransform());
    placeholder->AddComponent<RectTransform>()->Stretch();
    AddText(*placeholder, "Имя…", 28, {0.55f, 0.53f, 0.6f})->SetRaycastTarget(false);
    GameObject* typed = GameObject::Create("Text", &field->GetTransform());
    typed->AddComponent<RectTransform>()->Stretch();
    Text* typedText = AddText(*typed, "", 28, INK);
    typedText->SetRaycastTarget(false);
    input->SetTextComponent(typedText);
    input->SetPlaceholder(placeholder);

    Ref<Text> target = label->AsRef<Text>();
    input->onEndEdit.AddListener([target](const std::string& name) {
        if (Text* text = target.Get()) text->SetText("Hello, " + name);
    });
}

// Tops are fixed numbers, not a layout: title 270 to 330, picture 345 to 485, label 495 to 545,
// button 560 to 640, list 660 to 1180, name field 1196 to 1260. Making one taller means moving
// those below it.
void BuildCanvas() {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    Transform* canvas = &canvasObject->GetTransform();

    AddText(Element("Title", canvas, 270, {680, 60})->GetGameObject(), "Привет! Это демонстрация движка", 34,
            INK);

    RectTransform* picture = Element("Picture", canvas, 345, {140, 140});
    auto* image = picture->GetGameObject().AddComponent<Image>();
    image->SetSprite(DemoPictures::Make(Shape::Star, 140, {0.62f, 0.36f, 0.86f}));
    image->SetPreserveAspect(true);

    Text* label = AddText(Element("Label", canvas, 495, {680, 50})->GetGameObject(), "Taps: 0", 30, INK);

    RectTransform* button = Element("DemoButton", canvas, 560, {300, 80});
    button->GetGameObject().AddComponent<Image>()->SetColor({0.33f, 0.42f, 0.86f});
    Ref<Text> target = label->AsRef<Text>();
    // The count lives on the heap because it must outlast this function, and copies of the
    // listener share it. It does not depend on the label's text, so after a row or a name has
    // replaced that text the next press still shows the right total.
    auto taps = std::make_shared<int>(0);
    button->GetGameObject().AddComponent<Button>()->onClick.AddListener([target, taps] {
        if (Text* text = target.Get()) text->SetText("Taps: " + std::to_string(++*taps));
    });
    AddCaption(&button->GetTransform(), "Нажми меня", 30, Color::White());

    BuildList(canvas, label);
    BuildNameField(canvas, label);
}

} // namespace

void BuildDemoScene() {
    // A named local, so the hold covers both builders and ends only when the whole scene is in
    // place.
    Scene::LifecycleHold hold(Scene::Current());
    BuildWorld();
    BuildCanvas();
}
