#pragma once
// GameDataManager: the scene singleton that keeps the two store files in memory as lists and rewrites a
// whole file (SaveRecords.h, SaveFormat.h, StoreFile.h) before every changing call returns.
//   Awake  sets saveFile / saveFileItemCreated under the data directory, then ReadFile(); ids found in
//          the files also raise "player_data_index" / "count_save_item_created" past them, so a lost or
//          reset preferences store can never hand out an id (and a preview picture) that is taken; and
//          the counts of what the files hold ("count_save_player", "index_doll_inHome", "itemCreated")
//          are set from each file that was read, since a kill between a file's write and its count's
//          leaves them one apart.
// The lists are public: the home screen reads them directly. Callers change them only through the
// operations below, which keep each id list parallel to its record list.
// Write results: true when the file on disk holds the change; false (with an error line) when the write
// failed, in which case the lists hold the change and the next write tries again. A counter that follows a
// change ("count_save_player", "count_save_item_created") moves only once the file holds it, and a caller
// that counts a change of its own must do the same.
// Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"
#include "game/persistence/SaveRecords.h"
#include "game/persistence/StoreFile.h"

namespace Vestiary {
class ItemSO;
}

class GameDataManager : public engine::Singleton<GameDataManager> {
public:
    static constexpr const char* PLAYER_DATA_FILE = "playerData.json";
    static constexpr const char* ITEM_CREATED_FILE = "itemCreated.json";

    std::string saveFile;            // full path of "playerData.json"
    std::string saveFileItemCreated; // full path of "itemCreated.json"
    PlayerData playerData;           // the dolls file's root record as last read or written
    PlayerDataCreateInhome itemsCreated;
    std::vector<UserDataInGame> listPlayerData;  // saved dolls, oldest first
    std::vector<int> listSaveIdsDoll;            // parallel to listPlayerData
    std::vector<ItemDataInHome> itemsDataInHome; // placed objects, in placing order
    std::vector<int> listSaveIdsOfItemCreated;   // parallel to itemsDataInHome

    // Set by the dress-up screen to its ReloadItemWhenEdit: OnClick hands it the items of the doll being
    // opened, in stored order, without the references that name no item any more.
    std::function<void(const std::vector<const Vestiary::ItemSO*>&)> ReloadItemWhenEdit;

    // Loads both files, each on its own: an absent file keeps its lists as they are; a file that cannot be
    // read in whole gives only what could be read (one log line says what was lost) and is kept aside
    // before its next rewrite.
    void ReadFile();

    // Saved dolls. WriteFile and EditUerData keep nothing of a change whose write failed: the lists stay
    // as the file is, so the doll can be saved again under the same id.
    [[nodiscard]] bool WriteFile(const UserDataInGame& user); // appends a new doll
    // Replaces the doll with user.Id in place; unknown id: nothing (false).
    [[nodiscard]] bool EditUerData(const UserDataInGame& user);
    // Removes the doll; once the file no longer holds it, also lowers "count_save_player" by 1. Its preview
    // picture stays on disk.
    [[nodiscard]] bool DeleteModel(int id);
    // Opens a saved doll for editing: re-reads the files, sets "player_data_current_index", hands the
    // colours to the colour picker and the items to ReloadItemWhenEdit. An unknown id does nothing.
    void OnClick(int id);

    // Placed objects.
    [[nodiscard]] bool WriteFileItemCreated(const ItemDataInHome& item);
    // Replaces the record with item.Id; unknown: nothing (false).
    [[nodiscard]] bool EditPositionItem(const ItemDataInHome& item);
    [[nodiscard]] bool DeleteItemCreated(int id); // every record with that Id
    [[nodiscard]] bool DeleteAllDoll(int id);     // every placed copy of doll id (IdDoll == id)
    // Everything; once the file is empty, "count_save_item_created" goes back to 0.
    [[nodiscard]] bool DeleteAllItemCreated();

    // The folder of the preview pictures, under the data directory.
    static constexpr const char* CAPTURE_FOLDER = "CaptureImage";

    // A saved PNG as a sprite pivoted at its centre, at 128 x (screen height / 1280) pixels per unit, so a
    // picture as tall as the screen is 10 units tall. None for an empty path or a missing or bad file.
    // The paths come from the store files, which anyone can edit: only a file directly inside the data
    // directory's CAPTURE_FOLDER is opened; any other path gives none and a warning line.
    static engine::SpritePtr LoadSprite(const std::string& path);
    // Whether path names a file directly inside the preview folder (links and ".." resolved).
    static bool IsPreviewPath(const std::string& path);

protected:
    void Awake() override;

private:
    bool WritePlayerDataFile();
    bool WriteItemCreatedFile();
    void RaiseIdCounters();
    void MatchCountsToFiles();

    StoreFile _playerDataFile;
    StoreFile _itemCreatedFile;
    bool _playerDataRead = false; // the last ReadFile found the file and read it
    bool _itemCreatedRead = false;
};
