/*
 * Moves, stores and deletes one placed object in answer to pointer events. OnPointerDown decides
 * whether a gesture counts and sets checkDrag, which OnDrag and OnPointerUp test before doing
 * anything. The release then leads either to EditItem, which writes the whole record from the
 * fields SetData filled, or to DeleteFromHome, which also updates the counts and lists that Home
 * uses.
 */
#include "game/home/DragAndDrop.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "game/home/Home.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/GameDataManager.h"
#include "platform/storage/Prefs.h"

void DragAndDrop::Start() {
    if (engine::Camera* main = engine::Camera::Main()) cam = main->AsRef<engine::Camera>();
}

void DragAndDrop::OnApplicationPause(bool paused) {
    const engine::InputField* field = _inputField.Get();
    // Saving is tied to the focused field, so pausing writes nothing for objects that are not
    // being typed into.
    if (paused && field && field->IsFocused()) EditItem();
}

engine::Camera* DragAndDrop::ViewCamera() const {
    engine::Camera* camera = cam.Get();
    return camera ? camera : engine::Camera::Main();
}

void DragAndDrop::SetData(float posZ, int id, engine::SpritePtr sprite, const std::string& path,
                          int indexInPreview, int catalogId, const std::string& text, bool isDoll,
                          int idDoll) {
    _id = id;
    if (engine::SpriteRenderer* renderer = _spriteRenderer.Get()) {
        renderer->SetSprite(std::move(sprite));
        renderer->SetSortingOrder(id);
    }
    _path = path;
    _text = text;
    _catalogId = catalogId;
    _indexOfItemInList = indexInPreview;
    _isDoll = isDoll;
    _idDoll = idDoll;

    // The collider is made anew after the sprite is set, because its shape comes from the picture;
    // the old one goes first so that two shapes do not answer the same press.
    if (auto* old = GetGameObject().GetComponent<engine::PolygonCollider2D>()) engine::Destroy(old);
    _posZ = posZ;
    GetGameObject().AddComponent<engine::PolygonCollider2D>();

    // Doll copies are set up with catalog 0 and stop here, leaving the text field and canvas
    // untouched.
    if (catalogId == 0) return;
    if (engine::InputField* field = _inputField.Get()) field->SetTextWithoutNotify(text);
    engine::Canvas* canvas = _canvas.Get();
    if (!canvas) return;
    const bool chatBox = catalogId == CHAT_BOX_CATALOG;
    canvas->GetGameObject().SetActive(chatBox);
    if (chatBox) canvas->SetSortingOrder(id);
}

engine::SpritePtr DragAndDrop::GetSprite() const {
    const engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    return renderer ? renderer->GetSprite() : nullptr;
}

void DragAndDrop::UpdateImage(engine::SpritePtr sprite) {
    if (engine::SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->SetSprite(std::move(sprite));
}

void DragAndDrop::EditItem() {
    engine::Canvas* canvas = _canvas.Get();
    // The field is read only while the canvas is showing; otherwise the text given to SetData is
    // written back unchanged.
    if (canvas && canvas->GetGameObject().ActiveInHierarchy()) {
        if (engine::InputField* field = _inputField.Get()) _text = field->GetText();
    }
    const engine::Vector3 local = GetTransform().LocalPosition();
    ItemDataInHome record{.Id = _id,
                          .PathImage = _path,
                          .Position = {local.x, local.y, _posZ},
                          .Text = _text,
                          .IndexInList = _indexOfItemInList,
                          .CatalogID = _catalogId,
                          .IdDoll = _idDoll};
    // A failed write is logged by the store; the object keeps its place for this run.
    if (GameDataManager* data = GameDataManager::Instance())
        static_cast<void>(data->EditPositionItem(record));
}

bool DragAndDrop::IsOverUI() {
    return engine::EventSystem::IsPointerOverUI();
}

void DragAndDrop::OnPointerDown(const engine::PointerEvent& event) {
    engine::Camera* camera = ViewCamera();
    if (IsOverUI() || !camera) {
        checkDrag = false;
        return;
    }
    checkDrag = true;
    platform::Prefs::SetInt(GameConst::ITEM_DATA_CURRENT_EDIT, _id);
    const engine::Vector3 at = camera->WorldToScreenPoint(GetTransform().Position());
    // Example: a press at (500, 800) on an object at (460, 770) stores (40, 30); a drag to (600,
    // 900) then places the object at (560, 870), still under the same point of the finger.
    _mousePosition = {event.screenPosition.x - at.x, event.screenPosition.y - at.y, 0};
    if (Home* home = Home::Instance()) home->DisplayDelete(true);
}

void DragAndDrop::OnDrag(const engine::PointerEvent& event) {
    engine::Camera* camera = ViewCamera();
    if (!checkDrag || !camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(
        {event.screenPosition.x - _mousePosition.x, event.screenPosition.y - _mousePosition.y, 0});
    // The converted z is dropped for _posZ, so dragging never changes the object's depth.
    GetTransform().SetPosition({world.x, world.y, _posZ});
}

void DragAndDrop::OnPointerUp(const engine::PointerEvent& event) {
    if (!checkDrag) return;
    checkDrag = false;
    if (Home* home = Home::Instance()) home->DisplayDelete(false);
    // The pointer's y is measured from the top. On a screen 1920 high, a release at y 1700 is 220
    // from the bottom and deletes; at y 1620 it is exactly 300 and saves.
    const float fromBottom =
        static_cast<float>(engine::RenderDevice::ScreenHeight()) - event.screenPosition.y;
    if (fromBottom < DELETE_HEIGHT)
        DeleteFromHome();
    else
        EditItem();
}

void DragAndDrop::DeleteFromHome() {
    Home* home = Home::Instance();
    if (_isDoll) {
        // Dolls and decorations have separate limits: a doll lowers its stored count directly,
        // while a decoration goes through Home, which keeps that count in a field as well.
        const int dolls = platform::Prefs::GetInt(GameConst::INDEX_DOLL_IN_HOME) - 1;
        platform::Prefs::SetInt(GameConst::INDEX_DOLL_IN_HOME, dolls);
        engine::Debug::Log("current Doll" + std::to_string(dolls));
    } else if (home) {
        home->SetDataDeleteItem();
    }
    if (home) {
        std::erase_if(home->ListItemCreatedInHome,
                      [this](const engine::Ref<DragAndDrop>& placed) { return placed.Get() == this; });
    }
    // A failed write is logged by the store; the object goes from this run either way.
    if (GameDataManager* data = GameDataManager::Instance()) static_cast<void>(data->DeleteItemCreated(_id));
    // Comes last, since the steps above still use this object's id and its entry in Home's list.
    engine::Destroy(&GetGameObject());
}
