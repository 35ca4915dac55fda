/*
 * Stores the language flag in both branches, so a value from before is overwritten; only the exact
 * name "Russian" sets it to true.
 */
#include "game/localization/Test.h"

#include <string>

#include "engine/core/Log.h"
#include "game/persistence/UserData.h"
#include "platform/device/Device.h"

void Test::Awake() {
    const std::string language = platform::Device::SystemLanguage();
    if (language == "Russian") {
        Vestiary::UserData::IS_RUSIAN(true);
        engine::Debug::Log("This system is in RUSSIA. ");
    } else {
        Vestiary::UserData::IS_RUSIAN(false);
        engine::Debug::Log("This system is  " + language);
    }
}
