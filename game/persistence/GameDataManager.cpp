#include "game/persistence/GameDataManager.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/ColorPicker.h"
#include "game/core/ItemDatabase.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/SaveFormat.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace {

void LogCount(size_t placed) {
    engine::Debug::Log("lengh : " + std::to_string(placed));
}

// Loads one file's records; leaves them untouched when the file is absent or cannot be opened.
template <class Root, class Reader> bool ReadStore(StoreFile& file, Root& root, Reader read) {
    std::optional<std::string> text = file.Read();
    if (!text) {
        // A file that is there but could not be read still holds the player's data: never replace it
        // without keeping it.
        if (platform::Files::Exists(file.Path())) file.KeepOriginalBeforeNextWrite();
        return false;
    }
    ReadReport report;
    root = read(*text, report);
    if (!report.Clean()) engine::Debug::LogWarning(report.Summary(file.Path().string()));
    if (report.LosesData()) file.KeepOriginalBeforeNextWrite();
    return true;
}

// The next id a counter hands out must lie past every id already stored.
void RaiseCounter(std::string_view key, const std::vector<int>& ids) {
    if (ids.empty()) return;
    const int highest = *std::max_element(ids.begin(), ids.end());
    const int next = platform::Prefs::GetInt(key);
    if (highest < next || highest == std::numeric_limits<int>::max()) return;
    engine::Debug::LogWarning(std::string(key) + " was " + std::to_string(next) + " but id " +
                              std::to_string(highest) + " is stored; raised to " +
                              std::to_string(highest + 1));
    platform::Prefs::SetInt(key, highest + 1);
}

// A count kept beside a file moves only once the file holds its change, so a kill between the two leaves
// the count one off; the file is what the player has.
void MatchCount(std::string_view key, int stored) {
    const int counted = platform::Prefs::GetInt(key);
    if (counted == stored) return;
    engine::Debug::LogWarning(std::string(key) + " was " + std::to_string(counted) + " but " +
                              std::to_string(stored) + " are stored; set to " + std::to_string(stored));
    platform::Prefs::SetInt(key, stored);
}

template <class T, class Pred> bool EraseFirst(std::vector<T>& list, Pred pred) {
    auto it = std::find_if(list.begin(), list.end(), pred);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

} // namespace

void GameDataManager::Awake() {
    const auto& dir = platform::DataDirectory();
    saveFile = (dir / PLAYER_DATA_FILE).string();
    saveFileItemCreated = (dir / ITEM_CREATED_FILE).string();
    engine::Debug::Log(saveFile);
    _playerDataFile = StoreFile(saveFile);
    _itemCreatedFile = StoreFile(saveFileItemCreated);
    ReadFile();
    RaiseIdCounters();
    MatchCountsToFiles();
}

void GameDataManager::ReadFile() {
    if ((_playerDataRead = ReadStore(_playerDataFile, playerData, ReadPlayerData))) {
        listPlayerData = playerData.ListData;
        listSaveIdsDoll = playerData.SaveIds;
    }
    if ((_itemCreatedRead = ReadStore(_itemCreatedFile, itemsCreated, ReadItemsCreated))) {
        itemsDataInHome = itemsCreated.ListItemData;
        listSaveIdsOfItemCreated = itemsCreated.SaveIds;
    }
}

void GameDataManager::RaiseIdCounters() {
    RaiseCounter(GameConst::PLAYER_DATA_INDEX, listSaveIdsDoll);
    RaiseCounter(GameConst::COUNT_SAVE_ITEM_CREATED, listSaveIdsOfItemCreated);
}

void GameDataManager::MatchCountsToFiles() {
    if (_playerDataRead) MatchCount(GameConst::COUNT_SAVE_PLAYER, static_cast<int>(listPlayerData.size()));
    if (!_itemCreatedRead) return;
    const auto dolls = std::count_if(itemsDataInHome.begin(), itemsDataInHome.end(),
                                     [](const ItemDataInHome& placed) { return placed.IdDoll >= 0; });
    MatchCount(GameConst::INDEX_DOLL_IN_HOME, static_cast<int>(dolls));
    MatchCount(GameConst::ItemCreated, static_cast<int>(itemsDataInHome.size() - dolls));
}

bool GameDataManager::WritePlayerDataFile() {
    playerData.ListData = listPlayerData;
    playerData.SaveIds = listSaveIdsDoll;
    return _playerDataFile.Write(WritePlayerData(playerData));
}

bool GameDataManager::WriteItemCreatedFile() {
    itemsCreated.ListItemData = itemsDataInHome;
    itemsCreated.SaveIds = listSaveIdsOfItemCreated;
    return _itemCreatedFile.Write(WriteItemsCreated(itemsCreated));
}

// A doll whose save failed is not kept: the save does not take its id, so a doll kept in the list would
// share it with the next one.
bool GameDataManager::WriteFile(const UserDataInGame& user) {
    listPlayerData.push_back(user);
    listSaveIdsDoll.push_back(user.Id);
    if (WritePlayerDataFile()) return true;
    listPlayerData.pop_back();
    listSaveIdsDoll.pop_back();
    return false;
}

