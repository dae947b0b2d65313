#pragma once
// The skeleton model of a day enemy: plays the skeleton's animations, tints the body while it is
// hit, tells the drawing's motion (FigureMotion) whether it walks or strikes, and leaves a dying
// copy of the body behind when the enemy dies.
#include <memory>
#include <string>

#include "Game/Day/EnemyModel.h"
#include "Game/Shared/FigureMotion.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

struct ScaledSpineAnimation {
    std::string animationName;
    float timeScale = 1;
};

class EnemyModelSpine : public EnemyModel {
public:
    static constexpr engine::Color colorNormal{1, 1, 1, 1};
    static constexpr engine::Color colorHitting{1, 64.f / 255.f, 64.f / 255.f, 1};
    static constexpr float STEP_SECONDS = 0.5f;    // one walking step at time scale 1
    static constexpr float ATTACK_SECONDS = 0.4f;  // one strike at time scale 1
    static constexpr float DIE_SECONDS = 0.4f;     // the dying picture's fade, on the run's clock

    ScaledSpineAnimation animIdle{"idle", 1};
    ScaledSpineAnimation animMove{"move", 1};
    ScaledSpineAnimation animAttack{"attack", 1};
    // The body picture that takes the hit tint, and the skeleton (either may be absent).
    engine::Ref<engine::SpriteRenderer> mesh;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    void playAnimIdle() override;
    void playAnimMove() override;
    void setMovementTimeScale(float timeScale) override;
    void playAnimAttack() override;
    void setFreeze(bool isFreeze) override;
    void setHitting(bool isHitting) override;
    void leaveDyingFigure() override;
    // What the drawing shows now: a step while it moves, a strike after an attack, still otherwise
    // (and while frozen).
    FigureMotion::Pose pose() const;

    float movementTimeScale() const { return movementTimeScale_; }
    bool isFrozen() const { return isFrozen_; }
    bool isHitting() const { return isHitting_; }

    const char* typeName() const override { return "EnemyModelSpine"; }

private:
    enum class Act { Idle, Move, Attack };
    std::shared_ptr<engine::TrackEntry> moveTrackEntry_;
    Act act_ = Act::Idle;
    float actSince_ = 0;  // when the act began, on the run's clock
    float movementTimeScale_ = 1;
    bool isFrozen_ = false;
    bool isHitting_ = false;
};
