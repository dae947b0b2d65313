/*
 * Shows a balance as text and animates amounts collected into it. playCollectingFx starts the
 * delayed count-up and schedules the icons one interval apart; launchIcon flies one icon to the
 * target and destroys it after landing. The count-up and the icons run on separate tweens that
 * meet only through their timing. Callbacks that touch the counter hold a ref and check it first.
 */
#include "Game/Shared/UiCollectCounter.h"

#include <limits>
#include <memory>

#include "Game/Shared/FeedbackTexts.h"
#include "Game/Shared/HudRandom.h"
#include "Kestrum/UI/ItemCurveTransition.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/TextFormat.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace {
// balance - amount without wrapping.
int64_t startOf(int64_t balance, int64_t amount) {
    // Each test adds the amount to the limit it moves away from, so the test itself cannot
    // overflow. In range, a balance of 500 and an amount of 120 give 380.
    if (amount > 0 && balance < std::numeric_limits<int64_t>::min() + amount) return std::numeric_limits<int64_t>::min();
    if (amount < 0 && balance > std::numeric_limits<int64_t>::max() + amount) return std::numeric_limits<int64_t>::max();
    return balance - amount;
}
}  // namespace

void playCollectSound() {
    if (SoundManager* sound = SoundManager::instance().get()) sound->playResourceCollectFlying();
}

std::string UiCollectCounter::formatValue(int64_t value, int64_t threshold) {
    // The threshold itself is already shortened: at 1000, the value 999 is written in full and
    // 1000 is not.
    if (value >= threshold) return TUtils::shortenAmount(value, 0, FeedbackText::FORMAT_AMOUNT);
    return TextFormat::number(value, FeedbackText::FORMAT_AMOUNT);
}

void UiCollectCounter::showValue(int64_t value) {
    if (engine::Text* text = textValueUI.get()) text->setText(formatValue(value, shorteningThreshold));
}

void UiCollectCounter::awake() {
    if (auto* button = getComponent<engine::Button>()) {
        const engine::Ref<UiCollectCounter> self(this);
        button->onClick().add([self] {
            if (self) self->onClick();
        });
    }
}

void UiCollectCounter::countUp(int64_t amount, float duration, float delay, std::function<void()> onComplete) {
    const int64_t end = balance();
    // Shared because the tween's getter and setter are separate closures that must see the same
    // number.
    auto current = std::make_shared<int64_t>(startOf(end, amount));
    const engine::Ref<UiCollectCounter> self(this);
    engine::Tween::to<int64_t>(
        [current] { return *current; },
        [current, self](int64_t v) {
            *current = v;
            if (self) self->showValue(v);
        },
        end, duration)
        .setDelay(delay)
        .setUpdate(true)
        .setLink(gameObject())
        .onComplete([self, onComplete = std::move(onComplete)] {
            // When the counter is gone the caller's onComplete is dropped as well.
            if (!self) return;
            // The balance may have changed since the tween's end was fixed, so it is read again,
            // and before the caller's action runs.
            self->refresh();
            if (onComplete) onComplete();
        });
}

void UiCollectCounter::raiseUpCoinText(int64_t amount, float duration, std::function<void()> onComplete) {
    countUp(amount, duration, 0.f, std::move(onComplete));
}

void UiCollectCounter::playCollectingFx(engine::Vector3 worldPos, int64_t amount, std::function<void()> onComplete,
                                        const TransitionOption& option) {
    if (option.onBegin) option.onBegin();
    // The icons start at the counter's own depth, whatever depth the collected thing had.
    worldPos.z = transform()->position().z;
    const int32_t n = option.count;
    // The delay is one icon's flight time. With 10 icons, interval 0.05 and duration 1, the number
    // starts at 1 s and stops at 1.5 s, while the last icon leaves at 0.45 s and lands at 1.45 s.
    countUp(amount, option.interval * static_cast<float>(n), option.duration, std::move(onComplete));
    const engine::Ref<UiCollectCounter> self(this);
    for (int32_t i = 0; i < n; ++i) {
        // The option is captured by value, because the caller's reference may be gone when a later
        // icon starts.
        engine::Tween::delayedCall(
            option.interval * static_cast<float>(i),
            [self, worldPos, option] {
                if (self) self->launchIcon(worldPos, option);
            },
            true)
            .setLink(gameObject());
    }
}

void UiCollectCounter::launchIcon(engine::Vector3 from, const TransitionOption& option) {
    engine::GameObject* icon = engine::Resources::instantiate(itemTransitionTemplate, gameObject());
    // Without an icon just the flight is skipped; the number still counts up.
    if (!icon) return;
    engine::Transform* t = icon->transform();
    t->setPosition(from);
    // Multiplies the template's own scale instead of replacing it.
    t->setLocalScale(t->localScale() * option.scale);
    auto* item = icon->getComponent<ItemCurveTransition>();
    if (item && item->jumpLayer && option.jumpHeight != 0.f && fxRadius != 0.f) {
        // Turned at random, the hop becomes a burst outward that comes back as the icon lands.
        t->setLocalRotationZ(HudRandom::range(0.f, option.maxTiltAngle));
        // Two yoyo loops of half the flight each: with duration 1 the hop peaks at 0.5 s and is
        // back at 1 s, as the icon lands. A jump height of 200 and radius 1 give a peak between
        // 100 and 200.
        engine::Tween::localMoveY(item->jumpLayer.get(), option.jumpHeight * fxRadius * HudRandom::range(0.5f, 1.f),
                                  option.duration * 0.5f)
            .setEase(engine::Ease::OutQuad)
            .setLoops(2, engine::LoopType::Yoyo)
            .setUpdate(true)
            .setLink(icon);
    }
    // Read once at launch, so a target that moves later is not followed.
    const engine::Vector3 target = iconCoin ? iconCoin->position() : transform()->position();
    const engine::Ref<engine::GameObject> iconRef(icon);
    const float destroyDelay = option.destroyDelay;
    engine::Tween::move(t, target, option.duration)
        .setEase(engine::Ease::InSine)
        .setUpdate(true)
        .setLink(gameObject())
        .onComplete([iconRef, destroyDelay] {
            if (iconRef) engine::destroy(iconRef.get(), destroyDelay);
        });
}
