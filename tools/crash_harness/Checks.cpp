#include "tools/crash_harness/Checks.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace crash {
namespace {

std::string PreviewName(int id) {
    return "CameraScreenShot" + std::to_string(id) + ".png";
}

long long Value(const std::map<std::string, long long>& prefs, const std::string& key) {
    auto found = prefs.find(key);
    return found == prefs.end() ? -1 : found->second;
}

} // namespace

std::vector<std::string> CheckAfterKill(const DataState& before, const Plan& plan, const DataState& after,
                                        const fs::path& dataDir) {
    std::vector<std::string> problems = after.fileProblems;
    if (!after.prefs) problems.push_back(after.prefsProblem);
    if (before.dollsFileExists && !after.dollsFileExists) problems.push_back("playerData.json is gone");
    if (before.placedFileExists && !after.placedFileExists) problems.push_back("itemCreated.json is gone");
    if (!problems.empty()) return problems;

    const std::vector<int> startIds = before.DollIds();
    const std::set<int> deleted(plan.deleted.begin(), plan.deleted.end());
    std::set<int> required;
    for (int id : startIds)
        if (!deleted.count(id)) required.insert(id);
    const long long indexBefore = before.Pref("player_data_index");
    const long long indexAfter = after.Pref("player_data_index");
    for (long long id = indexBefore; id < indexAfter; ++id)
        required.insert(static_cast<int>(id));
    std::set<int> allowed = required;
    allowed.insert(deleted.begin(), deleted.end());
    allowed.insert(static_cast<int>(indexAfter));

    const std::vector<int> held = after.DollIds();
    const std::set<int> heldSet(held.begin(), held.end());
    for (int id : required)
        if (!heldSet.count(id)) problems.push_back("doll " + std::to_string(id) + " was saved but is lost");
    for (int id : held)
        if (!allowed.count(id))
            problems.push_back("doll " + std::to_string(id) + " is held but was never saved");
    if (heldSet.size() != held.size()) problems.push_back("two dolls share an id");

    const fs::path previews = dataDir / "CaptureImage";
    for (const UserDataInGame& doll : after.dolls.ListData) {
        const fs::path expected = previews / PreviewName(doll.Id);
        if (fs::path(doll.PreviewPath) != expected)
            problems.push_back("doll " + std::to_string(doll.Id) + " names the preview " + doll.PreviewPath);
        if (std::string why = CheckPng(expected); !why.empty())
            problems.push_back("doll " + std::to_string(doll.Id) + ": preview " + why);
    }

    std::set<int> placedIds;
    for (const ItemDataInHome& placed : after.placed.ListItemData) {
        if (!placedIds.insert(placed.Id).second)
            problems.push_back("two placed objects share the id " + std::to_string(placed.Id));
        if (placed.IdDoll >= 0 && !heldSet.count(placed.IdDoll))
            problems.push_back("placed object " + std::to_string(placed.Id) + " is a copy of doll " +
                               std::to_string(placed.IdDoll) + ", which is not saved");
    }
    return problems;
}

std::vector<std::string> CheckAfterRestart(const DataState& files,
                                           const std::map<std::string, long long>& prefs,
                                           const std::vector<fs::path>& temporaries) {
    std::vector<std::string> problems;
    for (const fs::path& left : temporaries)
        problems.push_back("a temporary is left after the start: " + left.string());
    for (const fs::path& aside : files.corruptStores)
        problems.push_back("the preferences were moved aside: " + aside.filename().string());

    const std::vector<int> ids = files.DollIds();
    long long dolls = 0, decorations = 0;
    int highestPlaced = -1;
    for (const ItemDataInHome& placed : files.placed.ListItemData) {
        (placed.IdDoll >= 0 ? dolls : decorations) += 1;
        highestPlaced = std::max(highestPlaced, placed.Id);
    }
    const int highestDoll = ids.empty() ? -1 : *std::max_element(ids.begin(), ids.end());
    auto expectEqual = [&](const std::string& key, long long wanted, const std::string& what) {
        if (const long long found = Value(prefs, key); found != wanted)
            problems.push_back(key + " is " + std::to_string(found) + " with " + std::to_string(wanted) +
                               " " + what);
    };
    auto expectPast = [&](const std::string& key, int highest, const std::string& what) {
        if (const long long found = Value(prefs, key); found <= highest)
            problems.push_back(key + " is " + std::to_string(found) + " while " + what + " " +
                               std::to_string(highest) + " is stored");
    };
    expectEqual("count_save_player", static_cast<long long>(ids.size()), "dolls saved");
    expectEqual("index_doll_inHome", dolls, "dolls placed");
    expectEqual("itemCreated", decorations, "decorations placed");
    expectPast("player_data_index", highestDoll, "doll");
    expectPast("count_save_item_created", highestPlaced, "placed object");
    return problems;
}

} // namespace crash
