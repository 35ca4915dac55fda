#include "app/App.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <stdlib.h>
#include <thread>

#include "app/AssetsFolder.h"
#include "app/DemoScene.h"
#include "app/FrameLog.h"
#include "app/GameSession.h"
#include "app/Quoted.h"
#include "app/ScriptFeed.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "app/SimKeys.h"
#include "app/TourScript.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/CanvasScaler.h"
#include "game/layout/GameScene.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* PREFS_FILE_NAME = "prefs.db";
constexpr const char* LOG_FILE_NAME = "vestiary.log";

std::atomic<int> g_interruptedBy{0}; // the signal that asked the program to end, else 0
extern "C" void OnInterrupt(int signal) {
    g_interruptedBy = signal;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string ScriptName(const AppOptions& options) {
    if (options.tour) return "the tour";
    return *options.script == "-" ? "<stdin>" : *options.script;
}

// The script, parsed whole before anything runs, or a message for stderr.
std::optional<std::vector<ScriptCommand>> LoadScript(const AppOptions& options, std::string& error) {
    std::optional<std::string> source;
    if (options.tour)
        source = TourScript(*options.tour);
    else if (*options.script == "-")
        source = std::string(std::istreambuf_iterator<char>(std::cin), {});
    else
        source = platform::Files::ReadAll(*options.script);
    if (!source) {
        error = "cannot read the script " + ScriptName(options);
        return std::nullopt;
    }
    ParsedScript parsed = ParseScript(*source);
    if (parsed.error) {
        error = ScriptName(options) + " line " + std::to_string(parsed.error->line) + ": " +
                parsed.error->message;
        return std::nullopt;
    }
    return std::move(parsed.commands);
}

// Applies the --sim file; every key and value is checked as a script's `sim` line would be.
bool LoadSimFile(const fs::path& file, std::string& error) {
    std::string firstBad;
    int listener = platform::SimSettings::AddListener([&](const std::string& key, const std::string& value) {
        if (auto problem = CheckSimSetting(key, value); problem && firstBad.empty()) firstBad = *problem;
    });
    platform::SimSettings::LoadResult result = platform::SimSettings::LoadFile(file);
    platform::SimSettings::RemoveListener(listener);
    if (!result.ok)
        error = "--sim " + file.string() + ": " + result.error;
    else if (!firstBad.empty())
        error = "--sim " + file.string() + ": " + firstBad;
    return error.empty();
}

// A fresh folder of its own for a tour without --data-dir, so that it plays the first run whatever the
// player's own data holds.
std::optional<fs::path> MakeTourDataDirectory() {
    std::string pattern = (fs::temp_directory_path() / "vestiary-tour-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return std::nullopt;
    return fs::path(pattern);
}

// The options as typed, for the log's launch line; arguments with spaces are quoted.
std::string JoinArguments(const std::vector<std::string>& args) {
    std::string joined;
    for (const std::string& arg : args) {
        if (!joined.empty()) joined += ' ';
        joined += arg.find_first_of(" \t") == std::string::npos && !arg.empty() ? arg : Quoted(arg);
    }
    return joined;
}

} // namespace

int App::Main(const std::vector<std::string>& args, ScriptFeed* feed) {
    CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.options) {
        std::cerr << "vestiary: " << parsed.error << "\n" << CommandLineUsage();
        return 2;
    }
    AppOptions& options = *parsed.options;
    if (feed && (options.script || options.tour)) {
        std::cerr << "vestiary: " << feed->Name() << " plays in place of --script and --tour\n";
        return 2;
    }
    if (options.showHelp) {
        std::cout << CommandLineUsage();
        return 0;
    }
    if (options.showVersion) {
        std::cout << "vestiary " << VESTIARY_VERSION << "\n";
        return 0;
    }

    // Everything that can be refused is checked before the first file is touched.
    std::string error;
    std::optional<std::vector<ScriptCommand>> script;
    if ((options.script || options.tour) && !(script = LoadScript(options, error))) {
        std::cerr << "vestiary: " << error << "\n";
        return 2;
    }
    AssetsSearch assets = FindAssets(options.assetsDir);
    if (!assets.found) {
        std::cerr << "vestiary: " << NoAssetsMessage(assets) << "\n";
        return 2;
    }
    options.assetsDir = *assets.found;
    if (options.simFile && !LoadSimFile(*options.simFile, error)) {
        std::cerr << "vestiary: " << error << "\n";
        return 2;
    }
    std::error_code ec;
    std::unique_ptr<FrameLog> frameLog;
    if (options.frameLog && !(frameLog = FrameLog::Open(*options.frameLog))) {
        std::cerr << "vestiary: cannot write --frame-log " << options.frameLog->string() << "\n";
        return 2;
    }
    std::optional<fs::path> tourDataDir;
    if (options.tour && !options.dataDir) {
        if (!(tourDataDir = MakeTourDataDirectory())) {
            std::cerr << "vestiary: cannot make a data directory for the tour\n";
            return 2;
        }
        options.dataDir = tourDataDir;
    }
    // The tour's photo stays with its data rather than in the player's pictures.
    if (options.tour && !options.galleryDir) options.galleryDir = *options.dataDir / "gallery";
    if (options.dataDir) {
        fs::create_directories(*options.dataDir, ec);
        if (!fs::is_directory(*options.dataDir, ec)) {
            std::cerr << "vestiary: cannot use --data-dir " << options.dataDir->string() << "\n";
            return 2;
        }
        platform::SetDataDirectory(fs::absolute(*options.dataDir, ec));
    }
    // Made only when the first photo is saved: a launch alone leaves the user's folders as they were.
    if (options.galleryDir) platform::Gallery::SetDirectory(*options.galleryDir);

    App app(std::move(options), JoinArguments(args));
    app._frameLog = std::move(frameLog);
    int status = app.Run(script, feed);
    if (tourDataDir) {
        // Kept when a step failed: its log tells why.
        if (status == 0)
            fs::remove_all(*tourDataDir, ec);
        else
            std::cerr << "vestiary: the tour's data directory is kept: " << tourDataDir->string() << "\n";
    }
    return status;
}

