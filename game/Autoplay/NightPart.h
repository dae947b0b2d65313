#pragma once
// A part of the survival and endless night player (its way in, observers, hand, window answers,
// endless waves): it plays through the pilot it belongs to, whose report, finger and eye it uses.
#include "Autoplay/NightPlayContext.h"

namespace vessim {

class NightPart {
public:
    explicit NightPart(NightPlayContext& play) : play_(play) {}

protected:
    NightPlayContext& play_;
};

}  // namespace vessim
