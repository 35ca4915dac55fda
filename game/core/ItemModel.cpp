/*
 * Turns an item definition into sprites: picture, tint and placement go on this object, and each
 * attachment becomes a child with an ItemModel of its own. SetInfoItem drives both steps. A child
 * is set up by the same call with the attachment flag, which keeps it from placing itself or
 * building children in turn, so attachments go one level deep. The owner then places the child.
 */
#include "game/core/ItemModel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/ColorPicker.h"
#include "game/core/ItemPictures.h"

namespace Vestiary {

namespace {

// These owners draw a piece in its own colours where the others would take the skin colour, and draw
// nothing after it.
bool StopsAtAttachment(std::int32_t itemID, std::size_t index) {
    // The index counts from 0: with ItemID 8, pieces 0 and 1 take the skin colour, piece 2 keeps
    // its own, and no piece is made from 3 on.
    return (itemID == 16 && index == 0) || (itemID == 8 && index == 2) || (itemID == 5 && index == 1);
}

engine::Color CurrentSkin() {
    ColorPicker* picker = ColorPicker::Instance();
    return picker ? picker->ColorSkin() : engine::Color::Clear();
}

} // namespace

void ItemModel::Awake() {
    // GetColor and GetSprite only read the stored reference and never look it up, so they depend
    // on this or an earlier call to Image().
    Image();
}

engine::SpriteRenderer* ItemModel::Image() {
    // Looked up when first needed as well: a template may call in before Awake has run.
    if (!_image) {
        if (auto* renderer = GetGameObject().GetComponent<engine::SpriteRenderer>())
            _image = renderer->AsRef<engine::SpriteRenderer>();
    }
    return _image.Get();
}

std::vector<ItemModel*> ItemModel::Attachments() const {
    std::vector<ItemModel*> alive;
    for (const auto& piece : _listAttachment)
        if (ItemModel* model = piece.Get()) alive.push_back(model);
    return alive;
}

void ItemModel::SetInfoItem(const ItemSO* data, bool isAttachment) {
    _itemData = data;
    _isAttachement = isAttachment;
    // Comes before the attachments are built, because turning this object afterwards would turn
    // the children away from the rotation they were given.
    UpdateVisual();
    if (!isAttachment) CheckAttachment();
}

void ItemModel::UpdateVisual() {
    // RenderItem and FillColor use _itemData unchecked and rely on this test.
    if (!_itemData) return;
    RenderItem();
    FillColor();
    if (_isAttachement) return;
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(_itemData->Scale());
    transform.SetLocalPosition(_itemData->Position());
    transform.SetEulerAngles(_itemData->Rotation());
}

void ItemModel::RenderItem() {
    if (_itemData->RenderType() != RENDER_TYPE::SPRITE) return;
    if (_itemData->IsNone()) {
        // No method here turns the object back on; that is left to the caller.
        GetGameObject().SetActive(false);
        return;
    }
    if (engine::SpriteRenderer* image = Image()) {
        image->SetSprite(LoadItemPicture(_itemData->MainTexture().front()));
        image->SetSortingOrder(_itemData->SortingOrder());
    }
}

void ItemModel::FillColor() {
    SetColor(_itemData->ItemColor());
}

void ItemModel::HandleExtraData() {
    engine::Debug::Log("Handle Extra Data " + (_itemData ? _itemData->ExtraData() : std::string()));
}

void ItemModel::CheckAttachment() {
    // Done before the null test, so a model given no item still loses its old pieces, while its
    // own sprite stays as it was.
    if (GetTransform().ChildCount() > 0) ClearAllAttachment();
    if (!_itemData) return;
    const auto& attachments = _itemData->Attachment();
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        const AttachmentInfo& a = attachments[i];
        // An unresolved reference (reported when the data was loaded) draws nothing, but it still ends
        // the walk where a piece there would have.
        if (!a.ItemData) {
            if (StopsAtAttachment(_itemData->ItemID(), i)) break;
            continue;
        }
        engine::GameObject* piece = engine::GameObject::Create(a.ItemData->Name());
        piece->AddComponent<engine::SpriteRenderer>();
        ItemModel* model = piece->AddComponent<ItemModel>();
        piece->GetTransform().SetParent(&GetTransform(), true);
        model->SetInfoItem(a.ItemData, true);
        piece->SetLayer(engine::LayerFromName(LAYER_NAME));
        _listAttachment.push_back(model->AsRef<ItemModel>());
        // Position and scale are relative to the parent, so they are set once the piece hangs
        // under it.
        engine::Transform& transform = piece->GetTransform();
        transform.SetLocalPosition(a.Position);
        transform.SetLocalScale(a.Scale);
        transform.SetEulerAngles(a.Rotation);
        // SetInfoItem has already given the piece its item's own tint; leaving before the next
        // line is what preserves it.
        if (StopsAtAttachment(_itemData->ItemID(), i)) break;
        model->SetColor(CurrentSkin());
    }
}

void ItemModel::ClearAllAttachment() {
    _listAttachment.clear();
    // A snapshot: destroying a child takes it out of the list being walked.
    std::vector<engine::Transform*> children = GetTransform().Children();
    // Destroyed at once because CheckAttachment adds the new pieces straight afterwards, and old
    // and new must not hang here together.
    for (engine::Transform* child : children)
        engine::DestroyImmediate(&child->GetGameObject());
}

void ItemModel::SetColor(engine::Color color) {
    if (engine::SpriteRenderer* image = Image()) image->SetColor(color);
}

engine::Color ItemModel::GetColor() const {
    const engine::SpriteRenderer* image = _image.Get();
    return image ? image->GetColor() : engine::Color::White();
}

engine::SpritePtr ItemModel::GetSprite() const {
    engine::SpriteRenderer* image = _image.Get();
    return image ? image->GetSprite() : nullptr;
}

} // namespace Vestiary