App::App(AppOptions options, std::string commandLine)
    : _options(std::move(options)), _commandLine(std::move(commandLine)) {}
App::~App() = default;

int App::Run(const std::optional<std::vector<ScriptCommand>>& script, ScriptFeed* feed) {
    const fs::path& dataDir = platform::DataDirectory();
    engine::Debug::SetStderrLevel(_options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
    engine::Debug::SetLogFile(dataDir / LOG_FILE_NAME);
    std::string header = "==== vestiary " VESTIARY_VERSION " started with: ";
    engine::Debug::WriteFileHeader(header.append(_commandLine));
    engine::Assets::SetRoot(*_options.assetsDir);
    engine::Debug::Log("assets from " + _options.assetsDir->string());
    platform::Device::SetHeadless(_options.headless);
    platform::Prefs::Open(dataDir / PREFS_FILE_NAME);
    platform::Files::RemoveStaleTemporaries(dataDir); // of every writer a kill interrupted

    if (_options.headless)
        _device = engine::RenderDevice::CreateHeadless(_options.width, _options.height);
    else
        _device = engine::RenderDevice::CreateWindow({_options.width, _options.height, "Vestiary", true});
    if (!_device) {
        std::cerr << "vestiary: could not open the screen (see " << (dataDir / LOG_FILE_NAME).string()
                  << ")\n";
        platform::Prefs::Close();
        return 1;
    }
    // A frame log times the drawing of every frame, as a window draws them.
    engine::RenderPipeline::SetOnDemand(_options.headless && !_frameLog);
    engine::Pictures::SetScreenScale(static_cast<float>(_options.height) /
                                     engine::CanvasScaler::DEFAULT_REFERENCE.y);
    engine::Audio::Open(_options.headless);
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    int status = 0;
    _scripted = script || feed;
    if (_scripted) {
        ScriptRunner runner(*this);
        ScriptOutcome outcome = script ? runner.Run(*script) : runner.Run(*feed);
        const std::string name = script ? ScriptName(_options) : feed->Name();
        if (outcome.status == ScriptStatus::Failed) {
            std::cerr << "vestiary: " << name << " " << outcome.failure << "\n";
            status = 1;
        } else if (outcome.status == ScriptStatus::Quit && g_interruptedBy) {
            // The lines after the interruption never ran, so the script proved nothing: the shell's
            // status for a signal, never a pass.
            std::cerr << "vestiary: " << name << " was interrupted before its end\n";
            status = 128 + g_interruptedBy;
        }
    } else {
        EnsureStarted();
        while (RunFrame()) {
        }
    }

    _session.reset();
    _frameLog.reset();
    engine::Audio::Close();
    platform::Prefs::Close();
    _device.reset();
    engine::Debug::SetLogFile({});
    return status;
}

void App::EnsureStarted() {
    if (_session) return;
    _session =
        std::make_unique<GameSession>(!_options.headless, _options.demo ? BuildDemoScene : BuildGameScene);
    _nextFrameAt = SteadySeconds();
}

bool App::RunFrame() {
    if (g_interruptedBy) return false;
    _device->PollEvents();
    _session->RunFrame();
    const std::int64_t presentBegan = engine::FrameLoop::ThreadCpuMicroseconds();
    _device->Present();
    if (_frameLog) {
        const engine::FrameLoop::FrameCost& cost = _session->LastFrameCost();
        _frameLog->Write(cost.updateMicroseconds,
                         cost.renderMicroseconds + engine::FrameLoop::ThreadCpuMicroseconds() - presentBegan);
    }
    // Headless scripts run as fast as they can; anything a person watches (or waits on) runs at the
    // game's frame rate.
    if (!_options.headless || !_scripted) Pace();
    return !_session->QuitRequested() && !g_interruptedBy;
}

void App::Pace() {
    int fps = engine::Time::TargetFrameRate();
    _nextFrameAt += 1.0 / (fps > 0 ? fps : 60);
    double now = SteadySeconds();
    if (_nextFrameAt < now - 0.1)
        _nextFrameAt = now; // fell behind (a stall): do not race to catch up
    else if (_nextFrameAt > now)
        std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrameAt - now));
}

void App::SetFocus(bool hasFocus) {
    _session->SetFocus(hasFocus);
}

void App::Restart() {
    _session.reset();
    // A fresh process would open the store anew; closing it also checkpoints what the last run wrote.
    platform::Prefs::Close();
    platform::Prefs::Open(platform::DataDirectory() / PREFS_FILE_NAME);
}
