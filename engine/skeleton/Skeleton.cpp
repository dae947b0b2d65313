/*
 * Plays named animations on independent tracks, each with one current entry and a queue behind it.
 * Entries are made by makeEntry, then put in place by set or lined up by add, which fixes their
 * start on the clock of the entry before them. Each frame update calls advance, advanceTrack
 * spends the frame's time across the current entry and those due after it, and advanceEntryTo
 * fires the events and completions passed. Callbacks may change the tracks while this runs, so the
 * current_ flag and the track's entry are checked again after them.
 */
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Plays handled in one advance at most: a tiny looping animation in a long frame cannot stall it.
constexpr int kMaxPlaysPerAdvance = 1000;
// Entries that may start within one advance (chains of zero-length queued entries).
constexpr int kMaxSwitchesPerAdvance = 64;

// Stands in when no data is set, so that lookups find nothing and callers of data() need no null
// check.
const SkeletonData& emptyData() {
    static const SkeletonData empty;
    return empty;
}

}  // namespace

void Skeleton::setSkeletonName(std::string_view name) {
    stop();
    name_ = std::string(name);
    data_ = SkeletonData::load(name);
}

void Skeleton::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // Tracks are emptied before the data changes, so no entry of the old skeleton plays on under
    // the new one.
    stop();
    data_ = std::move(data);
    name_ = data_ ? data_->name : std::string();
}

const SkeletonData& Skeleton::data() const { return data_ ? *data_ : emptyData(); }

void Skeleton::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0)
        Log::warning("skeleton '" + name_ + "': time scale must be 0 or more, using 0");
    timeScale_ = skeleton_detail::saneTimeScale(scale);
}

bool Skeleton::setSkin(std::string_view skin) {
    if (skin == "default" || data().hasSkin(skin)) {
        skin_ = std::string(skin);
        return true;
    }
    Log::warning("skeleton '" + name_ + "' has no skin '" + std::string(skin) + "'");
    // The skin in use stays as it was.
    return false;
}

