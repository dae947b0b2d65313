#pragma once
// How a flight of items goes (TransitionHelper, the counters' reward icons): how many items fly,
// how far apart they start, how long each flies, how high it jumps and how it is tilted and eased,
// how long it lingers after landing (a negative delay keeps a single item where it landed), and
// what runs at the start and for each item placed.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

class ItemCurveTransition;

class TransitionOption {
public:
    float scale = 1;           // multiplies an item's local scale when it is placed
    int32_t count = 1;         // items flown (volleys only)
    float interval = 0.05f;    // seconds between two starts; a single item waits this long
    float duration = 1;        // seconds of one flight
    float jumpHeight = 0;      // height of the hop; 0: no hop and no tilt
    float destroyDelay = 0.1f; // seconds from landing to destruction
    float maxTiltAngle = 0;    // degrees: the hop is turned by a random angle up to this
    engine::Ease ease = engine::Ease::InSine;
    std::function<void()> onBegin;
    std::function<void(ItemCurveTransition*)> onItemSpawned;
};
