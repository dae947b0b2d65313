#pragma once
// The night player's answers to the windows a night opens, through their buttons, after a
// moment's reading: the door revive is accepted while 30 diamonds are there, the reward claim is
// taken, airdrops are tapped and claimed, the free random item takes its first choice (and, in an
// endless night, the buff window is answered first).
#include "Autoplay/NightPart.h"

namespace vessim {

class EndlessNightPlay;

class NightWindowAnswers : public NightPart {
public:
    using NightPart::NightPart;

    void answer(EndlessNightPlay& endless);

private:
    engine::Ref<engine::Behaviour> answered_;
    int32_t revivesPaid_ = 0;
};

}  // namespace vessim
