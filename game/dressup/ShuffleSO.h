#pragma once
// ShuffleSO: the prepared outfits of the shuffle button, in the order they are worn, as a data asset:
//   Data/Shuffle/Shuffle.json   {"ListItems": [{"items": ["<item asset name>", ...]}, ...]}
// Items are named by asset name and resolved against an ItemDatabase; a name that is not a wardrobe item
// is left out with a warning, and an outfit left empty is dropped.
#include <string_view>
#include <vector>

namespace Vestiary {

class ItemDatabase;
class ItemSO;

struct Shuffle {
    std::vector<const ItemSO*> items; // one outfit, worn in this order
};

class ShuffleSO {
public:
    static constexpr std::string_view ASSET_PATH = "Data/Shuffle/Shuffle.json";

    std::vector<Shuffle> ListItems;

    static ShuffleSO Load(const ItemDatabase& database, std::string_view assetPath = ASSET_PATH);
    // The run's outfits, from the shipped asset and the run's wardrobe, loaded on first use.
    static const ShuffleSO& Shared();
};

} // namespace Vestiary
