/*
 * Gathers a data directory, and a photo folder when one is given, into a single DataState snapshot
 * that the harness compares before and after a kill. Files are loaded whole and then judged, and
 * damage is reported as text or an empty optional, so one bad file does not keep the others from
 * being read. The two JSON stores go through the game's own readers, while the preferences are
 * queried from a scratch copy. Two further readers parse the dumps of a check run, and their
 * results are put into the snapshot by the caller.
 */
#include "tools/crash_harness/DataState.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <libdeflate.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <string_view>

#include "game/persistence/SaveFormat.h"

namespace fs = std::filesystem;

namespace crash {
namespace {

// An empty file gives an empty string; nullopt means only that the file could not be opened, so
// callers can tell the two apart.
std::optional<std::string> ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The result says whether the file exists, not whether it is good: an unreadable file still
// returns true, leaves root as it was and adds a problem.
template <class Root, class Reader>
bool ReadStore(const fs::path& file, Root& root, Reader read, std::vector<std::string>& problems) {
    std::error_code error;
    if (!fs::exists(file, error)) return false;
    std::optional<std::string> text = ReadWhole(file);
    if (!text) {
        problems.push_back(file.filename().string() + " cannot be read");
        return true;
    }
    ReadReport report;
    // root takes whatever the reader returned even when the report is not clean, so look at
    // problems before relying on it.
    root = read(*text, report);
    if (!report.Clean()) problems.push_back(report.Summary(file.filename().string()));
    return true;
}

// The committed preferences: a copy of the database and its log, opened and checked like the game opens
// its own, so that the real files stay exactly as the kill left them.
void ReadPrefs(const fs::path& dataDir, const fs::path& scratch, DataState& state) {
    const fs::path copy = scratch / "prefs-copy.db";
    std::error_code error;
    fs::create_directories(scratch, error);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = dataDir / "prefs.db", to = copy;
        from += suffix;
        to += suffix;
        // Old copies go first, the index included, because a log left from an earlier call must
        // not be paired with a newly copied database.
        fs::remove(to, error);
        // The index is rebuilt from the log; a copy of it could be torn.
        if (std::strcmp(suffix, "-shm") != 0 && fs::exists(from, error)) fs::copy_file(from, to, error);
    }
    if (!fs::exists(copy, error)) {
        state.prefsProblem = "prefs.db is missing";
        return;
    }
    sqlite3* db = nullptr;
    // Opened for writing because SQLite replays the log through a new index beside the copy.
    // Without the create flag a missing file is an error, not a new empty store.
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        state.prefsProblem = std::string("prefs.db does not open: ") + sqlite3_errmsg(db);
        // SQLite usually hands back a handle even when opening fails, and it has to be closed; its
        // message is copied out before that.
        sqlite3_close(db);
        return;
    }
    std::map<std::string, long long> values;
    std::string check;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        check = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    // A sound store answers with the single row "ok". An empty check means the statement could not
    // be prepared or gave no row, so SQLite's own message is used instead.
    if (check != "ok") {
        state.prefsProblem = "prefs.db fails its check: " + (check.empty() ? sqlite3_errmsg(db) : check);
    } else if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) != SQLITE_OK) {
        state.prefsProblem = std::string("prefs.db has no preferences table: ") + sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW)
            if (sqlite3_column_type(statement, 1) == SQLITE_INTEGER)
                values[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                    sqlite3_column_int64(statement, 1);
        sqlite3_finalize(statement);
        // Set only after the check and the query's preparation succeeded; on the failure paths
        // prefs stays nullopt and prefsProblem says why.
        state.prefs = std::move(values);
    }
    sqlite3_close(db);
}

// Each byte is widened before its shift, since a plain byte becomes a signed int and 0x80 << 24
// would not fit. The bytes 00 00 00 0D give 13.
std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

} // namespace

// Keeps the list's order, which the scripts rely on: the id at index 0 belongs to DollTile1.
std::vector<int> DataState::DollIds() const {
    std::vector<int> ids;
    for (const UserDataInGame& doll : dolls.ListData)
        ids.push_back(doll.Id);
    return ids;
}

// The fallback stands for a missing key and for an unreadable store alike; test prefs itself to
// tell them apart.
long long DataState::Pref(const std::string& key, long long fallback) const {
    if (!prefs) return fallback;
    auto found = prefs->find(key);
    return found == prefs->end() ? fallback : found->second;
}

// A missing folder gives an empty list, and an error during the walk ends it with what was found
// so far.
std::vector<fs::path> FindTemporaries(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    if (!fs::exists(folder, error)) return found;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().find(".tmp-") != std::string::npos) found.push_back(it->path());
    return found;
}

