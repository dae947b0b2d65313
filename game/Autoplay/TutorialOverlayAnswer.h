#pragma once
// How the automated players meet a mode's one-time tutorial overlay: as a new player does, they
// read each caption for a moment once it has faded in, then tap the screen to go on, until the
// overlay is gone. The mode holds its start while the overlay shows, so a player waits on it.
#include <cstdint>

#include "Autoplay/PointerTapper.h"
#include "Autoplay/WindowReading.h"

class TutorialDirector;

namespace vessim {

class TutorialOverlayAnswer {
public:
    static constexpr int kReadFrames = 30;

    explicit TutorialOverlayAnswer(PointerTapper& pointer) : pointer_(pointer) {}

    // True while an overlay is on screen (the caller leaves the frame to it); a caption read to
    // its end is tapped away.
    bool answer();
    // The taps that took a caption away, over the player's run.
    int32_t taps() const { return taps_; }
    bool seen() const { return seen_; }

    // The overlay on the scene's canvas or the global one, while one shows.
    static TutorialDirector* shown();

private:
    PointerTapper& pointer_;
    WindowReading reading_;
    int32_t taps_ = 0;
    int32_t tappedIndex_ = -1;
    const TutorialDirector* tappedOn_ = nullptr;
    bool seen_ = false;
};

// A run's scene entered directly for a picture or a probe (`--scene NAME`) has its first run's
// overlay tapped away as a player would, so that what is taken later shows the run under way.
void placeTestEntryOverlayAnswer();

}  // namespace vessim
