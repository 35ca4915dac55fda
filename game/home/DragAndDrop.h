#pragma once
// DragAndDrop: one object placed on the home screen, a copy of a saved doll or a decoration (sticker,
// chat box, letter), drawn by a sprite renderer in the world under the home's object parent, with a hit
// shape taken from its picture and, on the decoration template, a world-space text canvas that only chat
// boxes show. It carries the identity of the record that stores it ("itemCreated.json").
//   SetData  sets the object up once, right after Home creates it: the picture draws with sorting order
//            = id, so a newer object draws over an older one; the hit shape is rebuilt from the picture.
// A gesture: a press on the picture (not over the interface) shows the delete bar and keeps the grab
// offset, so the point pressed stays under the finger while dragging (no bounds); the release hides the
// bar and, less than DELETE_HEIGHT screen pixels above the bottom edge, deletes the object (its record,
// its place in the limits, the object), anywhere else writes its record (EditItem). The delete bar is the
// coordinator's, reached through Home.
// The layout builds the two templates and sets the fields; on a chat box it also has the record written
// when the player ends typing into the text field. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/IPointerHandler.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class Canvas;
class InputField;
class PolygonCollider2D;
class SpriteRenderer;
} // namespace engine

class DragAndDrop : public engine::Component, public engine::IPointerHandler {
public:
    static constexpr int CHAT_BOX_CATALOG = 2;
    // A release lower than this, in screen pixels from the bottom edge, deletes the object (a fixed
    // figure: the delete bar itself is a tenth of the screen tall).
    static constexpr float DELETE_HEIGHT = 300;

    engine::Ref<engine::Canvas> _canvas; // may be unset; shown only for chat boxes
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::Camera> cam; // the main camera, taken on the first frame
    bool checkDrag = false;          // between a press that started a drag and its release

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
    // Whether the pointer is over an element of the interface.
    static bool IsOverUI();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

protected:
    void Start() override;
    // The game may be ended while it is away: a chat box being typed into keeps what it holds so far.
    void OnApplicationPause(bool paused) override;

private:
    engine::Camera* ViewCamera() const; // cam, else the main camera
    void DeleteFromHome();

    int _id = 0;
    std::string _text;
    std::string _path;
    int _catalogId = 0;
    int _indexOfItemInList = 0;
    bool _isDoll = false;
    int _idDoll = -1;
    float _posZ = 0;
    engine::Vector3 _mousePosition; // pointer minus the object's screen position at the press; z 0
};
