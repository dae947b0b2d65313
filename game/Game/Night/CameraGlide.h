#pragma once
// Carries the camera to a point of the map over a short glide that slows as it arrives, so that a
// jump across the night reads as a move the player can follow. The point is kept inside the
// camera's limits (its CameraAreaLimiter), so a drag that follows goes on from where the glide ended
// instead of snapping back inside. Anything else that moves the camera (a finger's drag, a
// follower) takes over at once: the glide stops the first frame it finds the camera elsewhere.
#include "engine/core/Core.h"
#include "engine/render/Camera.h"

class CameraGlide : public engine::Behaviour {
public:
    static constexpr float SECONDS = 0.35f;  // real time: the glide is the player's view, not play

    // Starts (or restarts) a glide of `camera` toward `point`.
    static void glideTo(engine::Camera& camera, engine::Vector2 point);
    bool gliding() const { return gliding_; }
    engine::Vector2 destination() const { return to_; }

    const char* typeName() const override { return "CameraGlide"; }

protected:
    void lateUpdate() override;

private:
    engine::Vector2 from_{}, to_{}, written_{};
    float elapsed_ = 0;
    bool gliding_ = false;
};
