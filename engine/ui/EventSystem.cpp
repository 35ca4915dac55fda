/*
 * Routes pointer, text and key events to UI handlers, or to the 2D physics when a press begins off
 * the UI. A press picks its handlers once, by a ray cast through the canvases and a walk up the
 * parents. Later moves and the release go to those same handlers, wherever the pointer is by then.
 * The press in progress and the focused field are shared state that a handler may change while it
 * runs, so handlers are looked up again through their handles before they are called.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITree.h"

namespace engine {

namespace {

// The press in progress. Handlers are held as handles: a handler may destroy itself or its screen.
struct Press {
    bool down = false;
    // Settled at the press and kept to the release, so a drag that began off the UI stays with the
    // physics even when it crosses a button.
    bool onUI = false;
    bool dragging = false;
    // Stays true once set: moving back to the press position does not bring the click back.
    bool movedBeyondThreshold = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
    // Found separately, so one press can give its click to a component and its drag to another one
    // further up.
    Ref<Component> downHandler, upHandler, clickHandler, dragHandler;
};

Press g_press;
Ref<InputField> g_focused;

[[maybe_unused]] const bool g_resetRegistered =
    ProcessState::Register(ResetStage::EventSystem, &EventSystem::Reset);

template <class I> bool Accepts(const I&) {
    return true;
}
// Preferred over the template for drag handlers, so one that does not want the drag is passed over
// and the search goes on upward.
bool Accepts(const IDragHandler& handler) {
    return handler.WantsDrag();
}

// The nearest active, enabled component handling I, from object up to its root canvas.
template <class I> Component* FindHandler(GameObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        GameObject& go = t->GetGameObject();
        for (const auto& component : go.Components()) {
            if (component->IsDestroyed() || !component->IsActiveAndEnabled()) continue;
            if (auto* handler = ComponentCast<I>(component.get()); handler && Accepts(*handler))
                return component.get();
        }
        // Tested after the components, so handlers on the root canvas itself still count.
        if (auto* canvas = go.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) break;
    }
    return nullptr;
}

Ref<Component> RefTo(Component* component) {
    return component ? component->AsRef() : Ref<Component>();
}

template <class I> I* As(const Ref<Component>& handler) {
    return ComponentCast<I>(handler.Get());
}

UIPointerEvent EventAt(Vector2 position, Vector2 delta = {0, 0}) {
    return {position, g_press.pressPosition, delta};
}

// A scroll view's viewport, which takes the pointer whether or not it draws anything.
bool IsScrollViewport(const UINode& node) {
    auto* rect = node.object->GetComponent<RectTransform>();
    if (!rect) return false;
    for (ScrollRect* scroll : {node.object->GetComponent<ScrollRect>(), node.scrollRect})
        if (scroll && scroll->IsActiveAndEnabled() && scroll->WantsDrag() && scroll->Viewport() == rect)
            return true;
    return false;
}

void Release(Vector2 position);

void Move(Vector2 position) {
    if (!g_press.down) return;
    Vector2 delta = position - g_press.lastPosition;
    g_press.lastPosition = position;
    if (!g_press.onUI) {
        Physics2D::DeliverDrag(position);
        return;
    }
    // Measured from the press and not from the last move, so many small moves add up. A distance
    // exactly at the threshold still allows a click.
    if ((position - g_press.pressPosition).Magnitude() > EventSystem::DRAG_THRESHOLD)
        g_press.movedBeyondThreshold = true;
    auto* drag = As<IDragHandler>(g_press.dragHandler);
    if (!drag) return;
    UIPointerEvent event = EventAt(position, delta);
    // A handler without a threshold starts dragging at the first move, and the press can still end
    // in a click if it stays close.
    if (!g_press.dragging && (g_press.movedBeyondThreshold || !drag->UsesDragThreshold())) {
        g_press.dragging = true;
        drag->OnBeginDrag(event);
    }
    // The handle is read again because OnBeginDrag may have destroyed the handler. The move that
    // starts a drag also delivers its first OnDrag.
    if (g_press.dragging && (drag = As<IDragHandler>(g_press.dragHandler))) drag->OnDrag(event);
}

void BeginPress(Vector2 position) {
    if (g_press.down) Release(g_press.lastPosition); // the release of the last press never came
    // Cast after the old press is released, since the handlers run by that release may change what
    // is on the screen.
    GameObject* hit = EventSystem::RaycastUI(position);
    g_press = Press{};
    g_press.down = true;
    g_press.pressPosition = g_press.lastPosition = position;
    if (hit) {
        g_press.onUI = true;
        g_press.downHandler = RefTo(FindHandler<IPointerDownHandler>(hit));
        g_press.upHandler = RefTo(FindHandler<IPointerUpHandler>(hit));
        g_press.clickHandler = RefTo(FindHandler<IPointerClickHandler>(hit));
        g_press.dragHandler = RefTo(FindHandler<IDragHandler>(hit));
    }
    InputField* focused = EventSystem::FocusedField();
    // Focus is dropped before OnPointerDown runs, so a handler that sets a new focus there keeps
    // it.
    if (focused && g_press.downHandler.Get() != focused) EventSystem::SetFocus(nullptr);
    if (!hit) {
        Physics2D::DeliverPress(position);
        return;
    }
    if (auto* down = As<IPointerDownHandler>(g_press.downHandler)) down->OnPointerDown(EventAt(position));
}

void Release(Vector2 position) {
    if (!g_press.down) return;
    // A release away from the last known position counts as a move first, so a jump past the
    // threshold cancels the click even if no move event came.
    if (position != g_press.lastPosition) Move(position);
    // Copied and cleared before the handlers below run, so one that asks about the press finds
    // none in progress.
    Press press = g_press;
    g_press = Press{};
    if (!press.onUI) {
        Physics2D::DeliverRelease(position);
        return;
    }
    // Built directly because EventAt reads g_press, which is already cleared.
    UIPointerEvent event{position, press.pressPosition, {0, 0}};
    if (auto* up = As<IPointerUpHandler>(press.upHandler)) up->OnPointerUp(event);
    if (press.dragging)
        if (auto* drag = As<IDragHandler>(press.dragHandler)) drag->OnEndDrag(event);
    if (press.movedBeyondThreshold || !press.clickHandler) return;
    // Cast again because the pointer may have left the handler, or the calls above may have
    // changed the screen. A click needs the same handler at both ends of the press.
    Component* clickHere = FindHandler<IPointerClickHandler>(EventSystem::RaycastUI(position));
    if (clickHere && clickHere == press.clickHandler.Get())
        if (auto* click = As<IPointerClickHandler>(press.clickHandler)) click->OnPointerClick(event);
}

} // namespace

void EventSystem::ProcessEvents(const std::vector<InputEvent>& events) {
    if (events.empty()) return;
    // The hit tests below compare against screen rectangles, so the layout is brought up to date
    // first.
    LayoutRebuilder::RebuildAll();
    for (const InputEvent& event : events) {
        switch (event.type) {
        case InputEventType::PointerDown:
            BeginPress(event.position);
            break;
        case InputEventType::PointerMove:
            Move(event.position);
            break;
        case InputEventType::PointerUp:
            Release(event.position);
            break;
        case InputEventType::Text:
            if (InputField* field = FocusedField()) field->AppendText(event.text);
            break;
        case InputEventType::Key:
            if (InputField* field = FocusedField()) {
                if (event.key == Key::Backspace) field->Backspace();
                if (event.key == Key::Enter) SetFocus(nullptr);
            }
            break;
        default:
            break;
        }
    }
}

GameObject* EventSystem::RaycastUI(Vector2 point) {
    std::vector<Canvas*> canvases = UITree::RootCanvases();
    // Canvases are asked from last to first and the first hit ends the search. Within one canvas
    // the walk runs to its end and the last match wins.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* top = nullptr;
        UITree::Walk(**it, nullptr, [&](const UINode& node) {
            if (!node.blocksRaycasts || !node.screenRect.Contains(point)) return;
            if (node.clip && !node.clip->Contains(point)) return;
            auto* graphic = node.object->GetComponent<Graphic>();
            if ((graphic && graphic->Enabled() && graphic->RaycastTarget()) || IsScrollViewport(node))
                top = node.object; // later draws on top
        });
        if (top) return top;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI() {
    return IsPointerOverUI(Input::PointerPosition());
}

InputField* EventSystem::FocusedField() {
    return g_focused.Get();
}

void EventSystem::SetFocus(InputField* field) {
    InputField* old = g_focused.Get();
    if (old == field) return;
    // Stored before the callbacks, so a FocusChanged that asks for the focused field gets the new
    // one.
    g_focused = field ? field->AsRef<InputField>() : Ref<InputField>();
    if (old) old->FocusChanged(false);
    if (field) field->FocusChanged(true);
}

bool EventSystem::IsPressOnUI() {
    return g_press.down && g_press.onUI;
}

// Drops the press and the focus without telling the handlers or the field.
void EventSystem::Reset() {
    g_press = Press{};
    g_focused.Reset();
}

} // namespace engine
