#pragma once
// The stand-in's "advertisement": a plain full-screen card with a countdown, drawn above every
// canvas of the game and catching every pointer while it shows.
#include "engine/core/GameObject.h"
#include "native/perlix/PerlixStandIn.h"

namespace vessim::native::detail {

// The card, until `endsAt` (real time since start-up) comes; it survives scene loads.
engine::GameObject* openAdCard(AdKind kind, double endsAt);
void closeAdCard(engine::GameObject* card);

}  // namespace vessim::native::detail
