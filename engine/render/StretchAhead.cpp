/*
 * Stretches pictures on a background thread so that a later draw finds its copy already kept.
 * StretchAhead turns away draws that gain nothing from a copy and queues the rest as jobs; the
 * worker's thread takes them oldest first; KeepStretchesMadeAhead then hands the results to their
 * textures. That last step belongs to the calling thread because the textures' bookkeeping of
 * copies has no lock. The worker's mutex guards its lists, flags and current job, and is let go
 * only while a picture is being stretched.
 */
#include "engine/render/StretchAhead.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/SoftwareDraw.h"
#include "engine/render/Texture.h"

namespace engine::soft {

namespace {

struct Job {
    std::shared_ptr<const Texture> texture;
    SDL_Rect source;
    int width, height;
    MadeStretch made;

    bool SameAs(const Texture* t, const SDL_Rect& s, int w, int h) const {
        return texture.get() == t && source.x == s.x && source.y == s.y && source.w == s.w &&
               source.h == s.h && width == w && height == h;
    }
};

// One thread, started with the first job. Jobs wait in order; made ones wait for the main thread.
class Worker {
public:
    // The flag is looked at between jobs, so a stretch under way is finished first and jobs still
    // queued are abandoned. The join is needed because destroying a joinable std::thread ends the
    // program.
    ~Worker() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        if (_thread.joinable()) _thread.join();
    }

    void Queue(Job job) {
        std::lock_guard lock(_mutex);
        // Reading _current while the worker stretches it is no race: the worker writes only its
        // made field, which SameAs does not compare.
        const auto same = [&](const Job& j) {
            return j.SameAs(job.texture.get(), job.source, job.width, job.height);
        };
        if (std::any_of(_queued.begin(), _queued.end(), same) || (_busy && same(_current)) ||
            std::any_of(_made.begin(), _made.end(), same))
            return;
        _queued.push_back(std::move(job));
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        _wake.notify_one();
    }

    std::vector<Job> TakeMade(bool waitForAll) {
        std::unique_lock lock(_mutex);
        // Both conditions are needed: between two jobs _busy is false although the queue still
        // holds work.
        if (waitForAll) _idle.wait(lock, [&] { return !_busy && _queued.empty(); });
        return std::exchange(_made, {});
    }

    // Every job queued or made, once the one being made is done.
    std::vector<Job> TakeAll() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [&] { return !_busy; });
        std::vector<Job> all = std::exchange(_made, {});
        for (Job& job : _queued)
            all.push_back(std::move(job));
        _queued.clear();
        return all;
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return _stopping || !_queued.empty(); });
            if (_stopping) return;
            _current = std::move(_queued.front());
            _queued.erase(_queued.begin());
            _busy = true;
            lock.unlock();
            // The lock is released here so that the main thread can go on queueing; _busy tells it
            // that _current is in use.
            _current.made = StretchWhole(*_current.texture, _current.source, _current.width, _current.height);
            lock.lock();
            // The texture reference moves along with the job, so the worker's thread does not let
            // go of a texture itself.
            _made.push_back(std::move(_current));
            _current = {};
            _busy = false;
            _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::vector<Job> _queued, _made;
    Job _current{};
    bool _busy = false, _stopping = false;
    std::thread _thread;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

} // namespace

void StretchAhead(std::shared_ptr<const Texture> texture, const SDL_Rect& source,
                  const SDL_FRect& destination) {
    if (!texture || !Takes(*texture, source, destination)) return;
    // SDL truncates the destination to whole pixels.
    const int width = static_cast<int>(destination.w), height = static_cast<int>(destination.h);
    // FindStretch also stamps a copy it finds as just used, which puts off its eviction.
    if ((width == source.w && height == source.h) || texture->FindStretch(ToRegion(source), width, height))
        return;
    // A picture whose size is tweened under the cover is not worth a copy: only one drawn twice at a size.
    if (texture->DrawnAtNewSize(ToRegion(source), width, height)) return;
    TheWorker().Queue({std::move(texture), source, width, height, {}});
}

void KeepStretchesMadeAhead(bool waitForAll) {
    for (Job& job : TheWorker().TakeMade(waitForAll)) {
        const Texture::Region region = ToRegion(job.source);
        // A draw may have kept the same copy since the job was queued; the one made here is then
        // discarded.
        if (job.texture->FindStretch(region, job.width, job.height)) continue;
        job.texture->KeepStretch(region, job.width, job.height, job.made.window, std::move(job.made.pixels),
                                 {0, 0, job.width, job.height});
    }
}

void DropStretchesAhead() {
    // The returned jobs die at the end of this statement, which releases their textures on the
    // calling thread.
    TheWorker().TakeAll();
}

} // namespace engine::soft
