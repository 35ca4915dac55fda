// The real game, headless, with every frame drawn as a window draws it: each case plays a short script
// through the driver's own runner and times every frame (update and drawing together, wall clock).
//   Screen_*         the median frame over the last 120 frames on one screen, over its baseline: one
//                    memcpy of a 720 x 1280 frame, timed in the same process (goal: at most 40)
//   DressUpSession   a dress-up visit that opens every tab twice and wears an item in each: the worst
//                    frame over the median (goal: at most 2), and each tab's second opening over its first
//                    (goal: at most 0.1); tab_*_open_us give the openings' own times, since an opening
//                    cannot cost less than the frame that shows it, and tab_*_update_us the update part
//                    of those frames alone (the tap's own work, without drawing); entry_update_us is the
//                    update of the frame that starts the visit under the curtain. Unpaced, frames follow
//                    one another at once, so the pictures the workers prepare in a second of play are
//                    still being made a few frames later; paced, a frame starts every 1/60 s, as a window's
//                    do, and the visit takes its two minutes
//   SessionMemory    that session in a child process: its peak resident memory over the most bytes of
//                    decoded pictures one frame drew from (goal: at most 3), counting whole pictures
//                    (peak_over_on_screen) and the part of them the textures keep (peak_over_on_screen_kept)
//   StartToFirstFrame  building the game and drawing its first frame, in a fresh child process, over a
//                    child that only opens SDL and presents one frame (goal: at most 10)
// peak_rss_mb of the in-process cases is the whole program's so far.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSession.h"
#include "app/ScriptHost.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "game/layout/GameScene.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int SCREEN_WIDTH = 720, SCREEN_HEIGHT = 1280;
constexpr auto FRAME_PERIOD = std::chrono::microseconds(16667);
// CI's check that the cases still run: frames are drawn only where measured, and few of them.
const bool g_short = std::getenv("VESTIARY_BENCH_SHORT") != nullptr;
const int STEADY_FRAMES = g_short ? 5 : 120;
const std::string TAB_WAIT = g_short ? "0.05" : "0.6"; // seconds on a tab before and after wearing

double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// One memcpy of a whole frame: the floor any drawn frame is read against.
double FrameMemcpyMicros() {
    std::vector<std::uint8_t> from(std::size_t(SCREEN_WIDTH) * SCREEN_HEIGHT * 4, 7), to(from.size());
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
        auto start = Clock::now();
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        times.push_back(MicrosSince(start));
    }
    return Median(times);
}

// Runs scripts on the real game with every frame drawn, timing each frame.
class TimedHost final : public ScriptHost {
public:
    TimedHost() {
        std::string pattern = (fs::temp_directory_path() / "vestiary-frames-XXXXXX").string();
        _dataDir = ::mkdtemp(pattern.data());
        platform::SetDataDirectory(_dataDir);
        engine::Assets::SetRoot(VESTIARY_ASSETS_DIR);
        platform::Device::SetHeadless(true);
        platform::Prefs::Open(_dataDir / "prefs.db");
        _device = engine::RenderDevice::CreateHeadless(SCREEN_WIDTH, SCREEN_HEIGHT);
        engine::RenderPipeline::SetOnDemand(g_short); // a window draws every frame
        engine::Pictures::SetScreenScale(SCREEN_HEIGHT / 1280.0f);
        engine::Audio::Open(true);
    }
    ~TimedHost() override {
        _session.reset();
        engine::Audio::Close();
        platform::Prefs::Close();
        _device.reset();
        platform::SetDataDirectory({});
        std::error_code error;
        fs::remove_all(_dataDir, error);
    }

    // False, with the reason in failure, when the script fails.
    bool Play(const std::string& script, std::string& failure) {
        ParsedScript parsed = ParseScript(script);
        if (parsed.error) {
            failure = "line " + std::to_string(parsed.error->line) + ": " + parsed.error->message;
            return false;
        }
        ScriptOutcome outcome = ScriptRunner(*this).Run(parsed.commands);
        failure = outcome.failure;
        return outcome.status != ScriptStatus::Failed;
    }

