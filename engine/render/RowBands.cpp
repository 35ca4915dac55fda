#include "engine/render/RowBands.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::RowBands {

namespace {

constexpr int MIN_BAND_ROWS = 32;
// Parts of rows a Run hands out for each band: small enough that a late helper leaves little to wait for.
constexpr int PARTS_PER_BAND = 4;
// The picture decoders keep the other cores busy at times; a few helpers are enough.
constexpr unsigned MAX_HELPERS = 3;
// How long helpers woken ahead of work wait for it awake before they sleep again.
constexpr auto AWAKE_FOR = std::chrono::milliseconds(3);

class Helpers {
public:
    Helpers() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < std::min(MAX_HELPERS, cores - 1); ++i)
            _threads.emplace_back([this, i] { Serve(static_cast<int>(i) + 1); });
    }
    ~Helpers() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

    int Count() const { return static_cast<int>(_threads.size()); }

    // The rows go in parts, each taken by whoever is free first: the caller (band 0) or a helper (band i).
    // A helper that wakes late finds the parts taken, and the caller waits only for parts begun.
    void Run(int rows, int bands, const std::function<void(int, int, int)>& work) {
        const int parts = std::min(rows / MIN_BAND_ROWS, bands * PARTS_PER_BAND);
        {
            std::lock_guard lock(_mutex);
            _work = &work;
            _rows = rows;
            _parts = parts;
            _nextPart.store(0, std::memory_order_relaxed);
            _generation.fetch_add(1, std::memory_order_relaxed);
        }
        _wake.notify_all();
        DoParts(0, rows, parts, work);
        std::unique_lock lock(_mutex);
        _done.wait(lock, [this] { return _busy == 0; });
        _work = nullptr;
    }

    // Takes parts until none is left.
    void DoParts(int band, int rows, int parts, const std::function<void(int, int, int)>& work) {
        for (int part; (part = _nextPart.fetch_add(1, std::memory_order_relaxed)) < parts;) {
            const int first = static_cast<int>(static_cast<long long>(rows) * part / parts);
            const int last = static_cast<int>(static_cast<long long>(rows) * (part + 1) / parts);
            if (first < last) work(band, first, last);
        }
    }

    void WakeAhead() {
        {
            std::lock_guard lock(_mutex);
            ++_wakings;
        }
        _wake.notify_all();
    }

private:
    void Serve(int band) {
        unsigned seen = 0, wakingsSeen = 0;
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return _stopping || _generation != seen || _wakings != wakingsSeen; });
            if (_stopping) return;
            if (_generation == seen) {
                // Woken ahead: waits for the work awake, giving the core to anything else that needs it.
                wakingsSeen = _wakings;
                const auto until = std::chrono::steady_clock::now() + AWAKE_FOR;
                lock.unlock();
                while (_generation.load(std::memory_order_relaxed) == seen &&
                       std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
                lock.lock();
                if (_generation == seen) continue;
            }
            seen = _generation;
            if (!_work) continue;
            const std::function<void(int, int, int)>* work = _work;
            const int rows = _rows, parts = _parts;
            ++_busy;
            lock.unlock();
            DoParts(band, rows, parts, *work);
            lock.lock();
            if (--_busy == 0) _done.notify_one();
        }
    }

    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake, _done;
    const std::function<void(int, int, int)>* _work = nullptr;
    int _rows = 0, _parts = 0;
    int _busy = 0; // helpers taking parts
    std::atomic<int> _nextPart = 0;
    // Changed under the mutex; read without it by helpers waiting awake.
    std::atomic<unsigned> _generation = 0;
    unsigned _wakings = 0;
    bool _stopping = false;
};

Helpers& TheHelpers() {
    static Helpers helpers;
    return helpers;
}

// A forked child has none of its parent's threads.
bool InFirstProcess() {
    static const pid_t owner = getpid();
    return getpid() == owner;
}

} // namespace

int MaxBands() {
    return TheHelpers().Count() + 1;
}

void WakeAhead() {
    if (InFirstProcess()) TheHelpers().WakeAhead();
}

void Run(int rows, long long cost, const std::function<void(int band, int first, int last)>& work,
         long long minSplitCost) {
    if (rows <= 0) return;
    const int bands = std::min(MaxBands(), rows / MIN_BAND_ROWS);
    if (cost < minSplitCost || bands <= 1 || !InFirstProcess()) {
        work(0, 0, rows);
        return;
    }
    TheHelpers().Run(rows, bands, work);
}

} // namespace engine::RowBands
