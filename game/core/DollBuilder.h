#pragma once
// DollBuilder: makes the dress-up doll from Data/Doll/Doll.json and the item database:
//   Doll (ModelController, layer "Model")
//     Body            SpriteRenderer, the body picture at the body's sorting order
//     Slot_DEFAULT .. Slot_SKIN   one transform per SLOT_ID value (18 and 19 are named WINGS and DRESS)
//     Hand            SpriteRenderer, the default hand at the hand's sorting order
// and wires the item template (a SpriteRenderer + ItemModel), the four default items and the effects,
// and gives body and hand the default skin colour. Missing pictures or names are logged and left empty,
// so a doll is always made.
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace Vestiary {

class ItemDatabase;
class ModelController;

namespace DollBuilder {

struct Effects {
    engine::Template appear; // played over the doll when a new doll gets its defaults and on shuffles
    engine::Template blink;  // played at a slot whenever an item is worn there
};

ModelController* Build(const ItemDatabase& database, engine::Transform* parent, Effects effects = {});

} // namespace DollBuilder

} // namespace Vestiary
