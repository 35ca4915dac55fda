/*
 * Loads sounds and shares them through a process-wide map keyed by the path text as given. Load
 * tries the map first, then finds the file, and either decodes it through the open mixer or, with
 * no mixer, only measures it. The map holds its own reference, so a clip lives until ClearCache
 * has run and the last outside holder has let go.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// std::less<> lets find take a string_view without building a std::string.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> g_clips;

// Mix_LoadWAV converts to the device's format, so the length is worked out from that format and
// not from the file's.
float ChunkLength(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0) return 0;
    // 16-bit stereo takes 4 bytes per frame, so at 44100 Hz a chunk of 176400 bytes lasts 1
    // second.
    int bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return bytesPerFrame > 0 ? static_cast<float>(chunk.alen) / bytesPerFrame / frequency : 0;
}

// Without a device nothing decodes to a mixer format, but a WAV file's header still gives its length.
float WavLength(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) return 0;
    // Only the byte count and the spec are needed, so the samples are freed at once.
    SDL_FreeWAV(buffer);
    int bytesPerFrame = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    return bytesPerFrame > 0 && spec.freq > 0 ? static_cast<float>(length) / bytesPerFrame / spec.freq : 0;
}
} // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds)
    : _name(std::move(name)), _chunk(chunk), _length(lengthSeconds) {}

// The clip owns its chunk, which is why it cannot be copied.
AudioClip::~AudioClip() {
    if (_chunk) Mix_FreeChunk(_chunk);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    if (auto found = g_clips.find(path); found != g_clips.end()) return found->second;
    std::filesystem::path p(path);
    auto file = p.is_absolute() ? std::optional(p) : Assets::Resolve(path);
    std::error_code error;
    // Failures are not cached, so a later Load of the same path tries again.
    if (!file || !std::filesystem::is_regular_file(*file, error)) {
        Debug::LogWarning("AudioClip: missing sound " + std::string(path));
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip;
    if (Audio::IsOpen()) {
        Mix_Chunk* chunk = Mix_LoadWAV(file->string().c_str());
        if (!chunk) {
            Debug::LogWarning("AudioClip: cannot decode " + std::string(path) + ": " + Mix_GetError());
            return nullptr;
        }
        clip = std::make_shared<AudioClip>(std::string(path), chunk, ChunkLength(*chunk));
    } else {
        clip = std::make_shared<AudioClip>(std::string(path), nullptr, WavLength(*file));
    }
    g_clips.emplace(std::string(path), clip);
    return clip;
}

void AudioClip::ClearCache() {
    g_clips.clear();
}

} // namespace engine