// A failed edit puts the old record back: the player stays with the doll unsaved, and the file still
// holds the old one.
bool GameDataManager::EditUerData(const UserDataInGame& user) {
    auto it = std::find(listSaveIdsDoll.begin(), listSaveIdsDoll.end(), user.Id);
    if (it == listSaveIdsDoll.end()) return false;
    const auto k = static_cast<size_t>(it - listSaveIdsDoll.begin());
    if (k >= listPlayerData.size()) return false;
    UserDataInGame previous = std::move(listPlayerData[k]);
    listPlayerData[k] = user;
    if (WritePlayerDataFile()) return true;
    listPlayerData[k] = std::move(previous);
    return false;
}

bool GameDataManager::DeleteModel(int id) {
    EraseFirst(listSaveIdsDoll, [id](int stored) { return stored == id; });
    const bool removed =
        EraseFirst(listPlayerData, [id](const UserDataInGame& doll) { return doll.Id == id; });
    const bool written = WritePlayerDataFile();
    // Only a doll that is gone from the file lowers the count; a stale id or a failed write must not make
    // it drift from what the file holds.
    if (removed && written) platform::Prefs::AddInt(GameConst::COUNT_SAVE_PLAYER, -1);
    LogCount(itemsDataInHome.size());
    return written;
}

void GameDataManager::OnClick(int id) {
    ReadFile();
    auto it = std::find(listSaveIdsDoll.begin(), listSaveIdsDoll.end(), id);
    if (it == listSaveIdsDoll.end()) return;
    const auto k = static_cast<size_t>(it - listSaveIdsDoll.begin());
    if (k >= listPlayerData.size()) return;
    const UserDataInGame& doll = listPlayerData[k];
    platform::Prefs::SetInt(GameConst::PLAYER_DATA_CURRENT_EDIT, doll.Id);

    if (Vestiary::ColorPicker* picker = Vestiary::ColorPicker::Instance()) {
        picker->SetRGB(doll.color);
        picker->SetRGBForSkin(doll.ColorSkin);
    }

    std::vector<const Vestiary::ItemSO*> items;
    items.reserve(doll.Items.size());
    const Vestiary::ItemDatabase& database = Vestiary::ItemDatabase::Shared();
    for (std::int32_t instanceID : doll.Items)
        if (const Vestiary::ItemSO* item = database.FindByInstanceID(instanceID)) items.push_back(item);
    if (items.size() != doll.Items.size())
        engine::Debug::Log("Doll " + std::to_string(doll.Id) + ": " +
                           std::to_string(doll.Items.size() - items.size()) +
                           " stored items no longer exist and are left off");
    if (ReloadItemWhenEdit) ReloadItemWhenEdit(items);
}

bool GameDataManager::WriteFileItemCreated(const ItemDataInHome& item) {
    itemsDataInHome.push_back(item);
    listSaveIdsOfItemCreated.push_back(item.Id);
    const bool written = WriteItemCreatedFile();
    LogCount(itemsDataInHome.size());
    return written;
}

bool GameDataManager::EditPositionItem(const ItemDataInHome& item) {
    auto it = std::find_if(itemsDataInHome.begin(), itemsDataInHome.end(),
                           [&](const ItemDataInHome& placed) { return placed.Id == item.Id; });
    if (it == itemsDataInHome.end()) return false;
    *it = item;
    return WriteItemCreatedFile();
}

bool GameDataManager::DeleteItemCreated(int id) {
    std::erase_if(itemsDataInHome, [id](const ItemDataInHome& placed) { return placed.Id == id; });
    std::erase(listSaveIdsOfItemCreated, id);
    return WriteItemCreatedFile();
}

bool GameDataManager::DeleteAllDoll(int id) {
    for (size_t i = itemsDataInHome.size(); i-- > 0;) {
        if (itemsDataInHome[i].IdDoll != id) continue;
        const int placedId = itemsDataInHome[i].Id;
        itemsDataInHome.erase(itemsDataInHome.begin() + static_cast<std::ptrdiff_t>(i));
        auto stored = std::find(listSaveIdsOfItemCreated.rbegin(), listSaveIdsOfItemCreated.rend(), placedId);
        if (stored != listSaveIdsOfItemCreated.rend())
            listSaveIdsOfItemCreated.erase(std::next(stored).base());
    }
    const bool written = WriteItemCreatedFile();
    LogCount(itemsDataInHome.size());
    return written;
}

bool GameDataManager::DeleteAllItemCreated() {
    listSaveIdsOfItemCreated.clear();
    itemsDataInHome.clear();
    const bool written = WriteItemCreatedFile();
    // Ids start again at 0 only once the file no longer holds the old ones.
    if (written) platform::Prefs::SetInt(GameConst::COUNT_SAVE_ITEM_CREATED, 0);
    return written;
}

bool GameDataManager::IsPreviewPath(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    // Resolved on disk, so neither ".." nor a link inside the folder leads out of it.
    const std::filesystem::path folder =
        std::filesystem::weakly_canonical(platform::DataDirectory() / CAPTURE_FOLDER, error);
    if (error) return false;
    const std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
    if (error || file.parent_path() != folder) return false;
    return true;
}

engine::SpritePtr GameDataManager::LoadSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    if (!IsPreviewPath(path)) {
        engine::Debug::LogWarning("LoadSprite: not a preview picture under " + std::string(CAPTURE_FOLDER) +
                                  ", not opened: " + path);
        return nullptr;
    }
    if (!platform::Files::Exists(path)) return nullptr;
    const float screenScale =
        static_cast<float>(engine::RenderDevice::ScreenHeight()) / engine::CanvasScaler::DEFAULT_REFERENCE.y;
    return engine::Pictures::LoadPng(std::filesystem::path(path), 128.0f * screenScale);
}
