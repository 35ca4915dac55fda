#pragma once
// ItemModelInHome: one tile of the home screen's saved-doll list: the add tile (id -1), which starts a new
// doll, or a saved doll's tile with its preview picture, its label ("Doll" and the id + 1, so the label
// follows the doll and not the tile's place) and its edit and delete buttons. Home creates the tiles; the
// layout sets the fields on the template.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class ItemModelInHome : public engine::Component {
public:
    engine::Ref<engine::Image> _image;        // the tile's own picture, seen only on the add tile
    engine::Ref<engine::Image> _imagePreview; // the doll's preview picture
    engine::Ref<engine::GameObject> _delete;
    engine::Ref<engine::GameObject> _edit;
    engine::Ref<engine::Text> _txtCharater;        // label
    engine::Ref<engine::GameObject> _hand;         // tutorial step 3
    engine::Ref<engine::GameObject> _particalStar; // tutorial step 3

    int Id() const { return _id; }
    const engine::SpritePtr& Preview() const { return _preview; }

    void SetData(int id, engine::SpritePtr sprite);
    void SetItemAddModel();
    void SetActiveHand(bool isActive);
    void SetActiveButton(bool isActive);

    void OnClickItemModel();
    // Opens the doll on the dress-up screen, under the curtain; not when the doll was deleted before the
    // curtain covered the screen.
    void OnClickItemEdit();
    // Deletes the saved doll, its tile and its placed copies, without asking.
    void OnclickDelete();

private:
    int _id = -1;
    engine::SpritePtr _preview;
};
