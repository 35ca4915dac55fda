// The monkey's moves are play-script lines the game accepts, inside the screen, acting only on what the
// screen offers, and taps lean towards the controls pressed least.
#include <gtest/gtest.h>

#include <map>

#include "app/ScriptParser.h"
#include "tools/monkey/Moves.h"

namespace {

using monkey::Glance;
using monkey::Target;

constexpr int WIDTH = 600, HEIGHT = 1000;

// The rectangle is 20 by 20 and centred on the tap point, so At("Canvas/Tab0", 20, 980) spans 10
// to 30 across and 970 to 990 down.
Target At(const std::string& path, int x, int y) {
    return {path, {float(x - 10), float(y - 10), 20, 20}, x, y};
}

// The far edges are excluded, so x = 600 is already outside. Only a Drag has its second point
// judged; for other kinds x2 and y2 are ignored.
bool Inside(const ScriptCommand& command) {
    auto in = [](float x, float y) { return x >= 0 && y >= 0 && x < WIDTH && y < HEIGHT; };
    return in(command.x, command.y) && (command.kind != CommandKind::Drag || in(command.x2, command.y2));
}

TEST(MovesTest, EveryMoveIsAScriptLineInsideTheScreenOnWhatIsThere) {
    Glance bare;
    Glance busy;
    busy.taps = {At("Canvas/OnClickOK", 300, 500), At("Canvas/Tab0", 20, 980)};
    // Ten pixels from the right and top edges: a scroll starting here leaves the screen unless
    // ChooseMove keeps its end point in.
    busy.scrolls = {At("Canvas/_scrollRect", 590, 10)};
    // This rectangle reaches over the left and bottom edges (-5 to 15, 985 to 1005), which tries
    // the same limit for a dragged object.
    busy.placed = {At("_parent/Placed3", 5, 995)};
    busy.typing = true;
    const struct {
        const char* what;
        const Glance& glance;
    } cases[] = {{"nothing to press", bare}, {"controls, a list, a placed object, a field", busy}};
    for (const auto& c : cases) {
        // Each case starts from the same fixed seed, so a failing move comes up again on the next
        // run.
        std::mt19937_64 random(11);
        std::map<std::string, int> kinds;
        for (int i = 0; i < 3000; ++i) {
            const monkey::Move move = monkey::ChooseMove(c.glance, WIDTH, HEIGHT, {}, random);
            ++kinds[move.kind];
            ASSERT_FALSE(move.lines.empty()) << c.what;
            for (const std::string& line : move.lines) {
                const ParsedScript parsed = ParseScript(line);
                // Both checks must be fatal: without them a bad line would go on to front() on a
                // list that may be empty.
                ASSERT_FALSE(parsed.error) << c.what << ": " << line << ": " << parsed.error->message;
                ASSERT_EQ(parsed.commands.size(), 1u) << c.what << ": " << line;
                EXPECT_TRUE(Inside(parsed.commands.front())) << c.what << ": " << line;
            }
        }
        // The busy glance fills all three lists and the bare one none, so taps can speak for
        // scrolls and placed too. The comparison works both ways: each kind must turn up within
        // 3000 moves when offered, and never otherwise.
        const bool any = !c.glance.taps.empty();
        for (const char* kind : {"tap", "scroll", "drag placed"})
            EXPECT_EQ(any, kinds.count(kind) > 0) << c.what << ": " << kind;
        EXPECT_GT(kinds["wait"], kinds["long wait"]) << c.what;
    }
}

TEST(MovesTest, TapsLeanTowardsTheControlsPressedLeast) {
    Glance glance;
    glance.taps = {At("Canvas/Often", 100, 100), At("Canvas/Seldom", 200, 200)};
    // Seldom is left out of the map on purpose: a control with no entry has to be treated as one
    // not pressed yet.
    const std::map<std::string, int> pressed = {{"Canvas/Often", 99}};
    std::mt19937_64 random(5);
    std::map<std::string, int> tapped;
    for (int i = 0; i < 4000; ++i)
        if (monkey::Move move = monkey::ChooseMove(glance, WIDTH, HEIGHT, pressed, random);
            !move.control.empty())
            ++tapped[move.control];
    EXPECT_GT(tapped["Canvas/Often"], 0) << "a control pressed often is still pressed";
    // The check before it rules out a count of zero, which would make this ratio easy to meet.
    // With Often tapped 100 times, Seldom needs at least 501.
    EXPECT_GT(tapped["Canvas/Seldom"], 5 * tapped["Canvas/Often"]);
}

} // namespace
