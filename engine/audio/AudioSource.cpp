/*
 * Keeps time for one main sound and for one-shots beside it: the backend is told to start, pause
 * and stop voices, but the end of a sound is worked out here from the clock, the clip's length and
 * the pitch. Attached sources enter a shared registry, and a system run at frame start passes one
 * clock reading to each source's advance, which starts due sounds and retires finished ones. play,
 * playDelayed and setClip go through stopMain before anything new begins, and stopMain also lifts
 * a pause.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A start due within this much of the frame's clock is due now (float steps do not add up exactly).
constexpr double kClockSlack = 1e-6;

struct Registry {
    std::vector<AudioSource*> sources;
    bool systemAdded = false;
};

// The shutdown hook is registered on the first call only; it clears systemAdded, after which
// ensureSystem can add the frame system again.
Registry& registry() {
    static Registry r;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::onEveryShutdown([] { registry().systemAdded = false; });
    }
    return r;
}

void ensureSystem() {
    Registry& r = registry();
    // Before boot nothing is added and the flag stays false, so a later attach can try again.
    if (r.systemAdded || !Engine::isBooted()) return;
    r.systemAdded = true;
    Engine::addSystem(Phase::FrameStart, [] { AudioSource::advanceAll(); });
}

}  // namespace

double AudioSource::now() { return Time::unscaledTimeAsDouble(); }

void AudioSource::advanceAll() {
    // Advancing calls only the backend, which never creates or destroys a source.
    const double t = now();
    for (AudioSource* s : registry().sources) s->advance(t);
}

void AudioSource::onAttached() {
    registry().sources.push_back(this);
    registered_ = true;
    ensureSystem();
}

AudioSource::~AudioSource() {
    stopMain();
    stopOneShots();
    // The registry holds plain pointers, so a destroyed source must leave it before the next
    // advanceAll.
    if (registered_) std::erase(registry().sources, this);
}

void AudioSource::setClip(AudioClipRef clip) {
    // Clips compare by pointer: setting the one already held leaves its sound running.
    if (clip == clip_) return;
    stopMain();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    AudioBackend& b = Audio::backend();
    if (voice_) b.setVolume(voice_, volume_);
    // Each one-shot keeps its scale without an upper limit and only the product is clamped: at
    // scale 3, volume 0.5 gives 1, and lowering it to 0.2 gives 0.6.
    for (const auto& o : oneShots_) b.setVolume(o.voice, std::clamp(volume_ * o.scale, 0.f, 1.f));
}

void AudioSource::setPitch(float pitch) { pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.05f, 3.f) : 1.f; }

void AudioSource::setLoop(bool loop) { loop_ = loop; }

bool AudioSource::canPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::warning(std::string("cannot ") + what + " on a disabled audio source ('" +
                 (gameObject() ? gameObject()->name() : std::string("?")) + "')");
    return false;
}

double AudioSource::mainDuration() const {
    // Uses the pitch the voice was started with, not pitch_, so setPitch during a sound does not
    // move its end. A 3 s clip started at pitch 1.5 lasts 2 s.
    return clip_ ? static_cast<double>(clip_->length) / static_cast<double>(voicePitch_) : 0.0;
}

// The caller gives the start time, so a delayed or repeated pass counts from when it was due and
// not from the frame that noticed it. Pitch and loop are copied because the setters may change
// them while the voice sounds.
void AudioSource::startMainVoice(double startAt) {
    voice_ = Audio::nextVoiceId();
    voicePitch_ = pitch_;
    voiceLoop_ = loop_;
    startAt_ = startAt;
    VoiceStart v;
    v.voice = voice_;
    v.clip = clip_;
    v.volume = volume_;
    v.pitch = pitch_;
    v.loop = loop_;
    v.sourceId = instanceId();
    v.sourceName = gameObject() ? gameObject()->name() : "";
    Audio::backend().start(v);
}

void AudioSource::stopMain() {
    // Has to come before the state is overwritten: unPause does nothing unless the state is
    // Paused, and the one-shots would stay held.
    if (state_ == State::Paused) unPause();  // one-shots held by the pause go on
    if (voice_) Audio::backend().stop(voice_);
    voice_ = 0;
    state_ = State::Stopped;
}

void AudioSource::stopOneShots() {
    AudioBackend& b = Audio::backend();
    for (const auto& o : oneShots_) b.stop(o.voice);
    oneShots_.clear();
}

void AudioSource::play() {
    if (!canPlay("play")) return;
    stopMain();
    if (!clip_) return;
    startMainVoice(now());
    state_ = State::Playing;
}

void AudioSource::playDelayed(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) {
        play();
        return;
    }
    if (!canPlay("play")) return;
    stopMain();
    if (!clip_) return;
    // There is no voice yet: voice_ stays 0 until advance finds this time reached, and volume,
    // pitch and loop are read then.
    startAt_ = now() + seconds;
    state_ = State::Scheduled;
}

void AudioSource::playOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip || !canPlay("play a one-shot")) return;
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.f) : 1.f;
    // On a paused source the clip's time starts with the pause: the resume adds the whole time held.
    const double from = state_ == State::Paused ? pausedAt_ : now();
    // Paused at 10, a 1 s clip added at 14 gets endAt 11; resuming at 15 adds 5, so it ends at 16,
    // one second after the resume.
    OneShot o{Audio::nextVoiceId(), scale, from + static_cast<double>(clip->length) / pitch_};
    VoiceStart v;
    v.voice = o.voice;
    v.clip = clip;
    v.volume = std::clamp(volume_ * scale, 0.f, 1.f);
    v.pitch = pitch_;
    v.oneShot = true;
    v.sourceId = instanceId();
    v.sourceName = gameObject() ? gameObject()->name() : "";
    // A paused source holds new one-shots too, as it holds the ones already sounding.
    Audio::backend().start(v);
    if (state_ == State::Paused) Audio::backend().setPaused(o.voice, true);
    oneShots_.push_back(o);
}

void AudioSource::stop() {
    stopMain();
    stopOneShots();
}

void AudioSource::pause() {
    if (state_ == State::Paused) return;
    const double t = now();
    advance(t);  // a sound that has just ended is not paused
    // One-shots alone are enough to pause; stateBeforePause_ is then Stopped.
    if (state_ == State::Stopped && oneShots_.empty()) return;
    stateBeforePause_ = state_;
    pausedAt_ = t;
    state_ = State::Paused;
    AudioBackend& b = Audio::backend();
    if (voice_) b.setPaused(voice_, true);
    for (const auto& o : oneShots_) b.setPaused(o.voice, true);
}

void AudioSource::unPause() {
    if (state_ != State::Paused) return;
    // Shifting by the time held leaves the played part unchanged and lets a delayed start wait out
    // the rest of its delay: due at 12, paused at 10 and resumed at 15, it starts at 17.
    const double held = now() - pausedAt_;
    startAt_ += held;
    for (auto& o : oneShots_) o.endAt += held;
    state_ = stateBeforePause_;
    AudioBackend& b = Audio::backend();
    if (voice_) b.setPaused(voice_, false);
    for (const auto& o : oneShots_) b.setPaused(o.voice, false);
}

bool AudioSource::isPlaying() const {
    if (state_ == State::Scheduled) return true;
    if (state_ != State::Playing) return false;
    // Asks the clock as well as the state, since a sound can pass its end before the next advance
    // retires it.
    return loop_ || now() - startAt_ < mainDuration() - kClockSlack;
}

float AudioSource::time() const {
    if (!clip_ || state_ == State::Stopped || state_ == State::Scheduled) return 0.f;
    if (state_ == State::Paused && stateBeforePause_ != State::Playing) return 0.f;
    const double until = state_ == State::Paused ? pausedAt_ : now();
    // Clock seconds times pitch give clip seconds: 1 s after a start at pitch 1.5 the position is
    // 1.5.
    const double played = std::max(0.0, until - startAt_) * voicePitch_;
    const auto length = static_cast<double>(clip_->length);
    if (voiceLoop_ || loop_) return static_cast<float>(std::fmod(played, length));
    return static_cast<float>(std::min(played, length));
}

void AudioSource::advance(double t) {
    AudioBackend& b = Audio::backend();
    if (state_ == State::Paused) return;
    if (state_ == State::Scheduled && t + kClockSlack >= startAt_) {
        startMainVoice(startAt_);
        state_ = State::Playing;
    }
    // A sound started just above is checked in the same call, so a clip shorter than a long frame
    // can start and end at once.
    if (state_ == State::Playing && voice_) {
        const double pass = mainDuration();
        if (pass > 0 && t + kClockSlack >= startAt_ + pass) {
            // A looping voice has to be stopped because it would go on by itself; one started
            // without looping is only reported as ended.
            if (!loop_) {
                // Looping was switched off while it sounded: it ends with this pass.
                if (voiceLoop_) b.stop(voice_);
                else b.ended(voice_);
                voice_ = 0;
                state_ = State::Stopped;
            } else if (!voiceLoop_) {
                // Looping was switched on while it sounded: the next pass starts where this one ended.
                b.ended(voice_);
                // A long frame can span several passes: with 2 s passes from 10 and t at 14.5,
                // passes is 2 and the new voice counts from 14. The pass length still follows the
                // old pitch, while the new voice takes the current one.
                const double passes = std::floor((t + kClockSlack - startAt_) / pass);
                startMainVoice(startAt_ + passes * pass);
            } else {
                // Keep the start near the present so the clock stays exact on long loops.
                startAt_ += std::floor((t + kClockSlack - startAt_) / pass) * pass;
            }
        }
    }
    std::erase_if(oneShots_, [&](const OneShot& o) {
        if (t + kClockSlack < o.endAt) return false;
        b.ended(o.voice);
        return true;
    });
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine
