#pragma once
// Motion for a figure drawn as a flat sprite, read each frame off what the figure is doing so that
// the drawing shows it: a squash and stretch through an attack, a bob while walking, a short
// red-white flash when its health drops, and a fade as it dies. What it is doing comes from its
// skeleton's track 0 (by animation name) or, for a figure without one, from `pose`. It only moves
// and tints the drawing; the skeleton's timing and events are untouched.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"

class FigureMotion : public engine::Behaviour {
public:
    static constexpr float SQUASH = 0.14f;         // share of the size given and taken at the peak
    static constexpr float WALK_BOB = 0.05f;       // world units
    static constexpr float FLASH_SECONDS = 0.12f;  // scaled time
    static constexpr float DIE_SHRINK = 0.25f;     // share of the size lost by the end of death

    // What the figure is doing, and how far through it (0..1; a walk's phase runs through each step).
    struct Pose {
        enum class Act { Still, Walk, Attack, Die };
        Act act = Act::Still;
        float phase = 0.f;
    };

    engine::Ref<engine::Transform> model;
    engine::Ref<engine::SpriteRenderer> body;
    engine::Ref<engine::Skeleton> skeleton;
    std::function<double()> health;  // read each frame; a drop flashes
    std::function<Pose()> pose;      // when set, read in place of the skeleton
    std::string movementAnim;
    std::string attackAnim;
    std::string dieAnim;
    float walkBob = WALK_BOB;  // the lift of each step, in the model's parent's units

    // How a figure looks `phase` (0..1) through its death: fading out and shrinking toward its feet.
    struct DyingLook {
        float scale = 1.f, alpha = 1.f;
    };
    static DyingLook dyingLook(float phase);

    // For a figure whose object leaves the field the moment it dies (and so stops being a target or
    // an obstacle at once): a copy of its drawing, left where it stood, dies on screen in its place
    // over `seconds` of `clock` and then goes. The copy is drawing only: no collider, no behaviour of
    // the figure's own.
    static engine::GameObject* leaveDyingCopy(const engine::SpriteRenderer& body, float seconds, std::function<float()> clock);

    bool flashing() const { return flashLeft_ > 0.f; }
    // What the skeleton's track 0 shows, by the names above.
    Pose skeletonPose() const;

    const char* typeName() const override { return "FigureMotion"; }

protected:
    void start() override;
    void lateUpdate() override;

private:
    engine::Vector3 home_{};
    double lastHealth_ = 0;
    float flashLeft_ = 0;
    bool tinted_ = false;  // the body's colour is this motion's; other tints are left alone otherwise
};
