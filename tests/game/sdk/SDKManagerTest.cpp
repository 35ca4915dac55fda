/*
 * Checks the SDK facade by what it leaves behind: lines in the attribution log, stored preferences
 * and prefixed log messages. Only the first test launches the SDK objects; the others call static
 * functions, which therefore have to work with no SDK object in the scene. Each expected log is
 * compared whole, so an extra or reordered line fails too.
 */
#include "game/sdk/KV_Data.h"
#include "game/sdk/KV_Utils.h"
#include "platform/services/AttributionService.h"
#include "platform/services/GameAnalyticsService.h"
#include "platform/storage/Prefs.h"
#include "tests/game/sdk/SdkFixture.h"

using namespace KelvaneSDK;

namespace {

class SDKManagerTest : public sdktest::SdkTest {};

TEST_F(SDKManagerTest, StartsItsServicesAndPushesAttributionEvents) {
    Launch();
    // The attribution host is already set before any frame has run, while the analytics service is
    // checked only after the first one.
    EXPECT_EQ(platform::AttributionService::Host(), platform::AttributionService::SERVICE_HOST);
    RunFrames(1);
    EXPECT_TRUE(platform::GameAnalyticsService::IsInitialized());
    SDKManager::PushAFEvent("completed_level_1");
    EXPECT_EQ(Lines("attribution.jsonl"), (std::vector<std::string>{Event("completed_level_1")}));
    EXPECT_TRUE(HasDebugLine("====> Kelvane SDK: af_sendEvent completed_level_1"));
}

TEST_F(SDKManagerTest, InterstitialMilestonesAreSentOnce) {
    // Sixteen calls pass 5, 10 and 15 once each. The call only counts and sends milestones: the
    // full list below has no line for a single display.
    for (int i = 0; i < 16; ++i)
        SDKManager::LogAFInterDisplayedTime();
    EXPECT_EQ(KV_Data::AFInterDisplayedTime(), 16);
    EXPECT_EQ(Lines("attribution.jsonl"), (std::vector<std::string>{Event("af_inters_displayed_5_times"),
                                                                    Event("af_inters_displayed_10_times"),
                                                                    Event("af_inters_displayed_15_times")}));
}

TEST_F(SDKManagerTest, AdRevenueGoesToAttributionAndTheLog) {
    // The extras are passed with format first but come out with country first, in the log file and
    // the message alike, because they are written in key order.
    SDKManager::LogAFAdRevenue("network", "mediation", 0.0125, "USD",
                               {{"format", "banner"}, {"country", "fr"}});
    EXPECT_EQ(Lines("attribution.jsonl"),
              (std::vector<std::string>{
                  R"({"revenue": {"monetization_network": "network", )"
                  R"("mediation_network": "mediation", "revenue": 0.0125, "currency": "USD", )"
                  R"("extra": {"country": "fr", "format": "banner"}}})"}));
    EXPECT_TRUE(
        HasDebugLine("====> Kelvane SDK: Log ads revenue: NetworkName: network - NetworkType: mediation - "
                     "Revenue: 0.0125 - Currency: USD - Dictionary: {country: fr, format: banner}"));
}

TEST_F(SDKManagerTest, OwnPreferenceKeysAndTheirDefaults) {
    EXPECT_EQ(KV_Data::AFInterDisplayedTime(), 0);
    EXPECT_TRUE(KV_Data::MediationEnableAd());
    KV_Data::MediationEnableAd(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(platform::Prefs::GetInt("mediation_enable_ad", -1), 0);
    EXPECT_FALSE(KV_Data::MediationEnableAd());
    platform::Prefs::SetInt("mediation_enable_ad", 2);
    EXPECT_FALSE(KV_Data::MediationEnableAd()) << "only 1 reads as true";
}

TEST_F(SDKManagerTest, UtilsLogWithThePrefixAtTheirLevel) {
    KV_Utils::Log("a", LogType::Log);
    KV_Utils::Log("b", LogType::Warning);
    KV_Utils::Log("c", LogType::Exception);
    // Warnings and exceptions share the problem list in call order; only the plain level reaches
    // the debug list.
    EXPECT_EQ(debugLines, (std::vector<std::string>{"====> Kelvane SDK: a"}));
    EXPECT_EQ(problemLines, (std::vector<std::string>{"====> Kelvane SDK: b", "====> Kelvane SDK: c"}));
    for (const char* text : {"true", "True", "TRUE"})
        EXPECT_TRUE(KV_Utils::StringToBool(text)) << text;
    // Case is ignored but nothing is trimmed, so a trailing space is enough to make the text
    // false.
    for (const char* text : {"1", "yes", "true ", "", "tru"})
        EXPECT_FALSE(KV_Utils::StringToBool(text)) << text;
}

} // namespace
