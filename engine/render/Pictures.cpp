#include "engine/render/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/render/FreeLater.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/Texture.h"
#include "platform/storage/Files.h"

namespace engine::Pictures {

namespace {

float g_screenScale = 1;

[[maybe_unused]] const bool g_resetRegistered = ProcessState::Register(ResetStage::Pictures, &ClearCache);

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - suffix.size() + i])) != suffix[i])
            return false;
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    return platform::Files::ReadAll(file, platform::Files::MAX_PICTURE_FILE_BYTES);
}

// A surface's pixels trimmed to what they show, the surface freed; no log line, so workers may call it.
// Width 0 on failure.
Texture::Trimmed TakeTrimmed(SDL_Surface* surface) {
    Texture::Trimmed trimmed = Texture::TrimSurface(surface);
    SDL_FreeSurface(surface);
    return trimmed;
}

// The picture's sprite: its whole canvas, of which the texture keeps the part that shows.
SpritePtr SpriteFromTrimmed(Texture::Trimmed trimmed, float pixelsPerUnit, std::string name) {
    Rect whole{0, 0, float(trimmed.width), float(trimmed.height)};
    auto texture = Texture::FromTrimmed(std::move(trimmed));
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(std::move(texture), whole, pixelsPerUnit, Vector2{0.5f, 0.5f},
                                    std::move(name));
}

// A decoded picture and the factor its pixels-per-unit takes: an SVG is drawn at its own size times the
// screen scale (sharp on every screen, the same world size), a PNG keeps its pixels. Touches no shared
// state, so pictures may be decoded on several threads at once.
struct Decoded {
    SDL_Surface* surface = nullptr;
    float scale = 1;
    std::string failure; // why there is no surface
};

Decoded DecodeSurface(std::string_view bytes, bool svg) {
    // The declared size is checked first: the decoder would take whatever memory the header asks for.
    if (std::string refusal = RefusalBeforeDecoding(bytes, svg, svg ? g_screenScale : 1); !refusal.empty())
        return {nullptr, 1, std::move(refusal)};
    auto failed = [](SDL_Surface* surface, float scale) {
        return Decoded{surface, scale, surface ? std::string() : std::string(IMG_GetError())};
    };
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return failed(nullptr, 1);
    if (!svg) return failed(IMG_Load_RW(rw, 1), 1);
    SDL_Surface* surface = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!surface || g_screenScale == 1) return failed(surface, 1);
    int w = std::max(1, static_cast<int>(std::lround(surface->w * g_screenScale)));
    int h = std::max(1, static_cast<int>(std::lround(surface->h * g_screenScale)));
    SDL_FreeSurface(surface);
    rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    return failed(surface, g_screenScale);
}

// failure says why when the result is null.
SpritePtr Decode(std::string_view bytes, bool svg, float pixelsPerUnit, const std::string& name,
                 std::string& failure) {
    Decoded decoded = DecodeSurface(bytes, svg);
    failure = decoded.failure;
    if (!decoded.surface) return nullptr;
    Texture::Trimmed trimmed = TakeTrimmed(decoded.surface);
    SpritePtr sprite = trimmed.width > 0
                           ? SpriteFromTrimmed(std::move(trimmed), pixelsPerUnit * decoded.scale, name)
                           : nullptr;
    if (!sprite) failure = "no texture could be made of it";
    return sprite;
}

std::optional<std::filesystem::path> FilePath(std::string_view path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return p;
    return Assets::Resolve(path);
}

} // namespace

