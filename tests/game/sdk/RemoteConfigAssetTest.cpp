/*
 * Loads the remote defaults from the source assets and compares them with a fixed table of key
 * names and types. The table is kept by hand, so a newly read key is covered only once it is added
 * here.
 */
#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "game/sdk/KV_RemoteConfig.h"

using namespace KelvaneSDK;

namespace {

// The shipped defaults hold every remote value the game reads, with its type and a readable default.
TEST(RemoteConfigAsset, ShippedDefaultsCoverEveryKeyTheGameReads) {
    engine::Assets::SetRoot(VESTIARY_SOURCE_ASSETS);
    Vestiary::AssetProblems problems;
    const std::optional<KV_RemoteConfig> config =
        KV_RemoteConfig::Load(KV_RemoteConfig::ASSET_PATH, problems);
    ASSERT_TRUE(config);
    // A config can load and still report problems. ADD_FAILURE does not stop the test, so they all
    // appear in one run.
    for (const Vestiary::AssetProblem& problem : problems)
        ADD_FAILURE() << problem.Line();
    struct Key {
        const char* name;
        DATA_TYPE type;
    };
    for (const Key& key :
         {Key{"ads_interval", DATA_TYPE::NUMBER}, Key{"inter_delay_time", DATA_TYPE::NUMBER},
          Key{"resume_ads", DATA_TYPE::BOOLEAN}, Key{"rating_popup", DATA_TYPE::BOOLEAN},
          Key{"rating_location", DATA_TYPE::NUMBER}, Key{"show_open_ads", DATA_TYPE::BOOLEAN},
          Key{"show_open_ads_first_open", DATA_TYPE::BOOLEAN}, Key{"show_collap_ad", DATA_TYPE::BOOLEAN},
          Key{"enable_collap_ingame", DATA_TYPE::BOOLEAN}, Key{"collapsible_reload_time", DATA_TYPE::NUMBER},
          Key{"first_open_collap_ads", DATA_TYPE::NUMBER}}) {
        const RemoteConfigData* entry = config->Find(key.name);
        // A missing entry ends the test here, because the next checks read through the pointer.
        ASSERT_NE(entry, nullptr) << key.name;
        EXPECT_EQ(entry->Type, key.type) << key.name;
        if (key.type == DATA_TYPE::BOOLEAN) {
            // Compared in lower case, so True passes as well. KV_Utils::StringToBool takes texts
            // such as 1 or yes for false, so a default written that way could switch a feature off
            // unnoticed.
            std::string text = entry->DefaultValue;
            for (char& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_TRUE(text == "true" || text == "false") << key.name << ": " << entry->DefaultValue;
        }
    }
}

} // namespace
