#include "tools/crash_harness/Phases.h"

#include <iterator>

namespace crash {
namespace {

// The dress-up tab and the items on it that the dolls are dressed from: the ones free to wear, since a
// locked one opens its popup over the screen instead.
constexpr const char* DRESS_TAB = "Tab6";
constexpr int ITEM_CHOICES[] = {1, 2, 4, 6};
// Beyond this many saved dolls the run deletes the oldest, so the home never fills up over a long run.
constexpr std::size_t DOLLS_KEPT = 2;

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
        {"delete", DeleteOldestDoll}, {"save", SaveNewDoll}, {"place", PlaceDollAndSticker},
        {"edit", EditNewestDoll},     {"clear", ClearHome},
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

std::string CheckScript(const DataState& state, const std::string& prefsDump) {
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
    return script;
}

} // namespace crash
