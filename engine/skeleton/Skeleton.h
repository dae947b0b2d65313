#pragma once
// A skeletal animation player. The artwork is a stand-in: the skeleton knows its animations by
// name with their lengths and event times (SkeletonData, from assets/skeletons/<name>.json) and
// plays them on tracks; it is drawn as a simple figure that shows what it is playing.
//
//   auto* s = go->addComponent<SkeletonAnimation>();
//   s->setSkeletonName("hero");
//   s->setAnimation(0, "attack", false);           // replaces track 0 and whatever was queued
//   s->addAnimation(0, "idle", true, 0.f);         // starts when "attack" completes
//   s->completed.add([](TrackEntry& e) { ... });
//
// Time: each frame a track advances by the frame's scaled time x the skeleton's time scale x its
// entry's time scale. A looping entry completes at the end of every play, a non-looping one once
// after its last play, then holds its last pose until it is replaced. A queued entry starts
// `delay` seconds after the end of the entry before it (for a looping one: the end of the play
// running when it was queued); time left over in that frame carries into it. Events fire when the
// track time passes their authored time, before a completion at the same time.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine {

class Skeleton : public Behaviour {
public:
    static constexpr int32_t kMaxTracks = 8;

    // Loads assets/skeletons/<name>.json (read once per name) and clears every track.
    void setSkeletonName(std::string_view name);
    // Uses a record made in code (tools and tests); clears every track.
    void setSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::string& skeletonName() const { return name_; }
    const SkeletonData& data() const;
    bool hasAnimation(std::string_view animation) const { return data().findAnimation(animation) != nullptr; }

    // Plays an animation now on a track, replacing its entry and dropping what was queued there.
    // None (and a logged error) for an unknown animation or a track outside [0, kMaxTracks).
    std::shared_ptr<TrackEntry> setAnimation(int32_t track, std::string_view animation, bool loop);
    // The same, played `repeatCount` times (at least once) before it completes.
    std::shared_ptr<TrackEntry> setAnimationRepeat(int32_t track, std::string_view animation, int32_t repeatCount);
    // Queues an animation after the last one of the track (see the top of this file for `delay`);
    // on an empty track it starts after `delay` seconds.
    std::shared_ptr<TrackEntry> addAnimation(int32_t track, std::string_view animation, bool loop, float delay);
    std::shared_ptr<TrackEntry> addAnimationRepeat(int32_t track, std::string_view animation, int32_t repeatCount,
                                                   float delay);
    // The playing entry of a track; none when the track is empty.
    std::shared_ptr<TrackEntry> current(int32_t track) const;
    // Empties a track, queue included; no completion is reported.
    void clearTrack(int32_t track);
    // Empties every track.
    void stop();

    float timeScale() const { return timeScale_; }
    // 0 freezes the skeleton; negative or non-finite values are taken as 0.
    void setTimeScale(float scale);

    const std::string& skin() const { return skin_; }
    // False (and a logged warning) for a skin the skeleton does not list; "default" always exists.
    bool setSkin(std::string_view skin);

    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) { flipY_ = on; }

    // Every completion and every event of every track.
    Signal<TrackEntry&> completed;
    Signal<TrackEntry&, const SkeletonEventData&> eventFired;

    // Moves every track on by `seconds` of skeleton time (before the skeleton's time scale).
    // The engine calls it each frame with the scaled frame time.
    void advance(float seconds);

    const char* typeName() const override { return "Skeleton"; }

protected:
    void update() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> entry;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> makeEntry(int32_t track, std::string_view animation, bool loop, int32_t repeat);
    std::shared_ptr<TrackEntry> set(int32_t track, std::string_view animation, bool loop, int32_t repeat);
    std::shared_ptr<TrackEntry> add(int32_t track, std::string_view animation, bool loop, int32_t repeat, float delay);
    void advanceTrack(int32_t track, float seconds);
    // Moves one entry on to `time` of its own, firing the events and completions passed.
    void advanceEntryTo(const std::shared_ptr<TrackEntry>& e, float time);
    void fireEvent(TrackEntry& e, const SkeletonEventData& ev);
    void fireComplete(TrackEntry& e);
    void retire(const std::shared_ptr<TrackEntry>& e);

    std::string name_;
    std::shared_ptr<const SkeletonData> data_;
    std::array<Track, kMaxTracks> tracks_{};
    float timeScale_ = 1;
    std::string skin_ = "default";
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