namespace {

// A picture file as the cache knows it: where it is, its cache key and what it looked like on disk.
struct PictureFile {
    std::filesystem::path file;
    std::string key;
    PictureCache::Stamp stamp;
};

// Null (with the warning Load gives) for a refused or missing path.
std::optional<PictureFile> Stat(std::string_view path, float pixelsPerUnit) {
    auto file = FilePath(path);
    if (!file) {
        Debug::LogWarning("Pictures: refused path " + std::string(path));
        return std::nullopt;
    }
    std::error_code error;
    auto writeTime = std::filesystem::last_write_time(*file, error);
    auto size = error ? 0 : std::filesystem::file_size(*file, error);
    if (error) {
        Debug::LogWarning("Pictures: missing picture " + std::string(path));
        return std::nullopt;
    }
    std::ostringstream key;
    key << path << '|' << pixelsPerUnit << '|' << g_screenScale;
    return PictureFile{*file, key.str(), {writeTime, size}};
}

SpritePtr Remember(const PictureFile& picture, std::string_view path, SpritePtr sprite,
                   const std::string& failure) {
    if (!sprite) {
        Debug::LogWarning("Pictures: cannot load picture " + std::string(path) + ": " + failure);
        PictureCache::Forget(picture.key);
        return nullptr;
    }
    PictureCache::Store(picture.key, picture.stamp, sprite, nullptr);
    return sprite;
}

} // namespace

