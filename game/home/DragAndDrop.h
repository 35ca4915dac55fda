#pragma once
// DragAndDrop: one object placed on the home screen, a copy of a saved doll or a decoration (sticker,
// chat box, letter), drawn by a sprite renderer in the world under the home's object parent, with a hit
// shape taken from its picture and, on the decoration template, a world-space text canvas that only chat
// boxes show. It carries the identity of the record that stores it ("itemCreated.json").
//   SetData  sets the object up once, right after Home creates it: the picture draws with sorting order
//            = id, so a newer object draws over an older one; the hit shape is rebuilt from the picture.
// The layout builds the two templates and sets the fields. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
class InputField;
class PolygonCollider2D;
class SpriteRenderer;
} // namespace engine

class DragAndDrop : public engine::Component {
public:
    static constexpr int CHAT_BOX_CATALOG = 2;

    engine::Ref<engine::Canvas> _canvas; // may be unset; shown only for chat boxes
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::InputField> _inputField;

    int Id() const { return _id; }
    int CatalogId() const { return _catalogId; }
    int IdDoll() const { return _idDoll; }
    bool IsDoll() const { return _isDoll; }
    int IndexOfItemInList() const { return _indexOfItemInList; }
    const std::string& Text() const { return _text; }
    const std::string& Path() const { return _path; }
    float PosZ() const { return _posZ; }

    void SetData(float posZ, int id, engine::SpritePtr sprite, const std::string& path, int indexInPreview,
                 int catalogId, const std::string& text, bool isDoll, int idDoll);
    engine::SpritePtr GetSprite() const;
    // Replaces the drawn picture; the hit shape stays as it was.
    void UpdateImage(engine::SpritePtr sprite);
    // Writes the object's record (its place, and a shown chat box's current text); a failure is swallowed.
    void EditItem();

private:
    int _id = 0;
    std::string _text;
    std::string _path;
    int _catalogId = 0;
    int _indexOfItemInList = 0;
    bool _isDoll = false;
    int _idDoll = -1;
    float _posZ = 0;
};
