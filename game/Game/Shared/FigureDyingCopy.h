#pragma once
// The dying copy of a figure's drawing (FigureMotion::leaveDyingCopy): it fades and shrinks from its
// feet on its clock, stops while that clock stops, and destroys itself at the end.
#include <functional>

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"

class FigureDyingCopy : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> body;
    std::function<float()> clock;  // none: scaled engine time
    float seconds = 0.4f;
    float startedAt = 0;  // on `clock`
    float phase() const;
    float now() const;

    const char* typeName() const override { return "FigureDyingCopy"; }

protected:
    void start() override;
    void lateUpdate() override;

private:
    engine::Vector3 feet_{};  // world point its drawing shrinks toward
    engine::Vector3 scale_{1, 1, 1};
    float alpha_ = 1;
};
