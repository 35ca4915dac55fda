#pragma once
// The simulated game analytics service: it is only started; it records nothing. Main thread only.
namespace platform {

class GameAnalyticsService {
public:
    static void Initialize();
    static bool IsInitialized();
};

} // namespace platform
