#include "game/core/DollData.h"

#include "game/core/AssetFields.h"

namespace Vestiary {

std::optional<DollData> DollData::Load(AssetProblems& problems) {
    auto fields = AssetFields::Load(ASSET_PATH, problems);
    if (!fields) return std::nullopt;
    // Other keys are left alone: each name the doll needs is reported as "not set" when it is missing, so
    // a misspelt key still shows, and notes kept for the art tools may ride along.
    DollData doll;
    doll.body = fields->String("body");
    doll.hand = fields->String("hand");
    doll.bodyLayer = fields->Int("bodyLayer", doll.bodyLayer);
    doll.handLayer = fields->Int("handLayer", doll.handLayer);
    doll.bra = fields->String("bra");
    doll.underwear = fields->String("underwear");
    doll.eyesDefault = fields->String("eyesDefault");
    doll.hairDefault = fields->String("hairDefault");
    doll.skinDefault = fields->String("skinDefault");
    doll.tabs = fields->Strings("tabs");
    return doll;
}

} // namespace Vestiary
