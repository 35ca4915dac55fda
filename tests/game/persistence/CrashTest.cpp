// A process that saves dolls in a loop is killed at random moments: the dolls file must always parse
// and hold every save that returned before the kill.
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <poll.h>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "PersistenceFixture.h"
#include "game/persistence/SaveFormat.h"

namespace {

using namespace persistencetest;

class CrashTest : public PersistenceTest {};

// The child: a fresh run on the data directory, then saves until it is killed, reporting each id after
// WriteFile has returned true.
[[noreturn]] void SaveForever(int reportFd, GameDataManager* store) {
    int next = 0;
    for (const UserDataInGame& doll : store->listPlayerData)
        next = std::max(next, doll.Id + 1);
    for (;; ++next) {
        UserDataInGame doll;
        doll.Id = next;
        doll.Items = {next, next * 7, 3};
        doll.color = "A0B0C0";
        doll.ColorSkin = "F2D0B8";
        doll.PreviewPath = "/saved/CameraScreenShot" + std::to_string(next) + ".png";
        if (store->WriteFile(doll) && ::write(reportFd, &next, sizeof next) != sizeof next) ::_exit(3);
    }
}

TEST_F(CrashTest, EverySaveThatReturnedSurvivesAKill) {
    // SQLite connections must not cross a fork, and the store needs none to save dolls.
    platform::Prefs::Close();
    std::mt19937 random(42);
    std::set<int> reported;
    for (int round = 0; round < 8; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(pipeFds[1], StartStore());
        }
        ::close(pipeFds[1]);
        // Let it save for a while, reading its reports so the pipe never fills.
        const int lifeMs = 5 + static_cast<int>(random() % 60);
        for (int waited = 0; waited < lifeMs; ++waited) {
            pollfd readable{pipeFds[0], POLLIN, 0};
            if (::poll(&readable, 1, 1) > 0) {
                int id;
                if (::read(pipeFds[0], &id, sizeof id) == sizeof id) reported.insert(id);
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own with status " << status;
        for (int id; ::read(pipeFds[0], &id, sizeof id) == sizeof id;)
            reported.insert(id);
        ::close(pipeFds[0]);

        ReadReport report;
        PlayerData onDisk = ReadPlayerData(FileText("playerData.json"), report);
        ASSERT_TRUE(report.Clean()) << "round " << round << ": " << report.Summary("playerData.json");
        std::set<int> stored(onDisk.SaveIds.begin(), onDisk.SaveIds.end());
        for (int id : reported)
            ASSERT_TRUE(stored.count(id)) << "round " << round << ": save " << id << " returned but is lost";
    }
    EXPECT_GT(reported.size(), 8u) << "the children should have saved something";
    std::cout << "[ saves ] " << reported.size() << " saves reported over 8 kills\n";
}

} // namespace
