#pragma once
// The wall's own hit-point number in the day mode: one reused object beside the wall's bar that
// pops up with every change of the wall's points (green for a heal, red for damage), stays a moment
// and shrinks away upward. A new change restarts it at once.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/render/TextRenderer.h"

class FloatDamageWall : public engine::Behaviour {
public:
    static constexpr float LEFT_OF_FILL_POINT = 0.2f;
    static constexpr float START_SCALE = 0.1f;
    static constexpr float POP_SECONDS = 0.05f;
    static constexpr float STAY_SECONDS = 0.7f;
    static constexpr float HIDE_SECONDS = 0.3f;
    static constexpr float HIDE_RISE = 0.7f;

    // The last number created; none once it is gone.
    static FloatDamageWall* instance() { return instance_.get(); }
    // Where the day mode's wall shows its fill: the wall gives it here when it is set up.
    static void setWallFillPoint(engine::Transform* fillPoint) { wallFillPoint_ = fillPoint; }
    static engine::Transform* wallFillPoint() { return wallFillPoint_.get(); }

    engine::Color colorDamage{0.9f, 0.28f, 0.3f, 1.f};
    engine::Color colorHeal{0.34f, 0.83f, 0.39f, 1.f};
    engine::Ref<engine::TextRenderer> textDamage;
    int32_t animationTag = 98456;

    void show(int32_t amount);
    void hideAnimated();

    // The number's template (FeedbackTemplates::PATH_DAMAGE_WALL); once per process.
    static void registerTemplate();

    const char* typeName() const override { return "FloatDamageWall"; }

protected:
    void awake() override { instance_ = this; }

private:
    static inline engine::Ref<FloatDamageWall> instance_;
    static inline engine::Ref<engine::Transform> wallFillPoint_;
};