    const std::vector<double>& FrameMicros() const { return _frameMicros; }
    // The update part of each frame (thread CPU time, as --frame-log writes it).
    const std::vector<double>& UpdateMicros() const { return _updateMicros; }
    // Called after every frame.
    void SetFrameObserver(std::function<void()> observer) { _observer = std::move(observer); }
    // Frames start 1/60 s apart, as a window's do, instead of one after another.
    void SetPaced(bool paced) { _paced = paced; }

    void EnsureStarted() override {
        if (!_session) _session = std::make_unique<GameSession>(false, BuildGameScene);
    }
    bool RunFrame() override {
        if (_paced) {
            std::this_thread::sleep_until(_nextFrame);
            _nextFrame = std::max(Clock::now(), _nextFrame + FRAME_PERIOD);
        }
        auto start = Clock::now();
        _session->RunFrame();
        _device->Present();
        _frameMicros.push_back(MicrosSince(start));
        _updateMicros.push_back(static_cast<double>(_session->LastFrameCost().updateMicroseconds));
        if (_observer) _observer();
        return true;
    }
    void SetFocus(bool hasFocus) override { _session->SetFocus(hasFocus); }
    void Restart() override { _session.reset(); }

private:
    fs::path _dataDir;
    std::unique_ptr<engine::RenderDevice> _device;
    std::unique_ptr<GameSession> _session;
    std::vector<double> _frameMicros;
    std::vector<double> _updateMicros;
    std::function<void()> _observer;
    bool _paced = false;
    Clock::time_point _nextFrame = Clock::now();
};

// Tap-to-play opens the home screen; its add tile starts a new doll on the dress-up screen.
const char* const TO_HOME = "wait 10.5\ntap-name OnClickTapToPlay\nwait 2\n";
const std::string TO_DRESS_UP = std::string(TO_HOME) + "tap-name DollTile0\nwait 2\n";

// The median of the last STEADY_FRAMES frames of the script, over the memcpy floor.
void Screen(benchmark::State& state, const std::string& reachScreen) {
    engine::Debug::SetStderrEnabled(false);
    std::vector<double> medians;
    for (auto _ : state) {
        TimedHost host;
        std::string failure;
        bool played = host.Play(reachScreen, failure);
        engine::RenderPipeline::SetOnDemand(false);
        if (!played || !host.Play("frames " + std::to_string(STEADY_FRAMES) + "\n", failure)) {
            state.SkipWithError(failure.c_str());
            return;
        }
        const auto& frames = host.FrameMicros();
        medians.push_back(Median({frames.end() - STEADY_FRAMES, frames.end()}));
    }
    double floor = FrameMemcpyMicros(), median = Median(medians);
    state.counters["median_frame_us"] = median;
    state.counters["memcpy_us"] = floor;
    state.counters["frame_over_memcpy"] = median / floor;
    state.counters["peak_rss_mb"] = PeakResidentMb();
}

BENCHMARK_CAPTURE(Screen, Loading, std::string("frames 30\n"))->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Screen, Home,
                  std::string(TO_HOME) + "tap-name HomeTab2\nwait 1\ntap-name Picture0\nwait 0.5\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Screen, DressUp, TO_DRESS_UP)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Screen, ColourDialog,
                  std::string(TO_DRESS_UP) + "tap-name Tab1\nwait 0.6\ntap-name Swatch11\nwait 0.5\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Screen, OnlineGifts, std::string(TO_DRESS_UP) + "wait 14\ntap-name _gift\nwait 1\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Every tab opened, an item worn in it; then every tab once more.
const int g_tabs = g_short ? 2 : 19;

