#pragma once
// A doll save as the store keeps it: every item named by its "instanceID".
#include "game/core/DollSave.h"
#include "game/persistence/SaveRecords.h"

UserDataInGame ToUserDataInGame(const Vestiary::DollSave& save);
