/*
 * Maps asset paths to files under one process-wide root, then reads or lists them. Every disk
 * lookup goes through Resolve, which checks the text of the path before joining it to the root; a
 * refusal reaches callers as nullopt, false or an empty list. The root is a plain static without a
 * lock, so SetRoot must not run alongside lookups, and it affects only the lookups that follow.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/storage/Files.h"

namespace engine::Assets {

namespace {

// A function-local static is built on first use, so the root is ready even for a call made during
// static initialisation.
std::filesystem::path& RootStorage() {
    static std::filesystem::path root = VESTIARY_SOURCE_ASSETS;
    return root;
}

// Asset paths come from authored data and saved files; only plain relative paths stay inside the root.
bool IsInsideRoot(std::string_view assetPath) {
    if (assetPath.empty()) return true; // the root itself
    if (assetPath.front() == '/' || assetPath.front() == '\\') return false;
    if (assetPath.find(':') != std::string_view::npos) return false; // drive letters, URLs
    std::size_t start = 0;
    // Checks one part per pass. "a/../b" is refused at its second part, while "a..b" is a single
    // part and passes. The <= also admits an empty last part, after which start is size() + 1 and
    // the loop ends.
    while (start <= assetPath.size()) {
        std::size_t end = assetPath.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = assetPath.size();
        if (assetPath.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

} // namespace

void SetRoot(std::filesystem::path root) {
    RootStorage() = std::move(root);
}

// A reference to the live value: a later SetRoot changes what it shows.
const std::filesystem::path& Root() {
    return RootStorage();
}

std::optional<std::filesystem::path> Resolve(std::string_view assetPath) {
    if (!IsInsideRoot(assetPath)) {
        Debug::LogWarning("Assets: refused the path \"" + std::string(assetPath) +
                          "\" (outside the assets root)");
        return std::nullopt;
    }
    return Root() / std::filesystem::path(std::string(assetPath));
}

std::optional<std::string> ReadText(std::string_view assetPath) {
    auto file = Resolve(assetPath);
    if (!file) return std::nullopt;
    return platform::Files::ReadAll(*file); // bounded, and never blocks on what is not a regular file
}

bool Exists(std::string_view assetPath) {
    auto file = Resolve(assetPath);
    std::error_code error;
    // The error_code overload reports a failed check as false instead of throwing.
    return file && std::filesystem::is_regular_file(*file, error);
}

namespace {

// Entries of one folder that pass keep, as asset paths in byte-wise name order.
template <class Keep> std::vector<std::string> ListEntries(std::string_view folder, Keep keep) {
    std::vector<std::string> names;
    auto dir = Resolve(folder);
    std::error_code error;
    if (!dir || !std::filesystem::is_directory(*dir, error)) return names;
    // increment(error) is used because ++ would throw. An error part way ends the loop and keeps
    // the names gathered so far.
    for (std::filesystem::directory_iterator it(*dir, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (keep(*it, name)) names.push_back(std::move(name));
    }
    // Directory iteration has no defined order, so the sort is what makes listings repeatable.
    std::sort(names.begin(), names.end());
    std::string prefix(folder);
    // "Data" becomes "Data/", giving "Data/a.json". An empty folder gets no slash, since "/a.json"
    // would be refused by Resolve.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (auto& name : names)
        name = prefix + name;
    return names;
}

} // namespace

std::vector<std::string> ListFolder(std::string_view folder, std::string_view extension) {
    return ListEntries(folder,
                       [extension](const std::filesystem::directory_entry& entry, const std::string& name) {
                           std::error_code error;
                           // The default empty extension matches every name; the comparison is
                           // case-sensitive.
                           return entry.is_regular_file(error) && name.ends_with(extension);
                       });
}

std::vector<std::string> ListSubfolders(std::string_view folder) {
    return ListEntries(folder, [](const std::filesystem::directory_entry& entry, const std::string&) {
        std::error_code error;
        return entry.is_directory(error);
    });
}

std::string AssetName(std::string_view assetPath) {
    std::size_t slash = assetPath.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1);
    std::size_t dot = file.find_last_of('.');
    // Only the last extension goes: "a.tar.gz" gives "a.tar". A name whose only dot comes first,
    // such as ".hidden", is kept whole.
    return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

} // namespace engine::Assets