void DressUpSession(benchmark::State& state, bool paced) {
    engine::Debug::SetStderrEnabled(false);
    std::vector<double> worstOverMedian, secondOverFirst, worst, median, firstOpens, secondOpens,
        firstUpdates, secondUpdates, entryUpdates;
    for (auto _ : state) {
        TimedHost host;
        host.SetPaced(paced);
        std::string failure;
        if (!host.Play(TO_DRESS_UP, failure)) {
            state.SkipWithError(failure.c_str());
            return;
        }
        engine::RenderPipeline::SetOnDemand(false);
        // From the tap on: entering the screen is part of the session.
        const std::size_t sessionStart = host.FrameMicros().size() - 120;
        entryUpdates.push_back(
            *std::max_element(host.UpdateMicros().begin() + sessionStart, host.UpdateMicros().end()));
        std::vector<double> firstOpen, secondOpen, firstUpdate, secondUpdate;
        for (int round = 0; round < 2; ++round)
            for (int tab = 0; tab < g_tabs; ++tab) {
                std::size_t before = host.FrameMicros().size();
                // The tap's frame is the one that opens the tab and shows its thumbnails.
                if (!host.Play("tap-name Tab" + std::to_string(tab) + "\n", failure)) {
                    state.SkipWithError(failure.c_str());
                    return;
                }
                double open = 0, update = 0;
                for (std::size_t i = before; i < host.FrameMicros().size(); ++i) {
                    open = std::max(open, host.FrameMicros()[i]);
                    update = std::max(update, host.UpdateMicros()[i]);
                }
                (round == 0 ? firstOpen : secondOpen).push_back(open);
                (round == 0 ? firstUpdate : secondUpdate).push_back(update);
                if (!host.Play("wait " + TAB_WAIT + "\ntap-name Item1\nwait " + TAB_WAIT + "\n", failure)) {
                    state.SkipWithError(failure.c_str());
                    return;
                }
            }
        std::vector<double> session(host.FrameMicros().begin() + sessionStart, host.FrameMicros().end());
        double sessionMedian = Median(session),
               sessionWorst = *std::max_element(session.begin(), session.end());
        worst.push_back(sessionWorst);
        median.push_back(sessionMedian);
        worstOverMedian.push_back(sessionWorst / sessionMedian);
        std::vector<double> ratios;
        for (int tab = 0; tab < g_tabs; ++tab)
            ratios.push_back(secondOpen[tab] / firstOpen[tab]);
        secondOverFirst.push_back(*std::max_element(ratios.begin(), ratios.end()));
        state.counters["tab_second_over_first_median"] = Median(ratios);
        firstOpens.push_back(Median(firstOpen));
        secondOpens.push_back(Median(secondOpen));
        firstUpdates.push_back(Median(firstUpdate));
        secondUpdates.push_back(Median(secondUpdate));
    }
    state.counters["tab_first_open_us"] = Median(firstOpens);
    state.counters["tab_second_open_us"] = Median(secondOpens);
    state.counters["tab_first_update_us"] = Median(firstUpdates);
    state.counters["tab_second_update_us"] = Median(secondUpdates);
    state.counters["entry_update_us"] = Median(entryUpdates);
    state.counters["worst_frame_us"] = Median(worst);
    state.counters["median_frame_us"] = Median(median);
    state.counters["worst_over_median"] = Median(worstOverMedian);
    state.counters["tab_second_over_first_max"] = Median(secondOverFirst);
    state.counters["peak_rss_mb"] = PeakResidentMb();
}
BENCHMARK_CAPTURE(DressUpSession, Unpaced, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(DressUpSession, Paced, true)->Unit(benchmark::kMillisecond)->Iterations(1);

// Child modes of this same program, so both sides of the start-up figure pay the same process start,
// and a session's memory is its own process's.
constexpr const char* BARE_FRAME = "--child-bare-frame";
constexpr const char* GAME_FRAME = "--child-game-frame";
constexpr const char* SESSION = "--child-session";

int BareFrame() {
    // No window, as the game's headless run: the software renderer into a memory surface.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, SCREEN_WIDTH, SCREEN_HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}

int GameFrame() {
    engine::Debug::SetStderrEnabled(false);
    TimedHost host;
    host.EnsureStarted();
    host.RunFrame();
    engine::Pictures::HoldPreloads(false);
    // The process image is thrown away: what follows the first frame is not part of the start.
    std::_Exit(0);
}

// The dress-up session of DressUpSession in one script, every frame drawn; writes the most bytes of
// decoded pictures any frame drew from into the file named.
int Session(const char* report) {
    engine::Debug::SetStderrEnabled(false);
    std::string script = TO_DRESS_UP;
    for (int round = 0; round < 2; ++round)
        for (int tab = 0; tab < g_tabs; ++tab)
            script += "tap-name Tab" + std::to_string(tab) + "\nwait " + TAB_WAIT +
                      "\ntap-name Item1\nwait " + TAB_WAIT + "\n";
    std::size_t mostOnScreen = 0, mostKept = 0;
    {
        TimedHost host;
        host.SetFrameObserver([&] {
            const engine::RenderDevice& device = engine::RenderDevice::Current();
            mostOnScreen = std::max(mostOnScreen, device.LastFrameTextureBytes());
            mostKept = std::max(mostKept, device.LastFrameKeptBytes());
        });
        std::string failure;
        if (!host.Play(script, failure)) return 1;
    }
    // This process's own high-water mark: the parent's accounting of a spawned child counts the
    // parent's memory too.
    long peakKb = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld kB", &peakKb) == 1) break;
        std::fclose(status);
    }
    FILE* out = std::fopen(report, "w");
    if (!out) return 1;
    std::fprintf(out, "%zu %ld %zu\n", mostOnScreen, peakKb, mostKept);
    return std::fclose(out) == 0 ? 0 : 1;
}

double ChildMillis(const char* self, const char* mode, const char* argument = nullptr) {
    auto start = Clock::now();
    pid_t child = 0;
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), const_cast<char*>(argument), nullptr};
    if (posix_spawn(&child, self, nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return MicrosSince(start) / 1000;
}

std::string g_self;

void StartToFirstFrame(benchmark::State& state) {
    std::vector<double> bare, game;
    for (auto _ : state) {
        bare.push_back(ChildMillis(g_self.c_str(), BARE_FRAME));
        game.push_back(ChildMillis(g_self.c_str(), GAME_FRAME));
        if (bare.back() < 0 || game.back() < 0) {
            state.SkipWithError("a child run failed");
            return;
        }
    }
    state.counters["bare_sdl_ms"] = Median(bare);
    state.counters["game_ms"] = Median(game);
    state.counters["game_over_bare"] = Median(game) / Median(bare);
}
// Peak resident memory of a whole session in its own process, over the most decoded pictures one of its
// frames drew from (goal: at most 3).
void SessionMemory(benchmark::State& state) {
    const std::string report =
        (fs::temp_directory_path() / ("vestiary-memory-" + std::to_string(getpid()))).string();
    for (auto _ : state)
        if (ChildMillis(g_self.c_str(), SESSION, report.c_str()) < 0) {
            state.SkipWithError("the session failed");
            return;
        }
    double onScreenMb = 0, keptMb = 0, peakMb = 0;
    if (FILE* in = std::fopen(report.c_str(), "r")) {
        std::size_t bytes = 0, kept = 0;
        long peakKb = 0;
        if (std::fscanf(in, "%zu %ld %zu", &bytes, &peakKb, &kept) == 3) {
            onScreenMb = bytes / (1024.0 * 1024.0);
            keptMb = kept / (1024.0 * 1024.0);
            peakMb = peakKb / 1024.0;
        }
        std::fclose(in);
    }
    std::remove(report.c_str());
    state.counters["peak_rss_mb"] = peakMb;
    state.counters["on_screen_mb"] = onScreenMb;
    state.counters["peak_over_on_screen"] = onScreenMb > 0 ? peakMb / onScreenMb : 0;
    state.counters["on_screen_kept_mb"] = keptMb;
    state.counters["peak_over_on_screen_kept"] = keptMb > 0 ? peakMb / keptMb : 0;
}
BENCHMARK(SessionMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(g_short ? 1 : 5);

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], BARE_FRAME) == 0) return BareFrame();
    if (argc > 1 && std::strcmp(argv[1], GAME_FRAME) == 0) return GameFrame();
    if (argc > 2 && std::strcmp(argv[1], SESSION) == 0) return Session(argv[2]);
    g_self = fs::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
