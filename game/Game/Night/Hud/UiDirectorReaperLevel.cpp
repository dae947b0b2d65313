/*
 * Turns an experience event into flying seeds and a delayed refresh of level, numbers and bar.
 * OnEvent launches one seed per point and one waiting routine per event; that routine calls
 * updateUi, which writes the texts at once and queues the slider move. A queued move reports its
 * end through done, which lets the bar take its steps in turn.
 */
#include "Game/Night/Hud/UiDirectorReaperLevel.h"

#include <string>

#include "Game/Night/BossMain.h"
#include "Game/Shared/HudRandom.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/UI/CanvasLocal.h"
#include "Kestrum/Utility/EventRegister.h"
#include "engine/tween/Tween.h"

namespace {

// Replaces the first {0}, then the first {1}; a placeholder the format lacks is skipped. With
// "{0}/{1}", 3 and 10 give 3/10.
std::string fill(std::string_view format, const std::string& a, const std::string& b = {}) {
    std::string text(format);
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, a);
    if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, b);
    return text;
}

// Null when there is no main monster and also when it is not a BossMain.
const BossMain* steered() { return dynamic_cast<const BossMain*>(Boss::main()); }

}  // namespace

UiDirectorReaperLevel::UiDirectorReaperLevel() : updateQueue_(std::make_unique<RunnerQueue>(0.f)) {}
UiDirectorReaperLevel::~UiDirectorReaperLevel() = default;

void UiDirectorReaperLevel::start() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (!night || !night->isModeReaper()) {
        engine::destroy(gameObject());
        return;
    }
    startRoutine(init(engine::Ref<UiDirectorReaperLevel>(this)));
}

void UiDirectorReaperLevel::onEnable() { EventRegister::StartEventListener<OnReaperXpUpdatedEvent>(this); }
void UiDirectorReaperLevel::onDisable() { EventRegister::StopEventListener<OnReaperXpUpdatedEvent>(this); }

engine::Routine UiDirectorReaperLevel::init(engine::Ref<UiDirectorReaperLevel> self) {
    // The steered monster may appear later than this object, so the first paint waits for it.
    co_await engine::until([] { return steered() != nullptr; });
    if (self) self->updateUi();
}

int32_t UiDirectorReaperLevel::queuedSliderSteps() const { return updateQueue_->count(); }

void UiDirectorReaperLevel::OnEvent(OnReaperXpUpdatedEvent event) {
    // An amount of 0 or less sends no seed, yet the refresh is still scheduled.
    for (int32_t i = 0; i < event.amount; ++i) flySeed();
    startRoutine(updateLater(engine::Ref<UiDirectorReaperLevel>(this)));
}

void UiDirectorReaperLevel::flySeed() {
    ObjectPooler* pool = bloodSeedPooler.get();
    engine::Transform* canvas = CanvasLocal::instanceTransform();
    if (!pool || !canvas) return;
    const engine::Vector3 p = canvas->position();
    engine::GameObject* seed = pool->pullObjectNSetPosition({p.x, p.y + SEED_RISE, p.z}, true);
    if (!seed) return;
    engine::Transform* t = seed->transform();
    const float r = HudRandom::range(-SEED_SPREAD, SEED_SPREAD);
    engine::Tween::jump(t, {p.x + r, p.y - SEED_DROP, p.z}, SEED_JUMP_POWER, 1, SEED_JUMP_SECONDS).setLink(seed);
    // localMove works in the space of the seed's parent, so the collecting point's local position
    // has to be meant for that same space.
    const engine::Vector3 to = xpCollectingPoint ? xpCollectingPoint->localPosition() : engine::Vector3{};
    const engine::Ref<ObjectPooler> poolRef = bloodSeedPooler;
    const engine::Ref<engine::GameObject> seedRef(seed);
    // The jump ends at 0.5 s, the flight starts at 1.5 s and lands at 2 s, the same delay
    // updateLater waits before it changes the numbers. Change these constants together.
    engine::Tween::localMove(t, to, SEED_FLIGHT_SECONDS)
        .setDelay(SEED_FLIGHT_DELAY)
        .setLink(seed)
        .onComplete([seedRef, poolRef] {
            if (!seedRef) return;
            // Returned to the pool for reuse; if the pool is gone the seed is only hidden.
            if (poolRef) poolRef->pushObject(seedRef.get());
            else seedRef->setActive(false);
        });
}

engine::Routine UiDirectorReaperLevel::updateLater(engine::Ref<UiDirectorReaperLevel> self) {
    auto wait = engine::secondsRealtime(UPDATE_DELAY);
    co_await wait;
    if (self) self->updateUi();
}

void UiDirectorReaperLevel::updateUi() {
    // The values are the monster's at this moment, not the event's: with gains at 0 s and 1 s, the
    // refresh at 2 s already shows both.
    const BossMain* boss = steered();
    if (!boss) return;
    if (engine::Text* t = textLevel.get()) t->setText(fill(FORMAT_LEVEL, std::to_string(boss->level())));
    if (engine::Text* t = textProgress.get())
        t->setText(fill(FORMAT_PROGRESS, std::to_string(boss->xpProgress()), std::to_string(boss->xpLevelUp())));
    // 3 of 12 gives 0.25; a needed amount of 0 gives an empty bar instead of a division by zero.
    const float percent =
        boss->xpLevelUp() > 0 ? static_cast<float>(boss->xpProgress()) / static_cast<float>(boss->xpLevelUp()) : 0.f;
    const engine::Ref<engine::Slider> slider = sliderProgress;
    // percent is copied into the runner, so a move that waits in the queue keeps its own target.
    updateQueue_->enqueue(std::make_shared<AsyncRunner>([slider, percent](std::function<void()> done) {
        engine::Slider* s = slider.get();
        if (!s) {
            // No tween will run to report the end, so done is called here to release the queue.
            done();
            return;
        }
        engine::Tween::to<float>([slider] { return slider ? slider->value() : 0.f; },
                                 [slider](float v) {
                                     if (slider) slider->setValue(v);
                                 },
                                 percent, SLIDER_SECONDS)
            .setLink(s->gameObject())
            .onComplete(done);
    }));
}