std::string CheckPng(const fs::path& file) {
    std::optional<std::string> bytes = ReadWhole(file);
    if (!bytes) return "missing";
    static constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
    const std::size_t size = bytes->size();
    // The size is tested first so that the comparison cannot read past the end of a short file.
    if (size < SIGNATURE.size() || std::memcmp(data, SIGNATURE.data(), SIGNATURE.size()) != 0)
        return "not a PNG (" + std::to_string(size) + " bytes)";
    std::size_t at = SIGNATURE.size();
    bool first = true;
    // 12 bytes is the smallest chunk: length, type and CRC of 4 each, with no data.
    while (at + 12 <= size) {
        const std::uint32_t length = BigEndian(data + at);
        // The loop condition keeps this subtraction from wrapping below zero.
        if (length > size - at - 12) return "a chunk runs past the end of the file";
        const std::string type(reinterpret_cast<const char*>(data + at + 4), 4);
        if (first && type != "IHDR") return "the first chunk is " + type + ", not IHDR";
        first = false;
        // The CRC covers the type and the data but not the length field, hence the start at 4 and
        // the 4 extra bytes.
        const std::uint32_t crc = libdeflate_crc32(0, data + at + 4, length + 4);
        if (crc != BigEndian(data + at + 8 + length)) return "chunk " + type + " has a wrong CRC";
        // An IHDR with 13 data bytes at offset 8 has its CRC at 29, and the next chunk starts at
        // 33.
        at += 12 + length;
        if (type == "IEND") return at == size ? "" : "bytes after IEND";
    }
    return "cut off before IEND";
}

std::optional<std::map<std::string, long long>> ReadPrefsDump(const fs::path& file) {
    std::optional<std::string> text = ReadWhole(file);
    if (!text) return std::nullopt;
    // With exceptions off, broken JSON yields a discarded value, which is not an object, so a dump
    // cut short ends as nullopt.
    nlohmann::json dump = nlohmann::json::parse(*text, nullptr, false);
    if (!dump.is_object()) return std::nullopt;
    std::map<std::string, long long> values;
    // Strings, booleans and fractions such as 1.5 are skipped.
    for (auto& [key, value] : dump.items())
        if (value.is_number_integer()) values[key] = value.get<long long>();
    return values;
}

std::vector<Photo> ReadAlbum(const fs::path& folder) {
    std::vector<Photo> photos;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with("Image") || !name.ends_with(".png")) continue;
        Photo photo{name, 0, CheckPng(it->path())};
        // std::hash need only agree within one execution of the program, so digests must not be
        // stored and compared across harness runs.
        if (std::optional<std::string> bytes = ReadWhole(it->path()))
            photo.digest = std::hash<std::string>{}(*bytes);
        photos.push_back(std::move(photo));
    }
    // Directory order is unspecified; sorting makes two readings of the album comparable.
    std::sort(photos.begin(), photos.end(), [](const Photo& a, const Photo& b) { return a.name < b.name; });
    return photos;
}

std::vector<PlacedRect> ReadPlacedRects(const fs::path& treeDump) {
    std::vector<PlacedRect> rects;
    std::optional<std::string> text = ReadWhole(treeDump);
    if (!text) return rects;
    const nlohmann::json tree = nlohmann::json::parse(*text, nullptr, false);
    if (!tree.is_array()) return rects;
    constexpr std::string_view PREFIX = "Placed";
    for (const nlohmann::json& node : tree) {
        // The contains test must come first: indexing a const JSON object with an absent key is
        // undefined.
        if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) continue;
        const std::string name = node["name"].get<std::string>();
        const nlohmann::json& rect = node.contains("rect") ? node["rect"] : nlohmann::json();
        if (!name.starts_with(PREFIX) || !rect.is_array() || rect.size() != 4) continue;
        const std::string digits = name.substr(PREFIX.size());
        // At most nine digits, so that std::stoi cannot overflow an int. "Placed12" gives 12,
        // while "Placed" and "PlacedX" are skipped.
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), ::isdigit) || digits.size() > 9)
            continue;
        bool numbers = true;
        for (const nlohmann::json& value : rect)
            numbers = numbers && value.is_number();
        // get<double> throws on a value that is not a number, so the whole rectangle is dropped.
        if (!numbers) continue;
        rects.push_back({std::stoi(digits), rect[0].get<double>(), rect[1].get<double>(),
                         rect[2].get<double>(), rect[3].get<double>()});
    }
    return rects;
}

// placedRects stays empty here, because rectangles come from a running game and not from the
// directory.
DataState ReadDataState(const fs::path& dataDir, const fs::path& scratch, const fs::path& album) {
    DataState state;
    if (!album.empty()) {
        state.album = ReadAlbum(album);
        state.albumTemporaries = FindTemporaries(album);
    }
    state.dollsFileExists =
        ReadStore(dataDir / "playerData.json", state.dolls, ReadPlayerData, state.fileProblems);
    state.placedFileExists =
        ReadStore(dataDir / "itemCreated.json", state.placed, ReadItemsCreated, state.fileProblems);
    ReadPrefs(dataDir, scratch, state);
    state.temporaries = FindTemporaries(dataDir);
    std::error_code error;
    // Looks only at the top level and keeps directory order, so corruptStores is unsorted.
    for (fs::directory_iterator it(dataDir, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with("prefs.db.corrupt"))
            state.corruptStores.push_back(it->path());
    return state;
}

} // namespace crash
