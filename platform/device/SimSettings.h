#pragma once
// Settings of the simulated device and vendor services: the --sim file and the driver's `sim` command
// write them; device services and simulated SDKs read them at the moment they act ("network", "clock",
// "ads.rewarded", "remote.KEY", ...). A listener hears every change.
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
    static void Clear(); // back to no settings (tests)

    using Listener = std::function<void(const std::string& key, const std::string& value)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

} // namespace platform