namespace {

// Pictures that Preload rasterises on worker threads, ahead of need. A Load of one of them before it is
// done gives a deferred sprite, whose first use waits for it: the game sees its sprites in the order it
// asks for them either way, only sooner. One queue serves every Preload, oldest first, except that a
// picture someone waits for is rasterised by the waiting thread itself and the rest of its Preload moves
// to the front: pictures for the screen being built come before those prepared for later.
// A picture asked to wait packed and done before any Load asked for it keeps only its packed pixels.
// The Load that takes it has it unpacked on a worker in turn, and its sprite waits for that at its
// first use, as for a picture still rasterising.
enum class JobState : std::uint8_t { Queued, Running, Done };

struct Job {
    PictureFile picture;
    std::string path;
    float pixelsPerUnit = 128;
    unsigned batch = 0;               // which Preload asked for it
    std::optional<std::string> bytes; // read on the main thread, which logs what it refuses
    bool readFailed = false;
    bool waitPacked = false; // Waiting::Packed
    // Results, written by whoever runs the job before it is Done.
    std::string failure;
    float scale = 1;
    Texture::Trimmed pixels; // width 0 until made
    PictureCache::PackedPtr packed;
    // What the header promises (an SVG's declared size, rounded up, times the screen scale).
    int expectedWidth = 0, expectedHeight = 0;
    float expectedScale = 1;
    std::size_t canvasBytes = 0;       // of the whole picture decoded, as its header declares it
    JobState state = JobState::Queued; // under the queue's mutex
    bool wanted = false;               // under the queue's mutex: the main thread waits for it
    bool taken = false;                // under the queue's mutex: a Load took it, its pixels are kept
};
using JobPtr = std::shared_ptr<Job>;

// Never destroyed: workers still running when the program ends may touch it.
struct Queue {
    std::mutex mutex;
    std::condition_variable changed; // a job is done, or a worker went to sleep
    std::condition_variable work;    // a sleeping worker was handed a wake-up
    std::deque<JobPtr> waiting;
    std::deque<JobPtr> held; // queued while held: no worker takes them until every hold is let go
    int holds = 0;
    int workers = 0;                 // threads, working or asleep
    int asleep = 0;                  // of them, waiting for a wake-up
    int wakeUps = 0;                 // handed to sleeping workers and not yet taken
    int running = 0;                 // jobs the workers run now
    std::size_t canvasBytes = 0;     // of the pictures they decode now
    std::size_t mostCanvasBytes = 0; // since the last ClearCache
    unsigned nextBatch = 1;
    int doneSinceIdle = 0; // jobs the workers ran since they were last all idle
};
Queue& TheQueue() {
    static auto* queue = new Queue;
    return *queue;
}
std::map<std::string, JobPtr> g_pending; // cache key -> its job, until a Load takes it

// Whether a finished job has let its pixels go for their packed copy.
bool PackedOnly(const Job& job) {
    return job.packed && job.pixels.width == 0;
}

void Run(Job& job) {
    if (PackedOnly(job)) {
        job.pixels = PictureCache::Unpack(*job.packed);
        if (job.pixels.width == 0) job.failure = "its packed pixels do not inflate";
    }
    if (job.bytes) {
        Decoded decoded = DecodeSurface(*job.bytes, EndsWithNoCase(job.path, ".svg"));
        job.failure = decoded.failure;
        job.scale = decoded.scale;
        if (decoded.surface) {
            job.pixels = TakeTrimmed(decoded.surface);
            if (job.pixels.width == 0) job.failure = "no texture could be made of it";
        }
        job.bytes.reset();
    }
}

// A worker also packs the pixels, for the cache to keep once the picture is let go (PictureCache), unless
// the main thread already waits for the picture; the main thread, which decodes only what something waits
// for, leaves that out too. Such a picture, let go, is decoded again.
void Pack(Job& job) {
    if (job.pixels.width > 0 && !job.packed)
        job.packed = PictureCache::Pack(job.pixels, job.pixelsPerUnit * job.scale);
}

// Each worker rasterises into buffers the size of a whole canvas (megabytes) and frees them once they are
// trimmed; glibc keeps what a thread freed in that thread's own heap, resident, for its next use. Once a
// large burst of work is over (the loading screen's), that memory goes back to the system. Not after a
// small one (the picture of an item worn): handing memory back costs every thread the page faults of
// taking it again.
constexpr int LARGE_BURST = 16;

void HandBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Blocks this large (whole canvases, trimmed pixels, packing buffers) come from the system and go back to
// it when freed. Left to itself glibc raises that threshold to the largest block freed so far, after which
// such blocks come from the heaps of the threads that made them, where what is freed stays resident.
bool MapLargeBlocks() {
#ifdef __GLIBC__
    return mallopt(M_MMAP_THRESHOLD, soft::MAPPED_BLOCK_BYTES) == 1;
#else
    return true;
#endif
}

[[maybe_unused]] const bool g_largeBlocksMapped = MapLargeBlocks();

// The canvas bound keeps a burst of large pictures (the loading screen's, a tab's pieces) from setting the
// game's peak memory: each worker holds a whole canvas and then its trimmed copy. Some six doll-sized
// canvases at once keep the cores busy enough for the seconds such a burst has.

// Under the queue's mutex: what running the job holds of the bound. Unpacking is quick and small.
std::size_t CanvasBytes(const Job& job) {
    return PackedOnly(job) ? 0 : job.canvasBytes;
}
bool Fits(const Queue& queue, const Job& job) {
    return queue.canvasBytes == 0 || queue.canvasBytes + CanvasBytes(job) <= MAX_CANVAS_BYTES_IN_FLIGHT;
}

void StartWorkers(Queue& queue);

// Under the queue's mutex (lock): runs queued jobs while the next one fits.
void TakeJobs(Queue& queue, std::unique_lock<std::mutex>& lock) {
    while (!queue.waiting.empty() && Fits(queue, *queue.waiting.front())) {
        JobPtr job = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        job->state = JobState::Running;
        const std::size_t canvas = CanvasBytes(*job);
        queue.canvasBytes += canvas;
        queue.mostCanvasBytes = std::max(queue.mostCanvasBytes, queue.canvasBytes);
        ++queue.running;
        lock.unlock();
        Run(*job);
        lock.lock();
        queue.canvasBytes -= canvas;
        if (!job->wanted) {
            lock.unlock();
            Pack(*job);
            lock.lock();
        }
        std::vector<std::uint8_t> unused;
        if (job->waitPacked && !job->wanted && !job->taken && job->packed && !job->pixels.rgba.empty()) {
            unused = std::move(job->pixels.rgba);
            job->pixels = {};
        }
        // Running until done, packing included, so that workers found idle have left nothing half made.
        --queue.running;
        job->state = JobState::Done;
        ++queue.doneSinceIdle;
        queue.changed.notify_all();
        if (canvas > 0) StartWorkers(queue);
        if (!unused.empty()) {
            lock.unlock();
            unused = {};
            lock.lock();
        }
    }
}

// A worker sleeps when the next job does not fit or none is left; those running take it on when they are
// done, and wake the workers up to what fits then.
int Work(void*) {
    Queue& queue = TheQueue();
    std::unique_lock lock(queue.mutex);
    for (;;) {
        TakeJobs(queue, lock);
        const bool handBack = queue.running == 0 && queue.doneSinceIdle >= LARGE_BURST;
        if (queue.running == 0) queue.doneSinceIdle = 0;
        ++queue.asleep;
        queue.changed.notify_all();
        if (handBack) {
            lock.unlock();
            HandBackFreedMemory();
            lock.lock();
        }
        queue.work.wait(lock, [&] { return queue.wakeUps > 0; });
        --queue.wakeUps;
    }
}

// Leaves a core to the main thread.
int MaxWorkers() {
    return std::max(1, SDL_GetCPUCount() - 1);
}

// The size DecodeSurface gives an SVG of that declared size: its natural size, rounded up, then scaled
// to the screen and rounded.
void ExpectSize(Job& job, std::optional<DeclaredSize> declared) {
    if (!declared) return;
    int width = static_cast<int>(std::ceil(declared->width)),
        height = static_cast<int>(std::ceil(declared->height));
    if (g_screenScale != 1) {
        width = std::max(1, static_cast<int>(std::lround(width * g_screenScale)));
        height = std::max(1, static_cast<int>(std::lround(height * g_screenScale)));
    }
    job.expectedWidth = width, job.expectedHeight = height;
    job.expectedScale = g_screenScale;
    job.canvasBytes = static_cast<std::size_t>(width) * height * 4;
}

// Under the queue's mutex. SDL's own threads, because SDL frees what it keeps per thread (its error text)
// when one of them ends. Each works until nothing it can take is left, then sleeps until woken: starting
// a thread costs the caller a tenth of a millisecond, a wake-up a few microseconds. Without a worker the
// jobs still run, each when its picture is first wanted.
void StartWorkers(Queue& queue) {
    // As many as there are jobs that fit beside those running.
    int fitting = queue.running;
    std::size_t canvas = queue.canvasBytes;
    for (const JobPtr& job : queue.waiting) {
        if (canvas > 0 && canvas + CanvasBytes(*job) > MAX_CANVAS_BYTES_IN_FLIGHT) break;
        canvas += CanvasBytes(*job);
        ++fitting;
    }
    const int wanted = std::min(MaxWorkers(), fitting);
    int awake = queue.workers - queue.asleep;
    for (; awake < wanted && queue.asleep > 0; ++awake) {
        --queue.asleep;
        ++queue.wakeUps;
        queue.work.notify_one();
    }
    for (; awake < wanted; ++awake) {
        SDL_Thread* thread = SDL_CreateThread(Work, "picture decoder", nullptr);
        if (!thread) break;
        SDL_DetachThread(thread);
        ++queue.workers;
    }
}

// Under the queue's mutex: no job runs, and none is left that a worker will take.
bool WorkersIdle(const Queue& queue) {
    return queue.running == 0 && (queue.waiting.empty() || queue.workers == 0);
}

bool IsDone(const Job& job) {
    std::lock_guard lock(TheQueue().mutex);
    return job.state == JobState::Done;
}

void WaitFor(Job& job) {
    Queue& queue = TheQueue();
    std::unique_lock lock(queue.mutex);
    if (job.state == JobState::Queued) {
        // Wanted now: this thread runs it, and the rest of its Preload goes first.
        std::stable_partition(queue.waiting.begin(), queue.waiting.end(),
                              [&](const JobPtr& other) { return other->batch == job.batch; });
        std::erase_if(queue.waiting, [&](const JobPtr& other) { return other.get() == &job; });
        std::erase_if(queue.held, [&](const JobPtr& other) { return other.get() == &job; });
        job.state = JobState::Running;
        lock.unlock();
        Run(job);
        lock.lock();
        job.state = JobState::Done;
        return;
    }
    job.wanted = true;
    queue.changed.wait(lock, [&] { return job.state == JobState::Done; });
}

// The finished job's sprite, or null (having logged why) when it failed.
SpritePtr FromJob(Job& job) {
    if (job.pixels.width == 0) {
        if (!job.readFailed)
            Debug::LogWarning("Pictures: cannot load picture " + job.path + ": " + job.failure);
        return nullptr;
    }
    return SpriteFromTrimmed(std::move(job.pixels), job.pixelsPerUnit * job.scale, job.path);
}

// The pending job of a picture, taken from the list, or null; a job for what the file no longer is,
// is dropped. One that kept only its packed pixels goes back to the workers, first, to unpack them;
// unpacking tells whether it does.
JobPtr TakePending(const PictureFile& picture, bool& unpacking) {
    auto found = g_pending.find(picture.key);
    if (found == g_pending.end()) return nullptr;
    JobPtr job = std::move(found->second);
    g_pending.erase(found);
    if (!(job->picture.stamp == picture.stamp)) return nullptr;
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    job->taken = true;
    unpacking = job->state == JobState::Done && PackedOnly(*job);
    if (unpacking) {
        job->state = JobState::Queued;
        queue.waiting.push_front(job);
        StartWorkers(queue);
    }
    return job;
}

SpritePtr FromPending(const PictureFile& picture, JobPtr job, bool unpacking) {
    // A PNG is quick to decode and may fail past its header, so its user waits for the answer; an SVG that
    // passed its header check rasterises (the slow part) while the game goes on, and a picture with its
    // pixels packed is known good.
    if (!unpacking && !EndsWithNoCase(job->path, ".svg")) WaitFor(*job);
    if (!unpacking && IsDone(*job)) {
        SpritePtr sprite = FromJob(*job);
        if (!sprite) {
            PictureCache::Forget(picture.key);
            return nullptr;
        }
        PictureCache::Store(picture.key, picture.stamp, sprite, [packed = job->packed] { return packed; });
        return sprite;
    }
    // Still rasterising, or unpacking: the sprite answers its size from the header (or the packed pixels)
    // and waits for its pixels the first time it is drawn.
    Sprite::Parts size{nullptr, Rect{0, 0, float(job->expectedWidth), float(job->expectedHeight)},
                       job->pixelsPerUnit * job->expectedScale};
    if (unpacking)
        size = {nullptr, Rect{0, 0, float(job->packed->width), float(job->packed->height)},
                job->packed->pixelsPerUnit};
    SpritePtr sprite = Sprite::Deferred(
        [job, size] {
            WaitFor(*job);
            SpritePtr ready = FromJob(*job);
            if (!ready) return Sprite::Parts{};
            Rect rect = ready->PixelRect();
            if (rect.width != size.pixelRect.width || rect.height != size.pixelRect.height)
                Debug::LogWarning("Pictures: " + job->path + " came out " + std::to_string(int(rect.width)) +
                                  "x" + std::to_string(int(rect.height)) +
                                  ", not the size its header declares");
            return Sprite::Parts{ready->GetTexture(), rect, ready->PixelsPerUnit()};
        },
        {0.5f, 0.5f}, job->path, size);
    // Let go before it is done, it has nothing packed to keep; one unpacking keeps what it came from.
    PictureCache::PackedLater later = [job] { return IsDone(*job) ? job->packed : nullptr; };
    if (unpacking) later = [packed = job->packed] { return packed; };
    PictureCache::Store(picture.key, picture.stamp, sprite, std::move(later));
    return sprite;
}

} // namespace

