#include "platform/storage/PrefsCheckpointer.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace platform {

PrefsCheckpointer::PrefsCheckpointer(std::filesystem::path databaseFile)
    : _databaseFile(std::move(databaseFile)), _thread([this] { Run(); }) {}

PrefsCheckpointer::~PrefsCheckpointer() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void PrefsCheckpointer::Request() {
    {
        std::lock_guard lock(_mutex);
        _requested = true;
    }
    _wake.notify_one();
}

void PrefsCheckpointer::Run() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(_databaseFile.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        engine::Debug::LogWarning(std::string("Preferences checkpoints are off: ") + sqlite3_errmsg(db));
        sqlite3_close(db);
        db = nullptr;
    } else {
        sqlite3_busy_timeout(db, 1000);
        // A connection takes up the log only once it has read the database; until then it cannot checkpoint.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    }
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _requested || _stopping; });
        if (_stopping) break;
        _requested = false;
        lock.unlock();
        // Passive: copies what it can without taking the write lock, so the main thread's writes go on. Busy
        // means a write was updating the log index at that instant; the next commit asks again.
        const int code =
            db ? sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr)
               : SQLITE_OK;
        if (code != SQLITE_OK && code != SQLITE_BUSY)
            engine::Debug::LogWarning(std::string("Preferences checkpoint failed: ") + sqlite3_errmsg(db));
        lock.lock();
    }
    lock.unlock();
    sqlite3_close(db);
}

} // namespace platform
