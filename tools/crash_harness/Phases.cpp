#include "tools/crash_harness/Phases.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace crash {
namespace {

// The dress-up tab and the items on it that the dolls are dressed from: the ones free to wear, since a
// locked one opens its popup over the screen instead.
constexpr const char* DRESS_TAB = "Tab6";
constexpr int ITEM_CHOICES[] = {1, 2, 4, 6};
// Beyond this many saved dolls the run deletes the oldest, so the home never fills up over a long run.
constexpr std::size_t DOLLS_KEPT = 2;
// Where a drag may drop an object: on the screen and well above the bottom band where a release deletes
// it; and the least it moves along each axis, so that a record half moved would show.
constexpr double DROP_LEFT = 120, DROP_RIGHT = 600, DROP_TOP = 220, DROP_BOTTOM = 860;
constexpr double LEAST_MOVE = 40;
constexpr double SCREEN_WIDTH = 720; // the harness plays at the default size

void Line(std::string& script, const std::string& line) {
    script += line;
    script += '\n';
}

std::string Item(Plan& plan) {
    constexpr std::size_t COUNT = std::size(ITEM_CHOICES);
    const std::size_t choice = plan.random ? static_cast<std::size_t>((*plan.random)() % COUNT) : 0;
    return "Item" + std::to_string(ITEM_CHOICES[choice]);
}

// On the dress-up screen: wear one item and press save; back on the home once the curtain opens.
void DressAndSave(std::string& script, Plan& plan) {
    Line(script, "wait 2");
    Line(script, std::string("tap-name ") + DRESS_TAB);
    Line(script, "wait 0.5");
    Line(script, "tap-name " + Item(plan));
    Line(script, "wait 1");
    Line(script, "tap-name btn_Download");
    Line(script, "wait 3");
}

void SaveNewDoll(std::string& script, Plan& plan) {
    Line(script, "tap-name DollTile0");
    DressAndSave(script, plan);
    // Tiles are named after their place in the list, whose first entry is the add tile.
    plan.tiles.push_back("DollTile" + std::to_string(plan.tiles.size() + 1));
    plan.tileIds.push_back(-1);
    Line(script, "expect-visible " + plan.tiles.back());
}

void PlaceDollAndSticker(std::string& script, Plan& plan) {
    if (!plan.tiles.empty()) Line(script, "tap-name " + plan.tiles.back());
    Line(script, "wait 0.5");
    Line(script, "tap-name HomeTab2");
    Line(script, "wait 0.5");
    Line(script, "tap-name Picture" + std::to_string(plan.runIndex % 3));
    Line(script, "wait 0.3");
    Line(script, "tap-name HomeTab0");
    Line(script, "wait 0.5");
}

void EditNewestDoll(std::string& script, Plan& plan) {
    if (plan.tiles.empty()) return;
    Line(script, "tap-name " + plan.tiles.back() + "/OnClickItemEdit");
    DressAndSave(script, plan);
}

void DeleteOldestDoll(std::string& script, Plan& plan) {
    while (plan.tiles.size() > DOLLS_KEPT) {
        Line(script, "tap-name " + plan.tiles.front() + "/OnclickDelete");
        Line(script, "wait 0.5");
        // The tiles after it move up a place and take that place's name, so the last name is gone.
        Line(script, "expect-hidden " + plan.tiles.back());
        if (plan.tileIds.front() >= 0) plan.deleted.push_back(plan.tileIds.front());
        plan.tiles.pop_back();
        plan.tileIds.erase(plan.tileIds.begin());
    }
}

bool Covers(const PlacedRect& rect, double x, double y) {
    return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
}

bool CopyOfDeleted(const Plan& plan, int id) {
    const auto record = std::find_if(plan.placed.begin(), plan.placed.end(),
                                     [&](const ItemDataInHome& item) { return item.Id == id; });
    return record == plan.placed.end() ||
           std::find(plan.deleted.begin(), plan.deleted.end(), record->IdDoll) != plan.deleted.end();
}

// Presses the middle of the last placed object in scene order that lies on screen and drags it to a random
// place. Objects overlap, and which one a press takes is the game's own affair, so every object under the
// press point is a candidate; a copy of a doll deleted earlier in the run is gone by then.
void DragPlacedObject(std::string& script, Plan& plan) {
    plan.drag = {};
    for (auto rect = plan.rects.rbegin(); rect != plan.rects.rend(); ++rect) {
        const double x = rect->x + rect->w / 2, y = rect->y + rect->h / 2;
        if (x < 0 || y < 0 || x >= SCREEN_WIDTH || y > DROP_BOTTOM || CopyOfDeleted(plan, rect->id)) continue;
        double toX = x, toY = y;
        for (int tries = 0; tries < 50 && (std::abs(toX - x) < LEAST_MOVE || std::abs(toY - y) < LEAST_MOVE);
             ++tries) {
            toX = std::uniform_real_distribution<double>(DROP_LEFT, DROP_RIGHT)(*plan.random);
            toY = std::uniform_real_distribution<double>(DROP_TOP, DROP_BOTTOM)(*plan.random);
        }
        const int fromX = static_cast<int>(x), fromY = static_cast<int>(y);
        const int endX = static_cast<int>(toX), endY = static_cast<int>(toY);
        plan.drag.dx = endX - fromX;
        plan.drag.dy = endY - fromY;
        for (const PlacedRect& under : plan.rects)
            if (Covers(under, fromX, fromY) && !CopyOfDeleted(plan, under.id))
                plan.drag.candidates.push_back(under.id);
        Line(script, "drag " + std::to_string(fromX) + " " + std::to_string(fromY) + " " +
                         std::to_string(endX) + " " + std::to_string(endY) + " 0.3");
        Line(script, "wait 0.5");
        return;
    }
}

void TakePhoto(std::string& script, Plan&) {
    Line(script, "tap-name _btnCapture");
    Line(script, "wait 2");
}

// Every other run clears the home, so that placing keeps finding room.
void ClearHome(std::string& script, Plan& plan) {
    if (plan.runIndex % 2 == 0) return;
    Line(script, "tap-name OnClickButtonDelete");
    Line(script, "wait 0.6");
    Line(script, "tap-name WarningDelete/Panel/OnClickOK");
    Line(script, "wait 0.6");
}

} // namespace

