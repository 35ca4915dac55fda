#pragma once
// The authoring check run by CI (tools/check_assets) over a loaded item database: everything the load
// reported (unreadable files, unknown fields or names, unresolved references, repeated ItemIDs, colliding
// instanceIDs), and also
//   - every catalog's folder holds at least one item, and every item folder belongs to a catalog;
//   - every picture a catalog, an item or the doll names exists;
//   - no UPPER item lists the default bra's slot in its _conflict (an evicted top would wear the bra,
//     which would evict again and again);
//   - Data/Doll/Doll.json names existing items, a skin colour item and existing tab catalogs.
// Each problem names the asset file and the field.
#include "game/core/AssetProblem.h"

namespace Vestiary {

class ItemDatabase;

AssetProblems CheckAssets(const ItemDatabase& database);

} // namespace Vestiary
