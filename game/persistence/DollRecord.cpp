/*
 * Turns a doll save into its stored record by replacing each item pointer with its instance ID;
 * null pointers are dropped and the remaining order is kept.
 */
#include "game/persistence/DollRecord.h"

#include "game/core/InstanceID.h"
#include "game/core/ItemSO.h"

UserDataInGame ToUserDataInGame(const Vestiary::DollSave& save) {
    UserDataInGame record;
    record.PreviewPath = save.PreviewPath;
    record.Items.reserve(save.Items.size());
    for (const Vestiary::ItemSO* item : save.Items)
        if (item) record.Items.push_back(Vestiary::InstanceID(*item));
    record.Id = save.Id;
    record.color = save.color;
    record.ColorSkin = save.ColorSkin;
    return record;
}
