#pragma once
// The 2D physics world: contacts between colliders, queries and the layer collision matrix.
//
// Contacts. A pair of colliders is in contact while their shapes overlap when at least one of them
// is a trigger, with or without bodies (onTrigger...2D), or while two solid colliders touch and at
// least one of them is on a dynamic or a kinematic body (onCollision...2D); two static sides (static
// bodies or colliders without one) never touch. Colliders of one object or of one body
// never touch each other, and neither do layers the matrix keeps apart. Each callback reaches every
// behaviour (enabled or not) on the collider's object and, when the attached body sits on another
// object, on the body's object too; both sides of a pair hear it, each naming its own collider.
//
// The contact step runs once a frame, after the fixed steps and before the frame's starts and
// updates, in windowed and headless runs alike. At each step a new overlap gives enter, a lasting one
// gives stay, an ended one gives exit (all exits of a step first, then enters, then stays). A pair
// that keeps overlapping while its colliders move or teleport stays in contact: a projectile that
// pierces a row of enemies enters each once. Switching a collider off ends its contacts at once
// (Collider2D.h); switching it or its object on makes every overlap enter anew at the next step.
// Stays come once per frame: an amount per second applied in a stay uses Time::deltaTime().
//
// Queries see every collider in the world (triggers too) where its transform stands now, filtered by
// a mask of layers (bit n for layer n). Results come in creation order of the colliders.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int32_t AllLayers = -1;

    static Collider2D* overlapPoint(Vector2 point, int32_t layerMask = AllLayers);
    static std::vector<Collider2D*> overlapPointAll(Vector2 point, int32_t layerMask = AllLayers);
    static Collider2D* overlapCircle(Vector2 center, float radius, int32_t layerMask = AllLayers);
    static std::vector<Collider2D*> overlapCircleAll(Vector2 center, float radius, int32_t layerMask = AllLayers);
    // A box of `size` centred on `center`, turned by `angleDegrees`.
    static Collider2D* overlapBox(Vector2 center, Vector2 size, float angleDegrees, int32_t layerMask = AllLayers);
    static std::vector<Collider2D*> overlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  int32_t layerMask = AllLayers);

    // The layer collision matrix (layers 0 to 31): every layer touches every layer until told apart.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
