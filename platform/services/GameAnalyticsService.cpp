/*
 * Keeps one process-wide flag that Initialize sets and IsInitialized reads; nothing here clears it
 * again.
 */
#include "platform/services/GameAnalyticsService.h"

#include "engine/core/Log.h"

namespace platform {
namespace {
bool g_initialized = false;
}

void GameAnalyticsService::Initialize() {
    g_initialized = true;
    engine::Debug::Log("Game analytics: initialized");
}

bool GameAnalyticsService::IsInitialized() {
    return g_initialized;
}

} // namespace platform