const std::vector<Phase>& LoopPhases() {
    // Deleting first keeps the dolls few however the kills fall: a run cut short adds one at most.
    static const std::vector<Phase> PHASES = {
        {"delete", DeleteOldestDoll},   {"drag", DragPlacedObject}, {"save", SaveNewDoll},
        {"place", PlaceDollAndSticker}, {"edit", EditNewestDoll},   {"photo", TakePhoto},
        {"clear", ClearHome},
    };
    return PHASES;
}

std::string StartLines() {
    std::string script;
    Line(script, "wait 10.5");
    Line(script, "tap-name OnClickTapToPlay");
    Line(script, "wait 2");
    return script;
}

std::string LoopScript(const DataState& state, Plan& plan) {
    plan.tiles.clear();
    plan.tileIds = state.DollIds();
    for (std::size_t i = 0; i < plan.tileIds.size(); ++i)
        plan.tiles.push_back("DollTile" + std::to_string(i + 1));
    plan.deleted.clear();
    plan.rects = state.placedRects;
    plan.placed = state.placed.ListItemData;
    std::string script = StartLines();
    for (const Phase& phase : LoopPhases()) {
        Line(script, std::string("# ") + phase.name);
        phase.append(script, plan);
    }
    return script;
}

std::string SetupScript() {
    Plan plan;
    std::string script = StartLines();
    SaveNewDoll(script, plan);
    // The first saved doll's hint hides the add tile until that doll is placed.
    Line(script, "tap-name DollTile1");
    Line(script, "wait 1");
    SaveNewDoll(script, plan);
    return script;
}

std::string CheckScript(const DataState& state, const std::string& prefsDump, const std::string& treeDump) {
    std::string script = StartLines();
    const std::vector<int> ids = state.DollIds();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Line(script, "expect-visible DollTile" + std::to_string(i + 1));
        Line(script, "expect-file CaptureImage/CameraScreenShot" + std::to_string(ids[i]) + ".png");
    }
    Line(script, "expect-hidden DollTile" + std::to_string(ids.size() + 1));
    for (const ItemDataInHome& placed : state.placed.ListItemData)
        Line(script, "expect-visible Placed" + std::to_string(placed.Id));
    Line(script, "dump-prefs " + prefsDump);
    Line(script, "dump-tree " + treeDump);
    return script;
}

} // namespace crash
