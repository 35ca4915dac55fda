#include "platform/services/GameAnalyticsService.h"

#include "engine/core/Log.h"

namespace platform {
namespace {
bool initialized = false;
}

void GameAnalyticsService::Initialize() {
    initialized = true;
    engine::Debug::Log("Game analytics: initialized");
}

bool GameAnalyticsService::IsInitialized() {
    return initialized;
}

} // namespace platform
