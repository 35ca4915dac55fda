#include "game/home/DragAndDrop.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "game/persistence/GameDataManager.h"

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

    if (auto* old = GetGameObject().GetComponent<engine::PolygonCollider2D>()) engine::Destroy(old);
    _posZ = posZ;
    GetGameObject().AddComponent<engine::PolygonCollider2D>();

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
