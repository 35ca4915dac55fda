#pragma once
// The records of the two store files, as plain values. Field order is the key order of the files.
//   "playerData.json"   one PlayerData: the saved dolls, oldest first, and their ids in the same order
//   "itemCreated.json"  one PlayerDataCreateInhome: the objects placed on the home, in placing order
// Within a file SaveIds lists the Id of every record in record order, and ids are unique.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// One saved doll.
struct UserDataInGame {
    // Data directory + "/CaptureImage/CameraScreenShot" + Id + ".png".
    std::string PreviewPath;
    // The "instanceID" of every item the doll wears (Vestiary::InstanceID), one per slot cache entry,
    // hidden ones included, in slot cache order. A number that names no item any more is kept as it is,
    // so a rewrite does not drop it; the doll is rebuilt without it.
    std::vector<std::int32_t> Items;
    int Id = 0;            // from "player_data_index"; never given to another doll, also after a delete
    std::string color;     // hair colour, RRGGBB upper-case hex, no '#'
    std::string ColorSkin; // skin colour, same form
};

struct PlayerData {
    std::vector<UserDataInGame> ListData;
    std::vector<int> SaveIds;
};

// One object placed on the home: a copy of a saved doll (IdDoll >= 0) or a decoration (IdDoll == -1).
struct ItemDataInHome {
    int Id = 0;                        // from "count_save_item_created"; unique within the file
    std::string PathImage;             // a doll's preview picture path; "" for a decoration
    engine::Vector3 Position{0, 0, 0}; // local x, y under the home's object parent, and depth z
    std::string Text;                  // the text typed into a chat box, else ""
    int IndexInList = 0;               // the doll id, or the picture's index in its home catalog
    int CatalogID = 0;                 // 0 for a doll; 1 stickers, 2 chat boxes, 3 and above letters
    int IdDoll = 0;                    // the doll id, or -1 for a decoration
};

struct PlayerDataCreateInhome {
    std::vector<ItemDataInHome> ListItemData;
    std::vector<int> SaveIds;
};
