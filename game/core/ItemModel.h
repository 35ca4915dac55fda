#pragma once
// ItemModel: the drawing object of one worn item on the doll. It sits under a slot transform of the doll,
// draws its item's first picture with one sprite renderer on the same object, and owns one child drawing
// object per attachment of its item (tinted with the current skin colour). It does not own its ItemSO.
//
// Ordering contract of SetInfoItem: UpdateVisual (RenderItem, FillColor, then scale, position and world
// rotation from the item unless this is an attachment), then CheckAttachment unless this is an attachment.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemSO.h"

namespace Vestiary {

class ItemModel : public engine::Component {
public:
    // The name of the drawing layer that doll pieces are put on.
    static constexpr const char* LAYER_NAME = "Model";

    const ItemSO* ItemData() const { return _itemData; }
    bool IsAttachment() const { return _isAttachement; }
    // The attachment objects this one made (in attachment order), those still alive.
    std::vector<ItemModel*> Attachments() const;

    void SetInfoItem(const ItemSO* data, bool isAttachment);
    void UpdateVisual();
    // Rebuilds the attachment children from the item's Attachment array, re-reading the skin colour.
    // The pairs (ItemID, index) (16, 0), (8, 2) and (5, 1) end the walk at that piece, which keeps its own
    // item's tint instead of the skin colour.
    void CheckAttachment();
    // Forgets the attachment list and destroys every child object, listed or not, at once.
    void ClearAllAttachment();
    void SetColor(engine::Color color);
    engine::Color GetColor() const; // the renderer's tint; white without a renderer
    engine::SpritePtr GetSprite() const;

    // Hook for items that carry extra data; nothing calls it yet.
    virtual void HandleExtraData();

protected:
    void Awake() override;

    // SPRITE items only: shows MainTexture entry 0 with the item's sorting order; a none item makes this
    // object inactive instead. Other render kinds keep what their object already shows.
    virtual void RenderItem();
    // The renderer takes the item's tint.
    virtual void FillColor();

    engine::SpriteRenderer* Image();

private:
    engine::Ref<engine::SpriteRenderer> _image;
    const ItemSO* _itemData = nullptr;
    bool _isAttachement = false;
    std::vector<engine::Ref<ItemModel>> _listAttachment;
};

} // namespace Vestiary