std::shared_ptr<TrackEntry> Skeleton::makeEntry(int32_t track, std::string_view animation, bool loop, int32_t repeat) {
    if (track < 0 || track >= kMaxTracks) {
        Log::error("skeleton '" + name_ + "': track " + std::to_string(track) + " is out of range");
        return nullptr;
    }
    const SkeletonAnimationData* anim = data().findAnimation(animation);
    if (!anim) {
        Log::error("skeleton '" + name_ + "' has no animation '" + std::string(animation) + "'");
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    // The entry shares ownership of the data because anim_ is a plain pointer into it; a caller
    // may hold the entry after the skeleton has moved on to other data.
    e->data_ = data_;
    e->anim_ = anim;
    e->track_ = track;
    e->loop_ = loop;
    if (repeat < 1) {
        Log::warning("skeleton '" + name_ + "': a repeat count below 1 plays once");
        repeat = 1;
    }
    e->repeat_ = repeat;
    return e;
}

std::shared_ptr<TrackEntry> Skeleton::set(int32_t track, std::string_view animation, bool loop, int32_t repeat) {
    // Made before the track is cleared, so an unknown animation leaves what is playing untouched.
    auto e = makeEntry(track, animation, loop, repeat);
    if (!e) return nullptr;
    clearTrack(track);
    e->current_ = true;
    tracks_[static_cast<size_t>(track)].entry = e;
    return e;
}

std::shared_ptr<TrackEntry> Skeleton::add(int32_t track, std::string_view animation, bool loop, int32_t repeat,
                                          float delay) {
    auto e = makeEntry(track, animation, loop, repeat);
    if (!e) return nullptr;
    if (!std::isfinite(delay)) delay = 0;
    e->delay_ = delay;
    Track& t = tracks_[static_cast<size_t>(track)];
    if (!t.entry) {
        // Nothing playing: it is the track's entry at once and waits out its delay.
        e->trackTime_ = -std::max(delay, 0.f);
        e->current_ = true;
        t.entry = e;
        return e;
    }
    // The new entry follows the last one queued, or the playing one if the queue is empty; its
    // start is measured on that entry's track time.
    const TrackEntry& prev = t.queue.empty() ? *t.entry : *t.queue.back();
    const float d = prev.duration();
    float end;
    if (prev.loop_) {
        const float played = std::max(prev.trackTime_, 0.f);
        // The end of the play now running: with d = 2 and 5 seconds played, 2 x (2 + 1) = 6.
        end = d > 0 ? d * (std::floor(played / d) + 1.f) : played;
    } else {
        end = d * static_cast<float>(prev.repeat_);
    }
    // A negative delay starts the entry early: three plays of 1.5 end at 4.5, and a delay of -0.5
    // gives 4. The start never falls below 0.
    e->startAt_ = std::max(end + delay, 0.f);
    t.queue.push_back(e);
    return e;
}

std::shared_ptr<TrackEntry> Skeleton::setAnimation(int32_t track, std::string_view animation, bool loop) {
    return set(track, animation, loop, 1);
}
std::shared_ptr<TrackEntry> Skeleton::setAnimationRepeat(int32_t track, std::string_view animation, int32_t repeatCount) {
    return set(track, animation, false, repeatCount);
}
std::shared_ptr<TrackEntry> Skeleton::addAnimation(int32_t track, std::string_view animation, bool loop, float delay) {
    return add(track, animation, loop, 1, delay);
}
std::shared_ptr<TrackEntry> Skeleton::addAnimationRepeat(int32_t track, std::string_view animation, int32_t repeatCount,
                                                         float delay) {
    return add(track, animation, false, repeatCount, delay);
}

std::shared_ptr<TrackEntry> Skeleton::current(int32_t track) const {
    if (track < 0 || track >= kMaxTracks) return nullptr;
    return tracks_[static_cast<size_t>(track)].entry;
}

void Skeleton::retire(const std::shared_ptr<TrackEntry>& e) {
    // Clearing the flag is what stops advanceEntryTo from firing more for an entry that a callback
    // has replaced or cleared.
    if (e) e->current_ = false;
}

void Skeleton::clearTrack(int32_t track) {
    if (track < 0 || track >= kMaxTracks) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    retire(t.entry);
    t.entry.reset();
    for (auto& q : t.queue) retire(q);
    t.queue.clear();
}

void Skeleton::stop() {
    for (int32_t i = 0; i < kMaxTracks; ++i) clearTrack(i);
}

void Skeleton::update() { advance(Time::deltaTime()); }

void Skeleton::advance(float seconds) {
    // The same cleaning as for time scales applies to the seconds: a negative or non-finite step
    // counts as 0.
    const float dt = skeleton_detail::saneTimeScale(seconds) * timeScale_;
    for (int32_t i = 0; i < kMaxTracks; ++i) advanceTrack(i, dt);
}

void Skeleton::advanceTrack(int32_t track, float seconds) {
    Track& t = tracks_[static_cast<size_t>(track)];
    float left = seconds;
    for (int switches = 0; t.entry && switches < kMaxSwitchesPerAdvance; ++switches) {
        // A copy, not a reference: it keeps the entry alive if a callback clears the track.
        const std::shared_ptr<TrackEntry> e = t.entry;
        if (!t.queue.empty()) {
            const std::shared_ptr<TrackEntry> next = t.queue.front();
            const float toGo = next->startAt_ - e->trackTime_;
            const float speed = e->timeScale_;
            // toGo is in the entry's own time, so it is divided by the speed to compare it with
            // frame time. At speed 0 a start still ahead is never reached, and the first test
            // avoids dividing by zero.
            if (toGo <= 0 || (speed > 0 && toGo / speed <= left)) {
                // With 0.2 to go at speed 2 and 0.25 left, 0.1 is used and 0.15 carries into the
                // next entry.
                const float used = toGo > 0 ? toGo / speed : 0.f;
                // An entry that has not begun is advanced even when its successor is already due,
                // so its events at time 0 still fire. The maximum keeps its clock from running
                // backwards.
                if (toGo > 0 || !e->begun_) advanceEntryTo(e, std::max(next->startAt_, e->trackTime_));
                // Must come before pop_front, which would otherwise take an entry from a queue the
                // callback has rebuilt.
                if (t.entry != e) return;  // a callback changed the track; it goes on next frame
                left = std::max(left - used, 0.f);
                t.queue.pop_front();
                retire(e);
                next->current_ = true;
                t.entry = next;
                continue;
            }
        }
        advanceEntryTo(e, e->trackTime_ + left * e->timeScale_);
        return;
    }
}

void Skeleton::advanceEntryTo(const std::shared_ptr<TrackEntry>& ep, float time) {
    TrackEntry& e = *ep;
    // Minus infinity on the first advance lets an event at time 0 pass the "at > before" test.
    const float before = e.begun_ ? e.trackTime_ : -std::numeric_limits<float>::infinity();
    // Set even for a completed entry: its clock must keep running for a queued entry with a delay
    // to come due.
    e.trackTime_ = time;
    const float now = time;
    // Below 0 the entry is still waiting out its delay.
    if (now < 0 || e.complete_) return;
    const bool first = !e.begun_;
    e.begun_ = true;
    const float d = e.anim_->duration;
    const auto stillPlaying = [&] { return e.current_ && isAlive(); };

    if (d <= 0) {
        // A zero-length animation: one play per advance that moves time (or on its first).
        if (!first && now <= before) return;
        for (const auto& ev : e.anim_->events) {
            fireEvent(e, ev);
            if (!stillPlaying()) return;
        }
        if (e.completedPlays_ < std::numeric_limits<int32_t>::max()) ++e.completedPlays_;
        if (!e.loop_ && e.completedPlays_ >= e.repeat_) e.complete_ = true;
        fireComplete(e);
        return;
    }

    // Play k runs over [d k, d (k + 1)]; ends are computed as d * n so that they equal the start
    // times of queued entries exactly.
    const int64_t total = e.loop_ ? std::numeric_limits<int64_t>::max() : e.repeat_;
    // Starts from the play that was running at the previous time, so earlier plays are not walked
    // again. With d = 1, going from 0.8 to 2.1 handles plays 0, 1 and 2 and completes the first
    // two.
    int64_t k = first ? 0 : static_cast<int64_t>(std::floor(before / d));
    for (int plays = 0; plays < kMaxPlaysPerAdvance && k < total; ++plays, ++k) {
        const float base = d * static_cast<float>(k);
        if (base > now) break;
        for (const auto& ev : e.anim_->events) {
            const float at = base + ev.time;
            // Open at the old time and closed at the new one, so an event exactly on a frame
            // boundary fires once.
            if (at > before && at <= now) {
                fireEvent(e, ev);
                if (!stillPlaying()) return;
            }
        }
        const float end = d * static_cast<float>(k + 1);
        if (end > before && end <= now) {
            e.completedPlays_ = static_cast<int32_t>(std::min<int64_t>(k + 1, std::numeric_limits<int32_t>::max()));
            // Set before the callback, so that a listener already sees the entry as complete.
            if (!e.loop_ && k + 1 >= total) e.complete_ = true;
            fireComplete(e);
            if (!stillPlaying() || e.complete_) return;
        }
    }
}

void Skeleton::fireEvent(TrackEntry& e, const SkeletonEventData& ev) {
    // The entry's own callback runs before the skeleton-wide signal, as it does in fireComplete.
    if (e.onEvent) e.onEvent(e, ev);
    eventFired.emit(e, ev);
}

void Skeleton::fireComplete(TrackEntry& e) {
    if (e.onComplete) e.onComplete(e);
    completed.emit(e);
}

}  // namespace engine
