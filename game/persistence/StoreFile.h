#pragma once
// One file of the store, rewritten whole on every change (atomically: a crash leaves the old text or the
// new one). When its last read could not take in everything the file held, the next write first keeps
// a copy of the unreadable original as "<name>.corrupt-<unix time>", so the player's data can still be
// recovered by hand; if no copy can be made the write is refused and the original stays where it is.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class StoreFile {
public:
    StoreFile() = default;
    explicit StoreFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }

    // The whole text, or nullopt when the file is absent or unreadable.
    std::optional<std::string> Read() const;
    // The text just read was not taken in whole: keep it before it is replaced.
    void KeepOriginalBeforeNextWrite() { _keepOriginal = true; }
    // False (with an error line) when nothing was written; the old file is then untouched.
    bool Write(std::string_view text);

private:
    bool KeepOriginalAside();

    std::filesystem::path _path;
    bool _keepOriginal = false;
};
