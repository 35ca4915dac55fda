#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/core/CatalogSO.h"
#include "game/core/OrderedSlotMap.h"

namespace {

using Vestiary::OrderedSlotMap;
using Vestiary::SLOT_ID;

// Runs "+K" (add), "-K" (remove), "=K" (set again) and "clear" on a map of one-letter keys and answers
// the keys in walk order, each with the value it holds ("A1 C3").
std::string RunScript(const std::string& script) {
    OrderedSlotMap<char, int> map;
    std::istringstream words(script);
    std::string word;
    int next = 1;
    while (words >> word) {
        if (word == "clear")
            map.Clear();
        else if (word[0] == '-')
            map.Remove(word[1]);
        else
            map.Set(word[1], next++);
    }
    std::string order;
    for (char key : map.Keys()) {
        if (!order.empty()) order += ' ';
        order += key;
        order += std::to_string(*map.Find(key));
    }
    return order;
}

struct Case {
    const char* script;
    const char* order;
};

class PlaceOrder : public ::testing::TestWithParam<Case> {};

TEST_P(PlaceOrder, WalksPlacesNotInsertionOrder) {
    EXPECT_EQ(RunScript(GetParam().script), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    OrderedSlotMap, PlaceOrder,
    ::testing::Values(Case{"+A +B +C", "A1 B2 C3"},
                      // one freed place is taken by the next key
                      Case{"+A +B +C -B +D", "A1 D4 C3"},
                      // place 1 freed, then place 0: the last freed (0) is reused first, then 1
                      Case{"+A +B +C -B -A +D +E", "D4 E5 C3"},
                      // with no freed place left, a new place goes after all others
                      Case{"+A +B -A +C +D", "C3 B2 D4"},
                      // setting a present key keeps its place
                      Case{"+A +B =A", "A3 B2"},
                      // removing an absent key frees nothing
                      Case{"+A -Z +B", "A1 B2"},
                      // clear forgets freed places as well as entries
                      Case{"+A +B -A clear +C +D +E", "C3 D4 E5"}));

TEST(OrderedSlotMap, DollSlotsExample) {
    // Wearing EYES, HAIR_FRONT and UPPER, dropping HAIR_FRONT, then wearing SHOE.
    OrderedSlotMap<SLOT_ID, int> map;
    map.Set(SLOT_ID::EYES, 1);
    map.Set(SLOT_ID::HAIR_FRONT, 2);
    map.Set(SLOT_ID::UPPER, 3);
    EXPECT_TRUE(map.Remove(SLOT_ID::HAIR_FRONT));
    EXPECT_FALSE(map.Remove(SLOT_ID::HAIR_FRONT));
    map.Set(SLOT_ID::SHOE, 4);
    EXPECT_EQ(map.Keys(), (std::vector{SLOT_ID::EYES, SLOT_ID::SHOE, SLOT_ID::UPPER}));
    EXPECT_EQ(map.Values(), (std::vector{1, 4, 3}));
    EXPECT_EQ(map.Count(), 3u);
    EXPECT_FALSE(map.ContainsKey(SLOT_ID::HAIR_FRONT));
    EXPECT_EQ(map.Find(SLOT_ID::HAIR_FRONT), nullptr);
}

} // namespace
