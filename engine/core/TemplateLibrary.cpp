/*
 * Keeps templates in one process-wide map keyed by asset path: Register fills it, Load hands out
 * copies, and the Templates reset stage empties it.
 */
#include "engine/core/TemplateLibrary.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine::TemplateLibrary {

namespace {
std::map<std::string, Template, std::less<>>& Entries() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::map<std::string, Template, std::less<>> entries;
    return entries;
}

[[maybe_unused]] const bool g_resetRegistered = ProcessState::Register(ResetStage::Templates, &Clear);
} // namespace

void Register(std::string_view assetPath, Template templ) {
    // Registering a path again replaces the earlier template.
    Entries().insert_or_assign(std::string(assetPath), std::move(templ));
}

Template Load(std::string_view assetPath) {
    auto found = Entries().find(assetPath);
    if (found != Entries().end()) return found->second;
    Debug::LogWarning("No template at \"" + std::string(assetPath) + "\"");
    return {};
}

void Clear() {
    Entries().clear();
}

} // namespace engine::TemplateLibrary
