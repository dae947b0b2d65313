/*
 * Keeps the rampart's hit points and everything that displays them. Strikes enter through
 * takeDamage(), heals through the two event handlers, and both go on to updateHp(), which clamps
 * the result and pops up a number. setHp() is the one place that writes hp_, and it redraws the
 * bar, the text and the wall picture with it. setUp() has to fix maxHp_ before that, since the
 * percentage is divided by it.
 */
#include "Game/Day/Wall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/Day/Enemy.h"
#include "Game/Day/FloatDamageWall.h"
#include "Game/Day/GameController.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/Utility/EventRegister.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace {
// Rounds down, so 0.125 of 3001 gives 375. The clamp comes before the cast because converting an
// out-of-range double to int is undefined; NaN and infinity give 0.
int32_t floorShare(float share, int32_t of) {
    const double v = std::floor(static_cast<double>(share) * of);
    return std::isfinite(v) ? static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)) : 0;
}
}  // namespace

void Wall::setUp(const GemBuffIngame& gem) {
    // Added in 64 bits so that a large bonus can't overflow, and kept at 1 or more because setHp()
    // divides by it.
    maxHp_ = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(BASE_HP) + gem.rampartHp, 1, INT32_MAX));
    damageReduction_ = gem.rampartArmor;
    ignoreDamageInstanceCount_ = std::max(0, gem.rampartFirstDefense);
    healShareLevelUp_ = gem.rampartRecoverWave;
    healPerKill_ = gem.rampartRecoverEachKill;
    healShareBossKill_ = gem.rampartRecoverBoss;
    isSetUp_ = true;
    setHp(maxHp_);
}

void Wall::start() {
    // Remembered for shake(), which returns the wall here before each punch.
    restLocalPosition_ = transform()->localPosition();
    if (fillPoint) FloatDamageWall::setWallFillPoint(fillPoint.get());
    if (!isSetUp_) setUp(GameplayHelper::gemBuffIngame());
    // The bar spans the visible width of the play container.
    engine::Camera* camera = engine::Camera::main();
    ProgressBarNonCanvasSliced* bar = progressBar.get();
    const float scale = GameplayHelper::containerScale();
    if (camera && bar && scale > 0 && bar->transform()->localScale().x != 0) {
        bar->setWidth(2 * camera->orthographicSize() * GameplayHelper::containerAspect() /
                      (scale * bar->transform()->localScale().x));
    }
    // The HP number starts at the wall's left end, or at the screen's left edge where a narrow screen
    // shows less than the whole wall.
    if (engine::TextRenderer* label = textHp.get(); label && camera && scale > 0) {
        constexpr float kMargin = 0.25f;
        const float visibleLeft = -camera->orthographicSize() * GameplayHelper::containerAspect() / scale;
        engine::Vector3 p = label->transform()->localPosition();
        p.x = std::max(p.x, visibleLeft + kMargin);
        label->transform()->setLocalPosition(p);
        label->setAlignment(engine::TextAlignH::Left, label->alignV());
    }
    // Draws again now that the bar has its final width, from which the fill point gets its place.
    setHp(hp_);
}

void Wall::onEnable() {
    EventRegister::StartEventListener<OnIngameLevelIncreased>(this);
    EventRegister::StartEventListener<OnEnemyDie>(this);
}

void Wall::onDisable() {
    EventRegister::StopEventListener<OnIngameLevelIncreased>(this);
    EventRegister::StopEventListener<OnEnemyDie>(this);
}

void Wall::setHp(int32_t value) {
    hp_ = value;
    hpPercent_ = static_cast<float>(value) / static_cast<float>(maxHp_);
    if (ProgressBarNonCanvasSliced* bar = progressBar.get()) {
        bar->setValue(hpPercent_);
        if (fillPoint) {
            engine::Vector3 p = fillPoint->localPosition();
            p.x = bar->fillSizeX();
            fillPoint->setLocalPosition(p);
        }
        // Exactly 0.25 still shows color50, and exactly 0.5 shows color100.
        bar->setFillColor(hpPercent_ < 0.25f ? color25 : hpPercent_ < 0.5f ? color50 : color100);
    }
    if (textHp) textHp->setText(std::to_string(value));
    const int32_t shown = shownPicture();
    for (size_t i = 0; i < listWall.size(); ++i)
        if (listWall[i]) listWall[i]->gameObject()->setActive(static_cast<int32_t>(i) == shown);
}

// Picture 0 is for 0 HP and the others share the range evenly. With 4 pictures and 3000 HP a step
// is 1000: 1 to 1000 shows picture 1, 2500 shows picture 3. HP above the last full step, left by
// the integer division, gets the last picture.
int32_t Wall::shownPicture() const {
    const int32_t n = static_cast<int32_t>(listWall.size());
    if (n == 0) return -1;
    if (n == 1) return 0;
    const int32_t step = maxHp_ / (n - 1);
    if (hp_ > (n - 1) * step) return n - 1;
    for (int32_t i = 0; i < n; ++i)
        if ((i - 1) * step < hp_ && hp_ <= i * step) return i;
    return 0;
}

void Wall::updateHp(int32_t amount) {
    const int64_t next = std::clamp<int64_t>(static_cast<int64_t>(hp_) + amount, 0, maxHp_);
    setHp(static_cast<int32_t>(next));
    // Shows the requested amount, even where the clamp let less of it through.
    if (FloatDamageWall* number = FloatDamageWall::instance()) number->show(amount);
}

void Wall::updateHpPercent(float percent) { updateHp(floorShare(percent, maxHp_)); }

// An ignored strike uses up one charge, whatever its damage, and still shakes the wall. Otherwise
// the flat reduction is taken off, never below 0: with a reduction of 20, a strike of 50 costs 30
// and one of 15 costs nothing.
void Wall::takeDamage(int32_t damage) {
    int32_t strike = damage;
    if (ignoreDamageInstanceCount_ > 0) {
        --ignoreDamageInstanceCount_;
        strike = 0;
    }
    const int64_t taken = std::max<int64_t>(0, static_cast<int64_t>(strike) - damageReduction_);
    updateHp(static_cast<int32_t>(-std::min<int64_t>(taken, INT32_MAX)));
    if (hp_ <= 0)
        if (GameController* c = GameController::instance()) c->onWallBroken();
    shake();
}

void Wall::shake() {
    // A new strike can arrive during a shake. Without the reset, the new punch would start from a
    // displaced position.
    engine::Tween::killById(SHAKE_ANIMATION_ID);
    transform()->setLocalPosition(restLocalPosition_);
    for (auto& picture : listWall)
        if (picture) picture->setColor(vibrationColor);
    engine::Ref<Wall> self(this);
    engine::Tween::punchPosition(transform(), punchValue, SHAKE_SECONDS, SHAKE_VIBRATO, 1)
        .setEase(engine::Ease::Linear)
        .setId(SHAKE_ANIMATION_ID)
        .onComplete([self] {
            if (!self) return;
            for (auto& picture : self->listWall)
                if (picture) picture->setColor(engine::Color::white());
        });
}

void Wall::OnEvent(OnIngameLevelIncreased) {
    if (healShareLevelUp_ > 0) updateHp(floorShare(healShareLevelUp_, maxHp_));
}

// A boss kill can heal twice, once by the flat amount and once by the share, with a number shown
// for each.
void Wall::OnEvent(OnEnemyDie e) {
    if (healPerKill_ > 0) updateHp(healPerKill_);
    if (healShareBossKill_ > 0 && e.enemy && e.enemy->isBoss()) updateHp(floorShare(healShareBossKill_, maxHp_));
}
