/*
 * Compares snapshots of the game's data directory and returns one line of text per broken rule, so
 * an empty list means that all held. CheckAfterKill sets the state before a run against the state
 * after it, using the run's plan to tell which dolls may be gone and which object may have moved.
 * It shares CheckHeld with CheckWhole, which needs only a single state, and calls CheckAlbum for
 * the photos. CheckAfterRestart instead compares the stored files with the preferences dumped by a
 * run. The functions keep no state between calls; the only files opened from here are the
 * previews, through CheckPng.
 */
#include "tools/crash_harness/Checks.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace crash {
namespace {

std::string PreviewName(int id) {
    return "CameraScreenShot" + std::to_string(id) + ".png";
}

// A missing key reads as -1, which CheckAfterRestart always reports: the counts it wants are never
// negative, and a next id must be above -1 even when nothing is stored.
long long Value(const std::map<std::string, long long>& prefs, const std::string& key) {
    auto found = prefs.find(key);
    return found == prefs.end() ? -1 : found->second;
}

bool Near(double a, double b, double slack) {
    return std::abs(a - b) <= slack;
}

// Streamed rather than summed: GCC 12 at -O3 takes a chain of string sums for an overlapping copy.
std::string Point(double x, double y) {
    std::ostringstream text;
    text << '(' << std::to_string(x) << ", " << std::to_string(y) << ')';
    return text.str();
}

// Of the objects under the drag's press one at most has moved, to where the drop put it, never half way;
// the others stay where they were.
void CheckPlaces(const DataState& before, const Plan& plan, const DataState& after,
                 std::vector<std::string>& problems) {
    constexpr double SLACK = 1e-3;
    const Drag& drag = plan.drag;
    // A zero on either axis means the scale has not been measured, and no drop point can be worked
    // out.
    const bool scaleKnown = plan.unitsPerPixelX != 0 && plan.unitsPerPixelY != 0;
    int moved = 0;
    for (const ItemDataInHome& item : after.placed.ListItemData) {
        const auto was = std::find_if(before.placed.ListItemData.begin(), before.placed.ListItemData.end(),
                                      [&](const ItemDataInHome& old) { return old.Id == item.Id; });
        // An object with no earlier record has no old place to compare with.
        if (was == before.placed.ListItemData.end()) continue;
        const double x = item.Position.x, y = item.Position.y, fromX = was->Position.x,
                     fromY = was->Position.y;
        if (Near(x, fromX, SLACK) && Near(y, fromY, SLACK)) continue;
        const std::string name = "placed object " + std::to_string(item.Id);
        // Only objects under the press may move at all, so for any other the distance does not
        // matter.
        if (std::find(drag.candidates.begin(), drag.candidates.end(), item.Id) == drag.candidates.end()) {
            problems.push_back(name + " moved from " + Point(fromX, fromY) + " to " + Point(x, y) +
                               " without a drag");
            continue;
        }
        // Testing for exactly 2 reports this once, even if a third object moved as well.
        if (++moved == 2) problems.push_back("one drag moved two placed objects");
        // With a drag of 100 pixels at 0.01 units each, an object from x = 2 should land at 3. The
        // slack is then 0.001 + 2% of 1, so 2.979 to 3.021 passes and a place half way, such as
        // 2.5, does not.
        const double toX = fromX + drag.dx * plan.unitsPerPixelX, toY = fromY + drag.dy * plan.unitsPerPixelY;
        // Until a whole run has shown how far a pixel goes, a drop only has to move both axes.
        const bool dropped = scaleKnown ? Near(x, toX, SLACK + std::abs(toX - fromX) * 0.02) &&
                                              Near(y, toY, SLACK + std::abs(toY - fromY) * 0.02)
                                        : !Near(x, fromX, SLACK) && !Near(y, fromY, SLACK);
        if (!dropped) {
            std::ostringstream problem;
            problem << name << " is at " << Point(x, y) << ", neither where it was " << Point(fromX, fromY)
                    << " nor where it was dropped";
            // With the scale unknown, toX and toY are not a real drop point, so they are left out
            // of the message.
            if (scaleKnown) problem << ' ' << Point(toX, toY);
            problems.push_back(problem.str());
        }
    }
}

// Of the dolls and placed objects held, whatever came before: no id twice, each doll's whole preview
// picture where its record says, and no placed copy of a doll that is not held.
void CheckHeld(const DataState& state, const fs::path& dataDir, std::vector<std::string>& problems) {
    // The set drops repeated ids, so a difference in size reveals a duplicate; it gives one
    // message however many there are.
    const std::vector<int> held = state.DollIds();
    const std::set<int> heldSet(held.begin(), held.end());
    if (heldSet.size() != held.size()) problems.push_back("two dolls share an id");

    const fs::path previews = dataDir / "CaptureImage";
    for (const UserDataInGame& doll : state.dolls.ListData) {
        const fs::path expected = previews / PreviewName(doll.Id);
        // The picture is checked where the doll's id says it belongs, not where the record points,
        // so a wrong path and a damaged picture are reported separately.
        if (fs::path(doll.PreviewPath) != expected)
            problems.push_back("doll " + std::to_string(doll.Id) + " names the preview " + doll.PreviewPath);
        if (std::string why = CheckPng(expected); !why.empty())
            problems.push_back("doll " + std::to_string(doll.Id) + ": preview " + why);
    }

    std::set<int> placedIds;
    for (const ItemDataInHome& placed : state.placed.ListItemData) {
        if (!placedIds.insert(placed.Id).second)
            problems.push_back("two placed objects share the id " + std::to_string(placed.Id));
        // A negative IdDoll marks an object that is not a copy of a doll. Zero is a real doll id,
        // hence >= 0.
        if (placed.IdDoll >= 0 && !heldSet.count(placed.IdDoll))
            problems.push_back("placed object " + std::to_string(placed.Id) + " is a copy of doll " +
                               std::to_string(placed.IdDoll) + ", which is not saved");
    }
}

} // namespace