SpritePtr Load(std::string_view path, float pixelsPerUnit) {
    std::optional<PictureFile> picture = Stat(path, pixelsPerUnit);
    if (!picture) return nullptr;
    if (SpritePtr sprite = PictureCache::Find(picture->key, picture->stamp, std::string(path))) return sprite;
    bool unpacking = false;
    if (JobPtr job = TakePending(*picture, unpacking))
        return FromPending(*picture, std::move(job), unpacking);
    auto bytes = ReadFile(picture->file);
    if (!bytes) { // the read said why
        PictureCache::Forget(picture->key);
        return nullptr;
    }
    // Decoded on the main thread, the picture is not packed (see Pack).
    std::string failure;
    SpritePtr sprite =
        Decode(*bytes, EndsWithNoCase(path, ".svg"), pixelsPerUnit, std::string(path), failure);
    return Remember(*picture, path, std::move(sprite), failure);
}

void Preload(std::span<const std::string> paths, float pixelsPerUnit, Waiting waiting) {
    std::vector<JobPtr> jobs;
    const unsigned batch = TheQueue().nextBatch++;
    for (const std::string& path : paths) {
        std::optional<PictureFile> picture = Stat(path, pixelsPerUnit);
        if (!picture || PictureCache::Has(picture->key, picture->stamp) || g_pending.count(picture->key))
            continue;
        auto job = std::make_shared<Job>();
        job->picture = *picture;
        job->path = path;
        job->pixelsPerUnit = pixelsPerUnit;
        job->batch = batch;
        job->waitPacked = waiting == Waiting::Packed;
        job->bytes = ReadFile(picture->file);
        job->readFailed = !job->bytes;
        // A picture refused on its header fails at once, so that a Load of it answers null as it would
        // without the Preload; only a picture that may decode goes to the workers.
        if (job->bytes) {
            job->failure = RefusalBeforeDecoding(*job->bytes, EndsWithNoCase(path, ".svg"), g_screenScale);
            if (!job->failure.empty())
                job->bytes.reset();
            else if (EndsWithNoCase(path, ".svg"))
                ExpectSize(*job, DeclaredSvgSize(*job->bytes));
            else if (auto declared = DeclaredPngSize(*job->bytes))
                job->canvasBytes = static_cast<std::size_t>(declared->width * declared->height * 4);
        }
        if (!job->bytes) job->state = JobState::Done;
        g_pending[job->picture.key] = job;
        if (job->bytes) jobs.push_back(std::move(job));
    }
    if (jobs.empty()) return;
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    for (JobPtr& job : jobs)
        (queue.holds > 0 ? queue.held : queue.waiting).push_back(std::move(job));
    StartWorkers(queue);
}

