/*
 * Checks that ad revenue is recorded at once while the analytics impression waits for analytics to
 * be ready. The analytics object is kept inactive, the payment is logged, and the object is woken
 * at a chosen second. Stepping frames to either side of the expected offer shows when the
 * impression arrives and that it arrives once.
 */
#include "game/sdk/AdNetworkImpression.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/sdk/AnalyticsManager.h"
#include "tests/game/sdk/SdkFixture.h"

namespace {

class AdNetworkImpressionTest : public sdktest::SdkTest {
protected:
    // Adding half a frame before the cast rounds to the nearest frame, so a product a hair under
    // 84 still gives 84 frames and not 83.
    void Seconds(double seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
    int Impressions() const {
        int count = 0;
        for (const std::string& line : Lines("analytics.jsonl"))
            count += line.find("\"ad_impression\"") != std::string::npos;
        return count;
    }
};

TEST_F(AdNetworkImpressionTest, PaidBeforeAnalyticsIsReadyItIsOfferedAgainOnADoublingDelay) {
    struct Case {
        double readyAt;  // seconds after the payment (the analytics object wakes then)
        double loggedAt; // the first offer that finds it ready: 2, 6, 14 ... seconds after the payment
    };
    // Delays of 2, 4 and 8 s put the offers at 2, 6 and 14 s. Analytics that wakes at 3 s has
    // missed the first and is served by the second.
    for (const Case& c : {Case{0.5, 2}, Case{3, 6}, Case{7, 14}}) {
        SCOPED_TRACE("ready at " + std::to_string(c.readyAt));
        NewScene();
        engine::GameObject* analytics = engine::GameObject::Create("AnalyticsManager");
        // Deactivated before the component is added, so analytics cannot start until the test
        // activates the object.
        analytics->SetActive(false);
        analytics->AddComponent<KelvaneSDK::AnalyticsManager>();
        engine::GameObject* reporter = engine::GameObject::Create("Reporter");
        auto* owner = reporter->AddComponent<engine::Component>();
        const int before = Impressions();
        const int revenueBefore = static_cast<int>(Lines("attribution.jsonl").size());

        ASSERT_FALSE(KelvaneSDK::AnalyticsManager::IsReady());
        EXPECT_TRUE(AdNetworkImpression::LogAdImpression(*owner, {2'500, "EUR"}, {"source-id", "Source"},
                                                         AdNetworkImpression::FORMAT_OPEN_ADS));
        EXPECT_EQ(static_cast<int>(Lines("attribution.jsonl").size()), revenueBefore + 1) << "at once";
        Seconds(c.readyAt);
        analytics->SetActive(true);
        // Stops 0.1 s before the expected offer. For readiness at 3 s this waits 2.9 s, to 5.9 s,
        // and shows that becoming ready does not itself send the impression.
        Seconds(c.loggedAt - c.readyAt - 0.1);
        EXPECT_TRUE(KelvaneSDK::AnalyticsManager::IsReady());
        EXPECT_EQ(Impressions(), before);
        Seconds(0.2);
        EXPECT_EQ(Impressions(), before + 1);
        // Runs past the later offer times as well, so a retry that was not stopped after success
        // would add a second line.
        Seconds(30);
        EXPECT_EQ(Impressions(), before + 1) << "once";
    }
    EXPECT_NE(Lines("attribution.jsonl").back().find("\"currency\": \"EUR\""), std::string::npos);
}

} // namespace
