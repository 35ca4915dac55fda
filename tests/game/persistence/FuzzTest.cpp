// Malformed stored text of every kind goes through the three readers: none may crash or hang, and
// whatever they make of it writes back as a file that reads cleanly.
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "game/persistence/SaveFormat.h"
#include "game/persistence/UnlockData.h"

namespace {

using persistencetest::Golden;

// Damages a text in one to three random steps, each drawn from seven kinds of harm. All draws come
// from one seeded generator in a fixed order, so a seed replays the same texts, and adding or
// removing a draw changes every text after it.
class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    std::string Mutate(std::string text) {
        const int steps = 1 + Below(3);
        for (int i = 0; i < steps; ++i) {
            switch (Below(7)) {
            case 0:
                // The new length runs from 0 to the full size, so this step may empty the text or
                // leave it whole, and the steps after it have to cope with an empty one.
                text.resize(Below(static_cast<int>(text.size()) + 1));
                break;
            case 1:
                FlipBytes(text);
                break;
            case 2:
                Insert(text,
                       Pick({"\xff", "\xc3\x28", "\xed\xa0\x80", "\xf0\x28\x8c\x28", "\x00", "\xc0\xaf"}));
                break;
            case 3:
                Insert(text, Pick({"1e999", "-1e999", "99999999999999999999999", "-9223372036854775809",
                                   "18446744073709551616", "0.5", "NaN", "1e-999"}));
                break;
            case 4:
                Insert(text, Pick({"null", "true", "\"x\"", "[]", "{}", "[{}]", "{\"instanceID\":{}}", ","}));
                break;
            case 5:
                ReplaceValue(text);
                break;
            default:
                Nest(text);
                break;
            }
        }
        return text;
    }

private:
    // Returns 0 to n - 1, or 0 when n is not positive, which avoids a remainder by zero. Callers
    // pass size() + 1 where the end of the text is a valid position too.
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(_random() % static_cast<unsigned>(n)); }
    std::string Pick(std::initializer_list<const char*> choices) {
        // The choice "\x00" reaches here as a C string of length zero, so an empty result stands
        // for it and becomes one NUL byte.
        std::string picked = *(choices.begin() + Below(static_cast<int>(choices.size())));
        return picked.empty() ? std::string(1, '\0') : picked;
    }
    void Insert(std::string& text, const std::string& piece) {
        text.insert(static_cast<size_t>(Below(static_cast<int>(text.size()) + 1)), piece);
    }
    void FlipBytes(std::string& text) {
        for (int n = Below(4) + 1; n > 0 && !text.empty(); --n)
            text[static_cast<size_t>(Below(static_cast<int>(text.size())))] = static_cast<char>(_random());
    }
    // A value after a colon becomes one of another type.
    void ReplaceValue(std::string& text) {
        size_t colon = text.find(':', static_cast<size_t>(Below(static_cast<int>(text.size()))));
        if (colon == std::string::npos) return;
        // The value is taken to end at the next comma or brace, so for [1,2] only [1 is replaced
        // and ,2] stays behind, which damages the text further.
        size_t end = text.find_first_of(",}", colon);
        if (end == std::string::npos) return;
        text.replace(colon + 1, end - colon - 1,
                     Pick({"\"7\"", "[1,2]", "{\"a\":1}", "-1", "4294967296", "null"}));
    }
    // Deep nesting, as arrays or as objects: a recursive reader would run out of stack.
    void Nest(std::string& text) {
        // 1000 to 30999 levels are opened and none is closed.
        const size_t depth = 1000 + static_cast<size_t>(Below(30000));
        std::string open;
        const char* level = Below(2) ? "[" : "{\"a\":";
        for (size_t i = 0; i < depth; ++i)
            open += level;
        text.insert(static_cast<size_t>(Below(static_cast<int>(text.size()) + 1)), open);
    }

    std::mt19937 _random;
};

TEST(FuzzTest, MalformedStoredTextNeverBreaksAReader) {
    engine::Debug::SetStderrEnabled(false);
    const std::vector<std::string> seeds = {Golden("playerData.json"), Golden("itemCreated.json"),
                                            Golden("unlockRecord.json"), "{}", ""};
    Mutator mutator(20240305);
    for (int round = 0; round < 1000; ++round) {
        // The five seeds take turns, so each is damaged in 200 of the 1000 rounds.
        const std::string text = mutator.Mutate(seeds[static_cast<size_t>(round) % seeds.size()]);
        SCOPED_TRACE("round " + std::to_string(round));

        ReadReport report;
        PlayerData dolls = ReadPlayerData(text, report);
        ReadReport again;
        // What the first read made of the text is not judged. Only its rewritten form has to read
        // cleanly.
        ReadPlayerData(WritePlayerData(dolls), again);
        ASSERT_TRUE(again.Clean()) << again.Summary("rewritten dolls");

        PlayerDataCreateInhome placed = ReadItemsCreated(text, report);
        ReadItemsCreated(WriteItemsCreated(placed), again);
        ASSERT_TRUE(again.Clean()) << again.Summary("rewritten placed objects");

        Vestiary::UnlockData unlocked = Vestiary::ReadUnlockData(text);
        // This reader gives no report, so the numbers themselves are compared after a second trip.
        ASSERT_EQ(Vestiary::ReadUnlockData(Vestiary::WriteUnlockData(unlocked)).Data, unlocked.Data);
    }
    engine::Debug::SetStderrEnabled(true);
}

} // namespace