void HoldPreloads(bool hold) {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    if (hold) {
        ++queue.holds;
        return;
    }
    if (queue.holds > 0) --queue.holds;
    if (queue.holds > 0) return;
    std::move(queue.held.begin(), queue.held.end(), std::back_inserter(queue.waiting));
    queue.held.clear();
    StartWorkers(queue);
}

SpritePtr LoadPng(std::span<const std::uint8_t> bytes, float pixelsPerUnit, std::string name) {
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string failure;
    SpritePtr sprite = Decode(view, false, pixelsPerUnit, name, failure);
    if (!sprite) Debug::LogWarning("Pictures: cannot decode PNG " + name + ": " + failure);
    return sprite;
}

SpritePtr LoadPng(const std::filesystem::path& file, float pixelsPerUnit) {
    auto bytes = ReadFile(file);
    if (!bytes) {
        // A file that is there but was refused has had its line already.
        if (!platform::Files::Exists(file)) Debug::LogWarning("Pictures: missing picture " + file.string());
        return nullptr;
    }
    return LoadPng(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                   pixelsPerUnit, file.string());
}

PreparedBytes PreparedOnceIdle() {
    Queue& queue = TheQueue();
    std::unique_lock lock(queue.mutex);
    queue.changed.wait(lock, [&] { return WorkersIdle(queue); });
    PreparedBytes bytes;
    for (const auto& [key, job] : g_pending) {
        bytes.decoded += job->pixels.rgba.size();
        if (job->packed) bytes.packed += job->packed->bytes.size();
    }
    bytes.mostCanvasAtOnce = queue.mostCanvasBytes;
    return bytes;
}

void SetScreenScale(float scale) {
    g_screenScale = scale > 0 ? scale : 1;
}
float ScreenScale() {
    return g_screenScale;
}
void ClearCache() {
    PictureCache::Clear();
    g_pending.clear();
    // What a reset run queued is dropped, unless a sprite of it still waits for it; nothing of it may
    // still be rasterising when the next run starts.
    Queue& queue = TheQueue();
    std::unique_lock lock(queue.mutex);
    std::erase_if(queue.waiting, [](const JobPtr& job) { return job.use_count() == 1; });
    std::erase_if(queue.held, [](const JobPtr& job) { return job.use_count() == 1; });
    std::move(queue.held.begin(), queue.held.end(), std::back_inserter(queue.waiting));
    queue.held.clear();
    queue.holds = 0;
    // Workers sleep only once the queue is empty; what is left without one runs when its sprite is used.
    queue.changed.wait(lock, [&] { return WorkersIdle(queue); });
    queue.mostCanvasBytes = 0;
}

} // namespace engine::Pictures
