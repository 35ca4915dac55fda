#include "game/persistence/StoreFile.h"

#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/storage/Files.h"

namespace fs = std::filesystem;

std::optional<std::string> StoreFile::Read() const {
    return platform::Files::ReadAll(_path);
}

bool StoreFile::Write(std::string_view text) {
    if (_keepOriginal && !KeepOriginalAside()) return false;
    return platform::Files::WriteAtomic(_path, text);
}

bool StoreFile::KeepOriginalAside() {
    std::error_code error;
    if (!fs::exists(_path, error)) {
        _keepOriginal = false;
        return true;
    }
    const std::string stem = _path.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    // Two unreadable versions within one second must not overwrite each other.
    fs::path aside = stem;
    for (int n = 1; fs::exists(aside, error); ++n)
        aside = stem + "-" + std::to_string(n);
    // The original stays in place until the atomic replace, so a crash before it still leaves the file
    // (and the records that could be read from it) where the next run looks. A second name for the same
    // bytes costs nothing and needs no read; a copy serves where links are not supported.
    fs::create_hard_link(_path, aside, error);
    if (error) {
        error.clear();
        fs::copy_file(_path, aside, error);
    }
    if (error) {
        engine::Debug::LogError("Cannot keep the unreadable " + _path.string() +
                                " aside, so it is not replaced: " + error.message());
        return false;
    }
    engine::Debug::LogWarning("Kept the unreadable " + _path.filename().string() + " as " + aside.string());
    _keepOriginal = false;
    return true;
}
