#pragma once
// Motion for a figure drawn as a flat sprite (the night's monsters), read off its skeleton each frame
// so that the drawing shows what the skeleton plays: a squash and stretch through a single-play
// attack, a bob while walking, a short red-white flash when its health drops, and a fade as it dies.
// It only moves and tints the drawing; the skeleton's timing and events are untouched.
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

    engine::Ref<engine::Transform> model;
    engine::Ref<engine::SpriteRenderer> body;
    engine::Ref<engine::Skeleton> skeleton;
    std::function<double()> health;  // read each frame; a drop flashes
    std::string movementAnim;
    std::string attackAnim;
    std::string dieAnim;

    bool flashing() const { return flashLeft_ > 0.f; }

    const char* typeName() const override { return "FigureMotion"; }

protected:
    void start() override;
    void lateUpdate() override;

private:
    engine::Vector3 home_{};
    double lastHealth_ = 0;
    float flashLeft_ = 0;
};
