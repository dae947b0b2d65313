#pragma once
// The walk through the home screen that the automated players of the day, tower-defence and
// survivor-style modes take before their runs: wait for the home scene to settle as a person looks
// at it, refuse a lobby that still shows a first-visit window (the e2e plays the first start
// first), turn the main panel to a page by tapping its tab, and meet the level window a challenge
// card opens.
#include <cstdint>
#include <string>
#include <string_view>

#include "Autoplay/PointerTapper.h"

namespace vessim {

class LobbyWalker {
public:
    enum class Step { Waiting, Ready, Failed };

    explicit LobbyWalker(int32_t settleFrames) : settleFrames_(settleFrames) {}

    // Counts this frame: true once the home scene has been up for the settling frames in a row and
    // the finger is free. Call once per frame before the other steps.
    bool settled(const PointerTapper& tapper);
    // One step towards page `index` of the main panel (its tab is named `pageTab`): Ready when it
    // shows, Waiting while a tap on its tab and the page row's slide run, Failed (see why()) when a
    // first-visit window stands in the way or the page has not come after five taps.
    Step toPage(PointerTapper& tapper, int32_t index, std::string_view pageTab);
    // One step towards a challenge card's play button (named `playButton`): Ready once it has been
    // tapped, else as toPage for the challenge page.
    Step tapChallengeCard(PointerTapper& tapper, std::string_view playButton);
    // The level window a challenge card's play button opens (of class `windowType`) while it is up,
    // else none; `grown` is false in the first frame it shows, in which the finger waits for it to
    // grow in.
    engine::GameObject* levelWindow(PointerTapper& tapper, std::string_view windowType, bool& grown);
    // Why the last step failed.
    const std::string& why() const { return why_; }
    // The home scene must settle again before the next step (after a window changed the lobby).
    void unsettle() { homeFrames_ = 0; }

private:
    int32_t settleFrames_;
    int32_t homeFrames_ = 0;
    int32_t pageTaps_ = 0;
    bool levelWindowSeen_ = false;
    std::string why_;
};

}  // namespace vessim
