#pragma once
// A component that plays sound clips, like the usual engines' audio source.
//
// The main sound: play() starts the clip from its beginning, playDelayed(s) after s seconds, stop()
// ends it, pause() and unPause() hold and resume it. isPlaying() is true from play (or playDelayed)
// until stop or, for a clip that does not loop, its end; a paused source is not playing. time() is
// the position in the clip. Pitch plays faster and higher; it takes effect at the next start.
//
// One-shots: playOneShot(clip, factor) adds a sound at volume x factor that runs to its end beside
// the main sound and beside other one-shots; stop() and pause() act on them as well. One started on a
// paused source waits for unPause() and then sounds its whole clip.
//
// The source plays on the audio clock, which does not stop with the time scale (a paused game still
// hears its sounds). A disabled source, or one on an inactive object, plays nothing (with a warning);
// disabling a source stops it; enabling one with playOnAwake set starts its clip.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const AudioClipRef& clip() const { return clip_; }
    // Another clip stops the main sound (one-shots go on).
    void setClip(AudioClipRef clip);
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1; reaches what is sounding at once
    float pitch() const { return pitch_; }
    void setPitch(float pitch);    // clamped to 0.05..3
    bool loop() const { return loop_; }
    void setLoop(bool loop);       // may be changed while playing
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    void play();
    void playDelayed(float seconds);
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1.f);
    void stop();
    void pause();
    void unPause();

    bool isPlaying() const;
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip (at the clip's own speed); 0 when stopped or still waiting to start.
    float time() const;
    // One-shots sounding now.
    size_t oneShotCount() const { return oneShots_.size(); }

    const char* typeName() const override { return "AudioSource"; }

    // The audio clock: unscaled engine seconds.
    static double now();
    // Starts due delayed plays and retires ended sounds of every source (once a frame).
    static void advanceAll();

    void onEnable() override;
    void onDisable() override;

protected:
    void onAttached() override;

private:
    enum class State { Stopped, Scheduled, Playing, Paused };
    struct OneShot {
        VoiceId voice;
        float scale;
        double endAt;
    };

    void advance(double now);
    void startMainVoice(double startAt);
    void stopMain();
    void stopOneShots();
    double mainDuration() const;  // seconds on the audio clock for one pass of the clip
    bool canPlay(const char* what) const;

    AudioClipRef clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool playOnAwake_ = true;

    State state_ = State::Stopped;
    State stateBeforePause_ = State::Stopped;
    VoiceId voice_ = 0;
    double startAt_ = 0;     // when the main sound started (or is due to start)
    double pausedAt_ = 0;
    float voicePitch_ = 1.f; // the pitch and loop the sounding voice was started with
    bool voiceLoop_ = false;
    std::vector<OneShot> oneShots_;
    bool registered_ = false;
};

}  // namespace engine
