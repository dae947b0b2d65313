#pragma once
// The window's sound: SDL_mixer channels playing clips synthesised into PCM. Every clip of the
// manifest is synthesised when the backend opens; a clip played at another pitch is synthesised at
// that pitch the first time and kept.
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerBackend : public AudioBackend {
public:
    // None, with a notice, when the sound device cannot be opened.
    static std::unique_ptr<MixerBackend> open();
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    const char* name() const override { return "SDL_mixer"; }
    void start(const VoiceStart& voice) override;
    void stop(VoiceId voice) override;
    void ended(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;

    int32_t sampleRate() const { return rate_; }
    size_t chunkCount() const { return chunks_.size(); }

private:
    MixerBackend() = default;
    void prepareAll(const std::vector<AudioClipRef>& clips);
    Mix_Chunk* chunkFor(const AudioClipRef& clip, float pitch);
    Mix_Chunk* addChunk(const AudioClipRef& clip, int pitch100, const std::vector<float>& pcm);
    int channelOf(VoiceId voice) const;

    struct Cached {
        AudioClipRef clip;  // keeps the description alive as long as its sound
        Mix_Chunk* chunk = nullptr;
    };
    int32_t rate_ = 44100;
    std::map<std::pair<const AudioClip*, int>, Cached> chunks_;
    std::vector<VoiceId> channelVoice_;             // what each channel plays (0: nothing of ours)
    std::unordered_map<VoiceId, int> voiceChannel_;
    bool warnedFull_ = false;
};

}  // namespace engine
