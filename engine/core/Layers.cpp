/*
 * Keeps one list of layer names for the whole process, where a name's index is its id: "Default"
 * is 0 and the first new name gets 1.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}
} // namespace

int LayerFromName(std::string_view name) {
    auto& names = LayerNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

std::string_view LayerName(int layer) {
    const auto& names = LayerNames();
    if (layer < 0 || layer >= static_cast<int>(names.size())) return {};
    // The view points into the list, so registering another name may invalidate it.
    return names[static_cast<std::size_t>(layer)];
}

} // namespace engine
