/*
 * Reads the current render device's screen back, encodes it as PNG and writes that to a file,
 * giving up with false at the first step that yields nothing.
 */
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "platform/storage/Files.h"
#include "platform/storage/PngWriter.h"

namespace engine {

bool WriteScreenPng(const std::filesystem::path& file) {
    if (!RenderDevice::HasCurrent()) {
        Debug::LogWarning("Screenshot: no screen to write");
        return false;
    }
    RenderDevice& device = RenderDevice::Current();
    auto pixels = device.ReadScreenPixels();
    if (pixels.empty()) return false;
    // Rows are taken as tightly packed, four bytes a pixel.
    auto png = platform::EncodePng(device.Width(), device.Height(),
                                   static_cast<std::size_t>(device.Width()) * 4, pixels.data());
    if (png.empty()) return false;
    return platform::Files::WriteAtomic(
        file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

} // namespace engine
