/*
 * Turns voice requests into SDL_mixer playback of sounds computed in memory. Opening starts the
 * audio device, reads back its rate and synthesises the clips at that rate; start then finds or
 * builds the chunk for a clip and pitch and plays it on a free channel. Two tables, channel to
 * voice and voice to channel, are kept in step by start, stop and ended. Later calls for a voice
 * go through channelOf, so a voice that holds no channel is ignored.
 */
#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 48;
constexpr int32_t kRate = 44100;

// Pitches closer than 1/100 share one synthesised sound.
int pitchKey(float pitch) { return static_cast<int>(std::lround(std::clamp(pitch, 0.05f, 3.f) * 100.f)); }

// Lowest byte first, as WAV needs, whatever the machine's own order: 44100 (0xAC44) is written as
// 44 AC 00 00.
void putU32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void putU16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// A mono 16-bit WAV image in memory, which SDL_mixer converts to the device's format.
std::vector<uint8_t> wavImage(const std::vector<float>& samples, int32_t rate) {
    // Two bytes per sample: 100 samples give 200 data bytes, a RIFF size of 236 and an image of
    // 244 bytes.
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    const char* riff = "RIFF";
    b.insert(b.end(), riff, riff + 4);
    putU32(b, 36 + dataBytes);
    const char* wavefmt = "WAVEfmt ";
    b.insert(b.end(), wavefmt, wavefmt + 8);
    putU32(b, 16);
    putU16(b, 1);  // PCM
    putU16(b, 1);  // mono
    putU32(b, static_cast<uint32_t>(rate));
    putU32(b, static_cast<uint32_t>(rate) * 2);
    putU16(b, 2);
    putU16(b, 16);
    const char* data = "data";
    b.insert(b.end(), data, data + 4);
    putU32(b, dataBytes);
    for (const float s : samples) {
        // Scaling by 32767 keeps both ends in range: 1 gives 32767 and -1 gives -32767, whereas
        // 32768 would not fit int16_t.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        putU16(b, static_cast<uint16_t>(v));
    }
    return b;
}

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

// The object is made only once the device is open, because its destructor closes the device; the
// failures before that undo just what was started.
std::unique_ptr<MixerBackend> MixerBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::notice(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::notice(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerBackend> b(new MixerBackend());
    int freq = kRate, channels = 2;
    Uint16 format = 0;
    // Synthesis uses rate_, so it must be set from the opened device before prepareAll runs.
    if (Mix_QuerySpec(&freq, &format, &channels) != 0 && freq > 0) b->rate_ = freq;
    const int allocated = Mix_AllocateChannels(kChannels);
    // Sized by the channels actually granted; start and channelOf check their indexes against this
    // size.
    b->channelVoice_.assign(static_cast<size_t>(std::max(allocated, 0)), 0);
    b->prepareAll(AudioClip::all());
    Log::info("sound: SDL_mixer at " + std::to_string(b->rate_) + " Hz, " + std::to_string(b->chunks_.size()) +
              " clips synthesised");
    return b;
}

MixerBackend::~MixerBackend() {
    // A playing channel reads its chunk's samples, so channels are halted before the chunks are
    // freed, and the mixer closes last.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerBackend::prepareAll(const std::vector<AudioClipRef>& clips) {
    // Synthesis is the slow part: spread it over the processors, then hand the sounds to SDL_mixer
    // one by one on this thread.
    std::vector<std::vector<float>> pcm(clips.size());
    // The shared counter hands each index to one worker, and a worker writes only that slot of the
    // presized pcm, so no lock is needed.
    std::atomic<size_t> next{0};
    // hardware_concurrency may report 0, which the clamp turns into one worker.
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::thread> pool;
    for (size_t w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (size_t i = next++; i < clips.size(); i = next++) pcm[i] = synthesize(*clips[i], rate_, 1.f);
        });
    for (auto& t : pool) t.join();
    for (size_t i = 0; i < clips.size(); ++i) addChunk(clips[i], pitchKey(1.f), pcm[i]);
}

Mix_Chunk* MixerBackend::chunkFor(const AudioClipRef& clip, float pitch) {
    if (!clip) return nullptr;
    const int key = pitchKey(pitch);
    if (auto it = chunks_.find({clip.get(), key}); it != chunks_.end()) return it->second.chunk;
    // Synthesised at the rounded pitch so that the sound fits its key whichever pitch asked first:
    // 1.234 gives key 123 and pitch 1.23.
    return addChunk(clip, key, synthesize(*clip, rate_, static_cast<float>(key) / 100.f));
}

Mix_Chunk* MixerBackend::addChunk(const AudioClipRef& clip, int pitch100, const std::vector<float>& pcm) {
    const auto key = std::make_pair(clip.get(), pitch100);
    const std::vector<uint8_t> wav = wavImage(pcm, rate_);
    // The stream only points into wav, which lives until the load has returned; the 1 passed to
    // the loader makes it close the stream.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) Log::error("sound '" + clip->name + "' could not be prepared: " + Mix_GetError());
    // The key holds the clip's address, and the stored reference keeps that address from being
    // reused by another clip while the entry exists.
    chunks_[key] = Cached{clip, chunk};  // a failure is remembered too, so it is not retried each play
    return chunk;
}

// A voice counts only while both tables agree, so a leftover entry cannot reach a sound that has
// since taken the channel.
int MixerBackend::channelOf(VoiceId voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    const int ch = it->second;
    return ch >= 0 && static_cast<size_t>(ch) < channelVoice_.size() && channelVoice_[static_cast<size_t>(ch)] == voice
               ? ch
               : -1;
}

void MixerBackend::start(const VoiceStart& v) {
    Mix_Chunk* chunk = chunkFor(v.clip, v.pitch);
    if (!chunk) return;
    // Pick a free channel and set its volume before it sounds.
    const int free = Mix_GroupAvailable(-1);
    // A skipped sound gets no table entry, so later calls for its voice do nothing here. The
    // warning is given once per backend.
    if (free < 0 || static_cast<size_t>(free) >= channelVoice_.size()) {
        if (!warnedFull_) Log::warning("sound: every channel is busy; a sound was skipped");
        warnedFull_ = true;
        return;
    }
    Mix_Volume(free, mixVolume(v.volume));
    const int ch = Mix_PlayChannel(free, chunk, v.loop ? -1 : 0);
    if (ch < 0) return;
    // A channel becomes free when its sound runs out, which can be before ended is called, so the
    // slot may still name the previous voice.
    if (const VoiceId old = channelVoice_[static_cast<size_t>(ch)]; old != 0) voiceChannel_.erase(old);
    channelVoice_[static_cast<size_t>(ch)] = v.voice;
    voiceChannel_[v.voice] = ch;
}

void MixerBackend::stop(VoiceId voice) {
    if (const int ch = channelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[static_cast<size_t>(ch)] = 0;
    }
    voiceChannel_.erase(voice);
}

// Forgets the voice without halting its channel: the source's clock can reach the end a little
// before the device has played the last samples, and a halt would cut them off.
void MixerBackend::ended(VoiceId voice) {
    if (const int ch = channelOf(voice); ch >= 0) channelVoice_[static_cast<size_t>(ch)] = 0;
    voiceChannel_.erase(voice);
}

void MixerBackend::setPaused(VoiceId voice, bool paused) {
    const int ch = channelOf(voice);
    if (ch < 0) return;
    if (paused) Mix_Pause(ch);
    else Mix_Resume(ch);
}

void MixerBackend::setVolume(VoiceId voice, float volume) {
    if (const int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

}  // namespace engine
