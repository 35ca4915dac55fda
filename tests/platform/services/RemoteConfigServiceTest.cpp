/*
 * Follows remote configuration values from the simulated settings to the getters: a "remote.<key>"
 * setting is what the server would serve, a fetch picks it up, and an activation makes it
 * readable. Until then, and for keys not served, the defaults registered in SetUp answer. Fetch
 * and activation both answer through the caller object while frames run, so each test must step
 * frames before it looks at a result. The activated values are also stored in the data directory,
 * which the last test relies on.
 */
#include "platform/services/RemoteConfigService.h"
#include "tests/platform/services/ServicesFixture.h"

using namespace platform;
using Status = RemoteConfigService::LastFetchStatus;
using Reason = RemoteConfigService::FetchFailureReason;

namespace {

class RemoteConfigServiceTest : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        RemoteConfigService::SetDefaults({{"interval", "30"}, {"enabled", "True"}, {"title", "Dolls"}});
    }
    // Fetch then activate, as the game does; whether anything was activated.
    bool FetchAndActivate() {
        bool fetched = false, activated = false;
        // The activation is requested from inside the fetch's answer, so the two are chained. The
        // callbacks write to locals by reference, which works because the frames run before this
        // method returns.
        RemoteConfigService::FetchAsync(*caller, 0, [&] {
            fetched = true;
            RemoteConfigService::ActivateAsync(*caller, [&](bool result) { activated = result; });
        });
        RunFrames(3);
        // The answer is expected for failed, throttled and pending fetches too; what tells them
        // apart is the activation result and Info().
        EXPECT_TRUE(fetched);
        return activated;
    }
};

TEST_F(RemoteConfigServiceTest, KeysReadTheirDefaultsUntilServedValuesAreActivated) {
    SimSettings::Set("remote.interval", "2.9");
    SimSettings::Set("remote.enabled", "0");
    // The settings already hold 2.9 and "0", but nothing has been fetched, so the defaults 30 and
    // true still answer.
    EXPECT_EQ(RemoteConfigService::GetDouble("interval"), 30);
    EXPECT_TRUE(RemoteConfigService::GetBoolean("enabled"));

    bool fetched = false;
    RemoteConfigService::FetchAsync(*caller, 0, [&] { fetched = true; });
    RunFrames(2);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(RemoteConfigService::GetDouble("interval"), 30) << "fetched, not yet active";

    bool activated = false;
    RemoteConfigService::ActivateAsync(*caller, [&](bool result) { activated = result; });
    RunFrames(2);
    EXPECT_TRUE(activated);
    EXPECT_DOUBLE_EQ(RemoteConfigService::GetDouble("interval"), 2.9);
    EXPECT_FALSE(RemoteConfigService::GetBoolean("enabled"));
    EXPECT_EQ(RemoteConfigService::GetString("title"), "Dolls") << "not served: its default";
    EXPECT_EQ(RemoteConfigService::GetString("unknown"), "");
    EXPECT_EQ(RemoteConfigService::Info().lastFetchStatus, Status::Success);
}

TEST_F(RemoteConfigServiceTest, ValueTextsConvert) {
    struct Case {
        const char* served;
        double number;
        bool boolean;
    };
    // Text that is not wholly a number reads as 0, so "12abc" is not 12, and "yes" is not a true
    // value. An empty text still counts as served: GetString gives "" and not the default "Dolls".
    for (const Case& c : {Case{"TRUE", 0, true}, Case{"1", 1, true}, Case{"yes", 0, false},
                          Case{"-2.9", -2.9, false}, Case{"12abc", 0, false}, Case{"", 0, false}}) {
        SimSettings::Set("remote.title", c.served);
        ASSERT_TRUE(FetchAndActivate());
        EXPECT_DOUBLE_EQ(RemoteConfigService::GetDouble("title"), c.number) << c.served;
        EXPECT_EQ(RemoteConfigService::GetBoolean("title"), c.boolean) << c.served;
        EXPECT_EQ(RemoteConfigService::GetString("title"), c.served);
    }
}

TEST_F(RemoteConfigServiceTest, FailedFetchesKeepTheLastActivatedValues) {
    SimSettings::Set("remote.interval", "45");
    ASSERT_TRUE(FetchAndActivate());
    // 99 is on offer during every case below; reading 45 afterwards shows that none of them let it
    // through.
    SimSettings::Set("remote.interval", "99");
    SimSettings::Set("clock", "2024-03-05T14:00:00");
    struct Case {
        const char* outcome;
        const char* network;
        Status status;
        Reason reason;
    };
    for (const Case& c : {Case{"fail", "on", Status::Failure, Reason::Error},
                          Case{"throttled", "on", Status::Failure, Reason::Throttled},
                          Case{"pending", "on", Status::Pending, Reason::None},
                          Case{"ok", "off", Status::Failure, Reason::Error}}) {
        SimSettings::Set("remote.fetch", c.outcome);
        SimSettings::Set("network", c.network);
        EXPECT_FALSE(FetchAndActivate()) << c.outcome;
        const RemoteConfigService::FetchInfo info = RemoteConfigService::Info();
        EXPECT_EQ(info.lastFetchStatus, c.status) << c.outcome;
        EXPECT_EQ(info.lastFetchFailureReason, c.reason) << c.outcome;
        EXPECT_EQ(RemoteConfigService::GetDouble("interval"), 45) << c.outcome;
    }
    SimSettings::Set("network", "on");
    // The throttling ends one hour after the simulated clock's 14:00, and is still reported after
    // the later pending and offline cases.
    EXPECT_EQ(RemoteConfigService::FormatTime(RemoteConfigService::Info().throttledEndTime),
              "2024-03-05 15:00:00");
}

TEST_F(RemoteConfigServiceTest, ActivatedValuesOutliveTheLaunch) {
    SimSettings::Set("remote.interval", "45");
    ASSERT_TRUE(FetchAndActivate());
    // Another data directory has its own values; coming back reads this one's stored file afresh.
    const std::filesystem::path elsewhere = dir / "elsewhere";
    platform::SetDataDirectory(elsewhere);
    RemoteConfigService::SetDefaults({{"interval", "30"}});
    EXPECT_EQ(RemoteConfigService::GetDouble("interval"), 30);
    platform::SetDataDirectory(dir);
    RemoteConfigService::SetDefaults({{"interval", "30"}});
    // The setting still serves 45, so the fetch is made to fail: the 45 read below can then come
    // from the stored file alone.
    SimSettings::Set("remote.fetch", "fail");
    EXPECT_FALSE(FetchAndActivate());
    EXPECT_EQ(RemoteConfigService::GetDouble("interval"), 45);
}

} // namespace
