/*
 * Answers the game's questions about its surroundings (run mode, version, free space, network) and
 * opens URLs. Free space and network consult SimSettings at each call, so a changed setting takes
 * effect at the next question. The headless flag is shared state: SetHeadless also reseeds the
 * random streams, and OpenUrl reads the flag to decide whether a real process is started.
 */
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <spawn.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <thread>

#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Files.h"

extern char** environ;

namespace platform::Device {
namespace {

// Headless until SetHeadless says otherwise, so OpenUrl starts no process before then.
bool g_headless = true;
std::string g_lastUrl;

} // namespace

void SetHeadless(bool headless) {
    g_headless = headless;
    // Either branch restarts both random streams, so numbers drawn before this call do not
    // influence later ones. The fixed seed makes headless runs repeat.
    if (headless) {
        SeedRandom(0x5EED);
    } else {
        std::random_device entropy;
        // Two draws fill the high and low 32 bits of the 64-bit seed.
        SeedRandom((std::uint64_t(entropy()) << 32) | entropy());
    }
}

bool IsHeadless() {
    return g_headless;
}

std::string AppVersion() {
    return VESTIARY_VERSION;
}

std::int64_t FreeDiskMegabytes() {
    if (std::optional<std::string> simulated = SimSettings::Get("disk-free")) {
        double megabytes = 0;
        const char* end = simulated->data() + simulated->size();
        auto [stop, error] = std::from_chars(simulated->data(), end, megabytes);
        // The whole text must be consumed, so "12abc" is refused; from_chars also accepts "inf"
        // and "nan", which isfinite turns away.
        if (error == std::errc() && stop == end && std::isfinite(megabytes)) {
            // Past the ends of the integer the conversion is undefined: saturate instead.
            const double whole = std::floor(megabytes);
            // 2^63 is one above the largest int64, hence >=, while -2^63 itself fits, hence the
            // strict < below. Ordinary values round down: 1.5 gives 1 and -0.5 gives -1.
            if (whole >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
            if (whole < -0x1p63) return std::numeric_limits<std::int64_t>::min();
            return static_cast<std::int64_t>(whole);
        }
        engine::Debug::LogWarning("sim disk-free \"" + *simulated +
                                  "\" is not a number; using the real figure");
    }
    struct statvfs info {};
    if (::statvfs(DataDirectory().c_str(), &info) != 0) {
        engine::Debug::LogError("Cannot read the free space of " + DataDirectory().string() + ": " +
                                std::strerror(errno));
        return 0;
    }
    // Widened before multiplying, so the byte count is not computed in a narrower type: 262144
    // free blocks of 4096 bytes give 1024.
    return static_cast<std::int64_t>(std::uint64_t(info.f_bavail) * info.f_frsize / (1024 * 1024));
}

bool IsNetworkReachable() {
    const std::string setting = SimSettings::Get("network", "on");
    if (setting == "off") return false;
    if (setting != "on")
        engine::Debug::LogWarning("sim network \"" + setting + "\" is neither on nor off; taken as on");
    return true;
}

bool OpenUrl(std::string_view url) {
    // A leading '-' would reach the opener as an option; control characters have no place in a URL.
    bool clean = !url.empty() && url.front() != '-';
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) clean = false;
    if (!clean) {
        engine::Debug::LogWarning("Refused to open the URL \"" + std::string(url) + "\"");
        return false;
    }
    // Recorded before the headless return and the spawn, so LastOpenedUrl reports the URL even
    // when no opener ran or it failed to start. A refused URL leaves the previous one in place.
    g_lastUrl = url;
    engine::Debug::Log("Open URL: " + g_lastUrl);
    if (g_headless) return true;
    const char* argv[] = {"xdg-open", g_lastUrl.c_str(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted. Success means only
    // that the opener started, not that it showed the page.
    if (int error =
            posix_spawnp(&child, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ)) {
        engine::Debug::LogError(std::string("Cannot start xdg-open: ") + std::strerror(error));
        return false;
    }
    // Reaped out of the frame, so the opener neither blocks the game nor lingers as a zombie.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

std::string LastOpenedUrl() {
    return g_lastUrl;
}

} // namespace platform::Device
