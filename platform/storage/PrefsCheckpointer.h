#pragma once
// The preferences store's background checkpoint: a thread with its own connection to the database that
// copies the write-ahead log back into it when asked, so no write on the main thread ever waits for it.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace platform {

class PrefsCheckpointer {
public:
    explicit PrefsCheckpointer(std::filesystem::path databaseFile);
    ~PrefsCheckpointer(); // finishes a checkpoint in progress, then stops

    PrefsCheckpointer(const PrefsCheckpointer&) = delete;
    PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

    // Wakes the thread; requests made while it works are merged into one more checkpoint.
    void Request();

private:
    void Run();

    std::filesystem::path _databaseFile;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _requested = false;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace platform
