/*
 * Runs a routine from each enabling that compares the object's position with the last recorded one
 * every frame and turns it about z toward the difference.
 */
#include "Kestrum/Utility/ForwardDirectionTracker2D.h"

#include <cmath>

float ForwardDirectionTracker2D::angleOf(engine::Vector2 d) {
    const float lengths = d.magnitude();  // times |(1, 0)|
    if (lengths < 1e-15f) return 0.f;
    const float cosine = engine::Mathf::clamp(d.x / lengths, -1.f, 1.f);
    const float unsignedAngle = std::acos(cosine) * engine::Mathf::Rad2Deg;
    // acos gives only 0 to 180, so y supplies the sign: (0, -1) yields -90.
    return d.y < 0 ? -unsignedAngle : unsignedAngle;
}

void ForwardDirectionTracker2D::onEnable() { startRoutine(track()); }

engine::Routine ForwardDirectionTracker2D::track() {
    while (true) {
        const engine::Vector3 p = transform()->position();
        const engine::Vector2 position{p.x, p.y};
        const engine::Vector2 delta = position - lastPosition;
        // Moves shorter than 0.00001 units leave lastPosition as it is, so a slow drift adds up
        // until it gives a direction.
        if (delta.sqrMagnitude() >= 1e-10f) {
            transform()->setLocalEulerAngles({0, 0, transform()->localEulerAngles().z});
            transform()->setRotationZ(angleOf(delta));
            lastPosition = position;
        }
        co_await engine::nextFrame();
    }
}
