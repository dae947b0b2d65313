#pragma once
// The night player's way in, from the loading scene to the night scene, as a person goes: a first
// home visit's windows answered, then the play page's start for the stage (the survival night) or
// the endless card of the challenge page (its page opens from the fifth night on; before that the
// card's own entry is taken; away from home the card's game entry), the lent-hero offer declined,
// ready tapped.
#include <string>

#include "Autoplay/FirstVisitWindows.h"
#include "Autoplay/NightPart.h"

namespace vessim {

class NightEntry : public NightPart {
public:
    using NightPart::NightPart;

    // One frame of the way in; the report is `entered` once the night scene is up, and `done`
    // (with what failed) when the night never began.
    void enterNight(const std::string& scene);

private:
    template <class Ready>
    bool answerReady();
    void takeStart();
    void enterEndless(const std::string& scene, float now);
    void enterByReadyWindow();
    void enterFromHome();

    engine::Ref<engine::Behaviour> entryAnswered_;  // the entry's last window answered (traced once)
    FirstVisitWindows firstVisit_{play_.pointer};
    float quietSince_ = -1.f;
    float entryStartedAt_ = -1.f;
    float entryTakenAt_ = -1.f;
    float homeSince_ = -1.f;
    float pageTapsSince_ = -1.f;
    bool readyShown_ = false;
};

}  // namespace vessim
