/*
 * Answers and records item unlocks through a one-catalog cache over the preferences store, and
 * wraps a few plain settings kept there. Both unlock calls first make the cache hold the item's
 * catalog, reloading only when the catalog pointer differs from the cached one. A save then
 * extends the cache and writes it back whole, so checks that follow need no new read. The settings
 * bypass the cache and go to the store on every call.
 */
#include "game/persistence/UserData.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/core/CatalogSO.h"
#include "game/core/ItemSO.h"
#include "game/persistence/Configs.h"
#include "game/persistence/UnlockData.h"
#include "platform/storage/Prefs.h"

namespace Vestiary {
namespace {

std::string UnlockKey(const CatalogSO& catalog) {
    return std::string(Configs::PREFIX_DATA_UNLOCK) + catalog.Name();
}

// Only a stored 1 reads as true; a missing key or any other number is false.
bool ReadFlag(std::string_view key) {
    return platform::Prefs::GetInt(key, 0) == 1;
}

void WriteFlag(std::string_view key, bool value) {
    platform::Prefs::SetInt(key, value ? 1 : 0);
}

} // namespace

void UserData::LoadUnlockCache(const CatalogSO& catalog) {
    _cacheUnlock.clear();
    // A catalog with no stored record yet gives "{}", which ReadUnlockData takes as empty without
    // a warning.
    const std::string raw = platform::Prefs::GetString(UnlockKey(catalog), "{}");
    _cacheUnlock = ReadUnlockData(raw).Data;
    _checkingCatalog = &catalog;
    engine::Debug::Log("Checking data " + std::to_string(_cacheUnlock.size()) + " raw data " + raw);
}

bool UserData::CheckUnlockData(const ItemSO& item) {
    if (!item.Catalog()) return false;
    // _checkingCatalog starts as null and the item's catalog is not null here, so the first check
    // always loads.
    if (item.Catalog() != _checkingCatalog) LoadUnlockCache(*item.Catalog());
    return std::find(_cacheUnlock.begin(), _cacheUnlock.end(), item.ItemID()) != _cacheUnlock.end();
}

void UserData::SaveUnlockData(const ItemSO& item) {
    if (!item.Catalog()) {
        engine::Debug::LogWarning("Unlock of item " + item.Name() + " without a catalog not saved");
        return;
    }
    // Loading first means the stored record only ever gains ids, whichever catalog was cached before.
    if (item.Catalog() != _checkingCatalog) LoadUnlockCache(*item.Catalog());
    // The cache grows first because the text to store is built from it: with 3 cached, saving item
    // 7 writes {"Data":[3,7]}.
    _cacheUnlock.push_back(item.ItemID());
    const std::string json = WriteUnlockData(UnlockData{_cacheUnlock});
    engine::Debug::Log("Save Unlock Data " + json);
    platform::Prefs::SetString(UnlockKey(*item.Catalog()), json);
}

bool UserData::IS_RUSIAN() {
    return ReadFlag(Configs::LANGUAGE_ID);
}
void UserData::IS_RUSIAN(bool value) {
    WriteFlag(Configs::LANGUAGE_ID, value);
}
bool UserData::IS_TUS_CLICK_DRESS() {
    return ReadFlag(Configs::IS_CLICK_DRESS);
}
void UserData::IS_TUS_CLICK_DRESS(bool value) {
    WriteFlag(Configs::IS_CLICK_DRESS, value);
}
int UserData::_currentAOA() {
    return platform::Prefs::GetInt(Configs::CURRENT_AOA, 0);
}
void UserData::_currentAOA(int value) {
    platform::Prefs::SetInt(Configs::CURRENT_AOA, value);
}
int UserData::IsFirstShowCollap() {
    return platform::Prefs::GetInt(Configs::IS_FIRST_SHOW_COLLAP, 0);
}
void UserData::IsFirstShowCollap(int value) {
    platform::Prefs::SetInt(Configs::IS_FIRST_SHOW_COLLAP, value);
}

} // namespace Vestiary
