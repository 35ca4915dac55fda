#pragma once
// AudioClip: a decoded sound (OGG or WAV) ready to play. Clips load through engine::Audio's mixer; with no
// audio device a WAV clip still knows its length and an OGG clip has length 0, and playing is silent.
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    // An asset path or an absolute file path; cached by path. Null, with a warning, when it is missing
    // or cannot be decoded.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    static void ClearCache();

    AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }     // seconds
    Mix_Chunk* Native() const { return _chunk; } // null when there is no audio device

private:
    std::string _name;
    Mix_Chunk* _chunk;
    float _length;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine
