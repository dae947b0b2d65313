/*
 * Shows the run's state on screen and passes the player's input on. The hero's level is one float:
 * its whole part is the level shown, its fraction the fill of the progress bar. init sets both at
 * once and starts the clock routine, while updateLevelProgressBar animates later changes and
 * writes the new level number when the bar arrives. Time and kills are read from
 * SurvivorController, and the stick is replaced whenever setJoystick is called.
 */
#include "Game/Brakkan/IngameUI.h"

#include <cmath>

#include "Game/Brakkan/BrakkanHero.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {
// Level 3.25 gives 0.25, a quarter of the way to level 4.
float fractionOf(float level) { return level - std::floor(level); }
float heroLevel() {
    const BrakkanHero* hero = BrakkanHero::instance();
    return hero ? hero->level() : 1.f;
}
}  // namespace

void IngameUI::awake() { instance_ = this; }

void IngameUI::onDestroy() {
    // Cleared only while it still points here, so a newer UI that has registered itself is kept.
    if (instance_.get() == this) instance_ = nullptr;
}

void IngameUI::init() {
    setLevelProgress(fractionOf(heroLevel()));
    setLevelText(heroLevel());
    startRoutine(updateUiElapsedTime());
    updateTextKilledCount();
}

void IngameUI::setLevelProgress(float f) {
    if (engine::Slider* bar = levelProgressBar.get()) bar->setValue(f);
    // The cast cuts off decimals, so a share of 0.999 reads 99 and 100 is not shown early.
    if (engine::Text* t = textLevelProgress.get()) t->setText(TUtils::FormatString(FORMAT_PERCENT, int32_t(f * 100.f)));
}

void IngameUI::setLevelText(float level) {
    if (engine::Text* t = textLevel.get()) t->setText(TUtils::FormatString(FORMAT_LEVEL, int32_t(std::floor(level))));
}

engine::Routine IngameUI::updateUiElapsedTime() {
    engine::WaitForSeconds second(1.f);
    while (true) {
        // Looked up anew each second, so the clock simply stands still while there is no
        // controller. The wait comes last, which lets the first values appear at once.
        if (const SurvivorController* c = SurvivorController::instance()) {
            if (engine::Text* t = textTimeCount.get()) t->setText(TUtils::formatTimerMins(int64_t(c->elapsedTime())));
            if (engine::Slider* bar = timeBar.get()) bar->setValue(c->timeProgress());
        }
        co_await second;
    }
}

void IngameUI::updateLevelProgressBar() {
    engine::Slider* bar = levelProgressBar.get();
    // The bar's tweens all carry this id, so an earlier animation, including its second leg, stops
    // before a new one starts; otherwise two would pull the slider to different values.
    engine::Tween::kill(this);
    const float f = fractionOf(heroLevel());
    if (engine::Text* t = textLevelProgress.get()) t->setText(TUtils::FormatString(FORMAT_PERCENT, int32_t(f * 100.f)));
    // Without a bar no tween runs to call showLevel, so the level text is written directly.
    if (!bar) {
        setLevelText(heroLevel());
        return;
    }
    // The tweens call back in later frames, so the lambdas hold references and check them at each
    // use rather than keep raw pointers.
    engine::Ref<engine::Slider> b(bar);
    engine::Ref<IngameUI> self(this);
    auto get = [b] { return b.get() ? b.get()->value() : 0.f; };
    auto set = [b](float v) {
        if (engine::Slider* s = b.get()) s->setValue(v);
    };
    auto showLevel = [self] {
        if (IngameUI* ui = self.get()) ui->setLevelText(heroLevel());
    };
    // From level 2.8 to 3.1 the bar stands at 0.8 and f is 0.1: it fills to 1 in 0.2 seconds, then
    // runs down to 0.1 in 0.3, and only then does the text change to 3.
    if (bar->value() > f) {
        // A level was gained: the bar runs full, then to the new share.
        engine::Tween::to<float>(get, set, 1.f, 0.2f).setEase(engine::Ease::Linear).setId(this).setLink(gameObject())
            .onComplete([get, set, f, showLevel, self] {
                IngameUI* ui = self.get();
                if (!ui) return;
                engine::Tween::to<float>(get, set, f, 0.3f).setEase(engine::Ease::Linear).setId(ui).setLink(ui->gameObject())
                    .onComplete(showLevel);
            });
    } else {
        engine::Tween::to<float>(get, set, f, 0.3f).setEase(engine::Ease::Linear).setId(this).setLink(gameObject()).onComplete(showLevel);
    }
}

void IngameUI::updateTextKilledCount() {
    const SurvivorController* c = SurvivorController::instance();
    if (engine::Text* t = textKilledCount.get()) t->setText(UiHelper::formatNumberLong(c ? c->killedCount() : 0, "", ""));
}

void IngameUI::setJoystick(const std::string& joystickTemplate) {
    if (engine::Joystick* old = joystick.get()) engine::destroy(old->gameObject());
    // Cleared before the new stick is made, so a template that yields no object leaves no stick
    // and joystickDirection returns zero.
    joystick = nullptr;
    engine::Transform* container = joystickContainer.get();
    engine::GameObject* go = engine::Resources::instantiate(joystickTemplate, container ? container->gameObject() : nullptr);
    if (!go) return;
    // First among its siblings, so other elements in the container are drawn over the stick.
    go->transform()->setAsFirstSibling();
    joystick = go->getComponentInChildren<engine::Joystick>();
}

void IngameUI::onClickButtonPause() {
    if (SurvivorController* c = SurvivorController::instance()) c->pauseGame();
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGamePause();
}

void IngameUI::onClickButtonFakeLevelUp() {
    if (SurvivorController* c = SurvivorController::instance()) c->fakeHeroLevelUp(1);
}

engine::Vector2 IngameUI::joystickDirection() const {
    // A direction source, when set, takes precedence over the stick on screen.
    if (directionSource_) return directionSource_->direction();
    const engine::Joystick* stick = joystick.get();
    return stick ? stick->direction() : engine::Vector2{};
}
