#include "engine/render/FreeLater.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::soft {

namespace {

// One thread, started with the first pixels freed, large or not: starting it takes the main thread 60-150
// µs, too much to add to the frame that lets the first large block go. Never destroyed: textures held by
// static caches go during program exit.
class Freer {
public:
    Freer() {
        std::thread([this] { Run(); }).detach();
    }

    void Hand(std::vector<std::uint8_t> pixels) {
        {
            std::lock_guard lock(_mutex);
            _bytes += pixels.capacity();
            _blocks.push_back(std::move(pixels));
        }
        _wake.notify_one();
    }

    std::size_t Freed() {
        std::lock_guard lock(_mutex);
        return _freed;
    }

    void Wait() {
        std::unique_lock lock(_mutex);
        _done.wait(lock, [&] { return _bytes == 0; });
    }

private:
    [[noreturn]] void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return !_blocks.empty(); });
            std::vector<std::vector<std::uint8_t>> blocks = std::exchange(_blocks, {});
            lock.unlock();
            std::size_t freed = 0;
            for (const auto& block : blocks)
                freed += block.capacity();
            blocks.clear();
            lock.lock();
            _bytes -= freed;
            _freed += freed;
            _done.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake, _done;
    std::vector<std::vector<std::uint8_t>> _blocks;
    std::size_t _bytes = 0; // handed over, not yet freed
    std::size_t _freed = 0;
};

Freer& TheFreer() {
    static auto* freer = new Freer;
    return *freer;
}

} // namespace

void FreeLater(std::vector<std::uint8_t> pixels) {
    Freer& freer = TheFreer();
    if (pixels.capacity() >= MAPPED_BLOCK_BYTES) freer.Hand(std::move(pixels));
}

std::size_t BytesFreedLater() {
    return TheFreer().Freed();
}

void WaitForFreeing() {
    TheFreer().Wait();
}

} // namespace engine::soft
