#pragma once
// Settings of the simulated device and vendor services: the --sim file and the driver's `sim` command
// write them; device services and simulated SDKs read them at the moment they act ("network", "clock",
// "ads.rewarded", "remote.KEY", ...). A listener hears every change. Main thread only.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SimSettings {
public:
    static void Set(std::string_view key, std::string_view value);
    static std::optional<std::string> Get(std::string_view key);
    static std::string Get(std::string_view key, std::string_view defaultValue);
    static void Clear(); // back to no settings (tests); listeners stay and are not called

    // Called after every Set, also when the value did not change. A listener may add or remove listeners;
    // those added during a call are first called on the next Set.
    using Listener = std::function<void(const std::string& key, const std::string& value)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // A JSON object of keys to strings or numbers (a number is kept as it is written: 1.50 stays "1.50").
    // Either every setting of the file is applied, in file order, or none and `error` says why.
    struct LoadResult {
        bool ok = false;
        std::string error;
    };
    static LoadResult LoadFile(const std::filesystem::path& file);
};

} // namespace platform