std::vector<std::string> CheckAfterKill(const DataState& before, const Plan& plan, const DataState& after,
                                        const fs::path& dataDir) {
    std::vector<std::string> problems = after.fileProblems;
    if (!after.prefs) problems.push_back(after.prefsProblem);
    // A store file that was not there before the run may still be absent after it; only one that
    // existed must survive.
    if (before.dollsFileExists && !after.dollsFileExists) problems.push_back("playerData.json is gone");
    if (before.placedFileExists && !after.placedFileExists) problems.push_back("itemCreated.json is gone");
    // The comparisons below need complete lists and readable counters. Going on with a torn dolls
    // file would report its dolls as lost and bury the real cause.
    if (!problems.empty()) return problems;

    const std::vector<int> startIds = before.DollIds();
    const std::set<int> deleted(plan.deleted.begin(), plan.deleted.end());
    std::set<int> required;
    for (int id : startIds)
        if (!deleted.count(id)) required.insert(id);
    const long long indexBefore = before.Pref("player_data_index");
    const long long indexAfter = after.Pref("player_data_index");
    // Say dolls 0, 1 and 2 were held, the script deletes 0, and the index went from 3 to 5. Then
    // 1, 2, 3 and 4 are required, while 0 and 5 are allowed but not demanded. Holding 1, 2 and 4
    // reports doll 3 as lost; holding a 6 reports it as never saved.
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
    CheckHeld(after, dataDir, problems);
    CheckPlaces(before, plan, after, problems);
    const std::vector<std::string> album = CheckAlbum(before, after);
    problems.insert(problems.end(), album.begin(), album.end());
    return problems;
}

// Unlike CheckAfterKill this does not stop at a file problem: the rules in CheckHeld need no
// earlier state, so they can be applied to whatever records were read.
std::vector<std::string> CheckWhole(const DataState& state, const fs::path& dataDir) {
    std::vector<std::string> problems = state.fileProblems;
    if (!state.prefs) problems.push_back(state.prefsProblem);
    CheckHeld(state, dataDir, problems);
    return problems;
}

// Every photo is a whole picture and every one taken before the run is still there, by its bytes, since
// a new photo may take an older one's name. A photo a kill cut short leaves its temporary in the album
// until the next photo is saved, which sweeps it first.
std::vector<std::string> CheckAlbum(const DataState& before, const DataState& after) {
    std::vector<std::string> problems;
    // A multiset, because two photos with the same bytes share a digest and both have to be
    // accounted for.
    std::multiset<std::size_t> earlier;
    for (const Photo& photo : before.album)
        earlier.insert(photo.digest);
    // New means bytes that no earlier photo had; the name is not looked at.
    const bool newPhoto = std::any_of(after.album.begin(), after.album.end(),
                                      [&](const Photo& photo) { return !earlier.count(photo.digest); });
    // Only temporaries from before the run count here. One that this run's own kill left behind is
    // no problem.
    for (const fs::path& left : before.albumTemporaries)
        if (newPhoto && std::find(after.albumTemporaries.begin(), after.albumTemporaries.end(), left) !=
                            after.albumTemporaries.end())
            problems.push_back("a new photo was saved beside an earlier one's temporary " +
                               left.filename().string());
    std::multiset<std::size_t> held;
    for (const Photo& photo : after.album) {
        held.insert(photo.digest);
        if (!photo.problem.empty()) problems.push_back("photo " + photo.name + ": " + photo.problem);
    }
    for (const Photo& photo : before.album) {
        // Erasing through the iterator removes a single entry, so each earlier photo uses up one
        // match. If two had digest A and only one is left, the second is reported as lost; erasing
        // by value would drop all the matches at once.
        if (auto found = held.find(photo.digest); found != held.end())
            held.erase(found);
        else
            problems.push_back("photo " + photo.name + " taken before the run is lost");
    }
    return problems;
}

// The state passed in must belong to the same moment as the dump, since the counts and highest ids
// from the files are held against the dumped counters.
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
    // max_element on an empty list gives nothing that may be read, so -1 stands for no doll. The
    // counter then only has to be 0 or more.
    const int highestDoll = ids.empty() ? -1 : *std::max_element(ids.begin(), ids.end());
    auto expectEqual = [&](const std::string& key, long long wanted, const std::string& what) {
        if (const long long found = Value(prefs, key); found != wanted)
            problems.push_back(key + " is " + std::to_string(found) + " with " + std::to_string(wanted) +
                               " " + what);
    };
    // The counter must be strictly above the highest stored id, or the next save would reuse that
    // id. Gaps are fine: with dolls 0 and 4 the count must be 2, while the index may be 5 or more.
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
