#pragma once
// TemplateLibrary: templates by asset path ("Popup/Warning"), the way game code loads a prefab by name.
// The layout registers them when it builds the scene; Load answers an empty template (and logs a
// warning) for a path nobody registered. Main thread only.
#include <string_view>

#include "engine/core/Template.h"

namespace engine::TemplateLibrary {

void Register(std::string_view assetPath, Template templ);
Template Load(std::string_view assetPath);
void Clear();

} // namespace engine::TemplateLibrary
