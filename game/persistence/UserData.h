#pragma once
// UserData: the scene singleton that answers whether an item is unlocked and records unlocks, one catalog
// at a time. The unlock record of the catalog last checked or saved is cached, so showing a catalog's
// thumbnails costs one store read and one parse; the cache and the store change together, only through
// SaveUnlockData. Also the flags kept in the preferences store (booleans as 1 and 0).
// Catalogs are authored assets that outlive the scene, so the cache names its catalog by pointer.
#include <vector>

#include "engine/core/Singleton.h"

namespace Vestiary {

class CatalogSO;
class ItemSO;

class UserData : public engine::Singleton<UserData> {
public:
    // Whether the item's ItemID is in its catalog's unlock record. False for an item without a catalog.
    bool CheckUnlockData(const ItemSO& item);
    // Appends the item's ItemID (even when already there) to its catalog's record and stores the record.
    void SaveUnlockData(const ItemSO& item);

    // "_language": the second text column is used.
    static bool IS_RUSIAN();
    static void IS_RUSIAN(bool value);
    // "_clickDress": the attention animation of the dress tab was started.
    static bool IS_TUS_CLICK_DRESS();
    static void IS_TUS_CLICK_DRESS(bool value);
    // "currentAOA": app starts counted for the app-open ad.
    static int _currentAOA();
    static void _currentAOA(int value);
    // "isFirstShowCollap", as the raw number.
    static int IsFirstShowCollap();
    static void IsFirstShowCollap(int value);

    // The cache, for inspection.
    const CatalogSO* CheckingCatalog() const { return _checkingCatalog; }
    const std::vector<int>& CacheUnlock() const { return _cacheUnlock; }

private:
    void LoadUnlockCache(const CatalogSO& catalog);

    const CatalogSO* _checkingCatalog = nullptr;
    std::vector<int> _cacheUnlock;
};

} // namespace Vestiary
