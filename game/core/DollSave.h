#pragma once
// A doll as a save hands it to the store: the items it wears as definitions, its colours in their stored
// text form and the path of its preview picture. The store keeps it as a UserDataInGame, naming each item
// by its "instanceID".
#include <string>
#include <vector>

namespace Vestiary {

class ItemSO;

struct DollSave {
    int Id = 0;
    std::vector<const ItemSO*> Items; // one per slot cache entry, hidden ones included, in slot cache order
    std::string color;                // hair, RRGGBB
    std::string ColorSkin;            // body, RRGGBB
    std::string PreviewPath;          // Utils::PreviewPath(Id)
};

} // namespace Vestiary
