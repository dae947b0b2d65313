#include "Game/Day/DayHud.h"

#include <cmath>

#include "Game/Day/GameController.h"
#include "Game/Day/Hero.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/UI/SafeArea.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/TUtils.h"
#include "Meta/MetaSpellPreview.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

// ---- game speed ----

void ButtonGameSpeed::onEnable() { EventRegister::StartEventListener<OnNewGameInitialized>(this); }
void ButtonGameSpeed::onDisable() { EventRegister::StopEventListener<OnNewGameInitialized>(this); }

void ButtonGameSpeed::onClick() {
    GameController* controller = GameController::instance();
    if (!controller) return;
    if (!StageHelper::isStagePassed(GameMode::Day, STAGE_INDEX_PASSED_TO_ACCELERATE)) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance())
            canvas->showToast(TUtils::FormatString(DayTexts::FORMAT_SPEED_LOCKED, 2), TOAST_SECONDS);
        controller->setTimeScale(1);
    } else if (controller->timeScale() != 1) {
        controller->setTimeScale(1);
    } else {
        controller->setTimeScale(ProductPackageHelper::isPurchasedPrivilegePass() ? SPEED_PRIVILEGE : SPEED_FAST);
    }
    refresh();
}

void ButtonGameSpeed::refresh() {
    GameController* controller = GameController::instance();
    const float scale = controller ? controller->timeScale() : 1.f;
    if (buttonSpeed1) buttonSpeed1->setActive(scale == 1.f);
    if (buttonSpeed2) buttonSpeed2->setActive(scale == SPEED_FAST);
    if (buttonSpeed3) buttonSpeed3->setActive(scale == SPEED_PRIVILEGE);
}

// ---- quit ----

void ButtonQuitGameplay::onClick() {
    GameController* controller = GameController::instance();
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!controller || !canvas) return;
    controller->holdForWindow();
    auto willQuit = std::make_shared<bool>(false);
    canvas->showDialogTwoButton(DayTexts::QUIT_TITLE, DayTexts::QUIT_CONTENT, DayTexts::QUIT_LEFT, DayTexts::QUIT_RIGHT)
        ->setActionOnLeftButtonClick([willQuit] { *willQuit = true; })
        .setOnClosedListener([willQuit] {
            GameController* c = GameController::instance();
            if (!c) return;
            if (*willQuit) c->quitGame();
            c->releaseWindowHold();
        });
}

// ---- level progression ----

void IngameLevelProgression::onEnable() {
    EventRegister::StartEventListener<UpgradeSkillEvent>(this);
    EventRegister::StartEventListener<OnEnemyDie>(this);
}

void IngameLevelProgression::onDisable() {
    EventRegister::StopEventListener<UpgradeSkillEvent>(this);
    EventRegister::StopEventListener<OnEnemyDie>(this);
}

void IngameLevelProgression::start() {
    refreshText();
    fillTo(0);
}

void IngameLevelProgression::refreshText() {
    GameController* controller = GameController::instance();
    if (!textLevel || !controller) return;
    textLevel->setText(TUtils::FormatString(DayTexts::FORMAT_LEVEL, controller->levelNumber(), controller->totalWaveCount()));
}

void IngameLevelProgression::fillTo(float p) {
    engine::Ref<engine::Slider> bar = progressBarLevel;
    engine::Ref<IngameLevelProgression> self(this);
    fillQueue.enqueue(std::make_shared<AsyncRunner>([bar, self, p](std::function<void()> done) {
        if (!bar || !self) {
            done();
            return;
        }
        const float distance = std::fabs(bar->value() - p);
        if (distance <= 0) {
            done();
            return;
        }
        engine::Tween::to<float>([bar] { return bar ? bar->value() : 0.f; },
                                 [bar](float v) {
                                     if (bar) bar->setValue(v);
                                 },
                                 p, distance / FILL_SPEED)
            .setEase(engine::Ease::Linear)
            .setLink(bar->gameObject())
            .onComplete(done);
    }));
}

void IngameLevelProgression::OnEvent(UpgradeSkillEvent) {
    refreshText();
    fillTo(0);
}

void IngameLevelProgression::OnEvent(OnEnemyDie) {
    GameController* controller = GameController::instance();
    if (!controller) return;
    const auto& waves = controller->stageAsset().listWave;
    const int32_t i = controller->levelingWaveIndex();
    if (i < 0 || i >= static_cast<int32_t>(waves.size()) || waves[static_cast<size_t>(i)].enemyCount <= 0) return;
    fillTo(static_cast<float>(controller->externalKilledCountInLevelingWave()) /
           static_cast<float>(waves[static_cast<size_t>(i)].enemyCount));
}

// ---- clock and stage ----

void IngameTextElapsedTime::start() { startRoutine(tick()); }

void IngameTextElapsedTime::show() {
    GameController* controller = GameController::instance();
    if (!textTime || !controller) return;
    const float t = controller->time();
    textTime->setText(TUtils::formatTimerMins(t > 0 ? static_cast<int64_t>(t) : 0));
}

engine::Routine IngameTextElapsedTime::tick() {
    auto second = engine::seconds(1.f);
    while (true) {
        show();
        co_await second;
    }
}

void IngameTextStage::start() { startRoutine(showNextFrame()); }

engine::Routine IngameTextStage::showNextFrame() {
    co_await engine::nextFrame();
    if (textStage) textStage->setText(TUtils::FormatString(DayTexts::FORMAT_STAGE, GameController::stageId()));
}

// ---- skill slot ----

void ItemHeroSkill::onEnable() { EventRegister::StartEventListener<UpgradeSkillEvent>(this); }
void ItemHeroSkill::onDisable() { EventRegister::StopEventListener<UpgradeSkillEvent>(this); }

void ItemHeroSkill::start() { show(nullptr); }

void ItemHeroSkill::show(std::shared_ptr<const SkillAsset> skill) {
    if (!skillAsset_ && skill) {
        skillAsset_ = skill;
        if (icon) {
            icon->setSprite(engine::Sprite::named(skill->sprite.empty() ? "Icons/Skill/" + enumName(skill->skillId) : skill->sprite));
            icon->gameObject()->setActive(true);
        }
        if (textName) {
            textName->setText(MagicBookHelper::getSkillName(*skill));
            textName->gameObject()->setActive(true);
        }
        if (!hasCooldownRoutine_) {
            hasCooldownRoutine_ = true;
            startRoutine(cooldownRoutine());
        }
    }
    if (skill) {
        Hero* hero = Hero::instance();
        SkillDirector* director = hero ? hero->getSkillDirector(skill->skillId) : nullptr;
        const int32_t level = director ? director->upgradedLevel() : 0;
        if (textCount) {
            textCount->setText(std::to_string(level));
            textCount->gameObject()->setActive(level > 0);
        }
    } else {
        if (icon) icon->gameObject()->setActive(false);
        if (textName) textName->gameObject()->setActive(false);
        if (textCount) textCount->gameObject()->setActive(false);
        if (cooldownFill) cooldownFill->setFillAmount(0);
    }
}

void ItemHeroSkill::showFromHero() {
    if (skillAsset_) {
        show(skillAsset_);
        return;
    }
    Hero* hero = Hero::instance();
    const auto& skills = hero ? hero->listUnlockedSkill() : std::vector<std::shared_ptr<SkillAsset>>{};
    show(index >= 0 && index < static_cast<int32_t>(skills.size()) ? skills[static_cast<size_t>(index)] : nullptr);
}

void ItemHeroSkill::OnEvent(UpgradeSkillEvent) {
    engine::Ref<ItemHeroSkill> self(this);
    engine::Tween::delayedCall(0, [self] {
        if (self) self->showFromHero();
    });
}

engine::Routine ItemHeroSkill::cooldownRoutine() {
    Hero* hero = Hero::instance();
    engine::Ref<SkillDirector> director = hero && skillAsset_ ? hero->getSkillDirector(skillAsset_->skillId) : nullptr;
    while (true) {
        if (director && cooldownFill) cooldownFill->setFillAmount(director->getCooldownProgress());
        co_await engine::nextFrame();
    }
}

void ItemHeroSkill::onTouchDown() {
    Hero* hero = Hero::instance();
    if (!skillAsset_ || !hero) return;
    const auto it = hero->mapSkillRangeDetector.find(skillAsset_->skillId);
    if (it != hero->mapSkillRangeDetector.end() && it->second) it->second->setBorderActive(true);
}

void ItemHeroSkill::onTouchUp() {
    Hero* hero = Hero::instance();
    if (!skillAsset_ || !hero) return;
    const auto it = hero->mapSkillRangeDetector.find(skillAsset_->skillId);
    if (it != hero->mapSkillRangeDetector.end() && it->second) it->second->setBorderActive(false);
}

// ---- ground ----

int32_t MetaGroundDay::pictureIndex(int32_t stageId, int32_t count) {
    if (count <= 0) return -1;
    if (stageId <= 2) return 0;
    return engine::Random::range(0, count);
}

void MetaGroundDay::awake() {
    const int32_t i = pictureIndex(GameController::stageId(), static_cast<int32_t>(listGroundSprite.size()));
    if (i >= 0 && spriteRenderer) spriteRenderer->setSprite(listGroundSprite[static_cast<size_t>(i)]);
}

// ---- next-wave alarm ----

void WaveCooldownMeta::start() {
    engine::Ref<WaveCooldownMeta> self(this);
    token_ = GameController::onGameplayFrame().add([self](float) {
        if (self) self->onDayFrame();
    });
}

void WaveCooldownMeta::onDestroy() {
    if (token_) GameController::onGameplayFrame().remove(token_);
    token_ = 0;
}

void WaveCooldownMeta::onDayFrame() {
    GameController* c = GameController::instance();
    if (!c || !container) return;
    const int32_t i = c->spawningWaveIndex();
    const float t = c->time();
    const float next = c->nextWaveTime();
    if (i + 1 < c->totalWaveCount() && shownCount_ < i + 1 && next < t + ALARM_THRESHOLD) {
        ++shownCount_;
        container->setActive(true);
    }
    if (!container->activeSelf()) return;
    const float r = next - t;
    if (r < 0) {
        container->setActive(false);
        return;
    }
    const float amount = r - std::floor(r);
    if (fill) fill->setFillAmount(amount);
    if (textCooldown) textCooldown->setText(TUtils::FormatString(DayTexts::FORMAT_ALARM, static_cast<int32_t>(std::ceil(r))));
    if (handle) handle->setLocalRotationZ((1 - amount) * 360.f);
}

// ---- layout ----

namespace DayHud {
namespace {

engine::GameObject* anchored(const char* name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos,
                             engine::Vector2 anchor) {
    engine::GameObject* go = UiBuild::element(name, parent, size, pos, anchor);
    auto* rect = engine::RectTransform::of(go);
    rect->setAnchorMin(anchor);
    rect->setAnchorMax(anchor);
    return go;
}

engine::Text* text(const char* name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos, float fontSize) {
    UiBuild::LabelStyle style;
    style.size = fontSize;
    style.bold = true;
    style.color = engine::Color::white();
    return UiBuild::label(name, parent, "", size, pos, style);
}

}  // namespace

void build(engine::GameObject* canvas) {
    engine::GameObject* hud = UiBuild::stretched("DayHud", canvas);
    // The field runs under a notch; the HUD keeps to the safe area, as the night's does.
    hud->addComponent<SafeArea>()->Panel = engine::RectTransform::of(hud);
    hud->addComponent<IngameMap>();

    // The top band: the stage, clock and level bar in the middle, Quit at the left, the speed and the
    // spell preview at the right. Every button stays within the bar's height, so the band ends where
    // the bar does and the field (where the enemies enter) starts below it. Positions are of the top
    // edges (the pivots sit at the anchors).
    constexpr float kTopBarTop = -30.f, kTopBarHeight = 220.f, kGap = 20.f, kEdge = 20.f;
    constexpr float kButtonWidth = 170.f, kButtonHeight = (kTopBarHeight - kGap) / 2;
    constexpr float kTopBarWidth = 1080.f - 2 * (kEdge + kButtonWidth + kGap);
    engine::GameObject* top = anchored("TopBar", hud, {kTopBarWidth, kTopBarHeight}, {0, kTopBarTop}, {0.5f, 1.f});
    UiBuild::image(top, "day/hud/panel");
    constexpr float kColumn = kTopBarWidth / 3;
    // Three columns; a long stage name or a long run shrinks its text rather than run into the next.
    auto column = [top](const char* name, float x, float fontSize) {
        engine::Text* t = text(name, top, {kColumn - 10, 70}, {x, 50}, fontSize);
        t->setBestFit(true, 24);
        return t;
    };
    top->addComponent<IngameTextStage>()->textStage = column("Stage", -kColumn, 40);
    top->addComponent<IngameTextElapsedTime>()->textTime = column("Time", kColumn, 40);
    auto* level = top->addComponent<IngameLevelProgression>();
    level->textLevel = column("Level", 0, 36);
    engine::GameObject* sliderGo = UiBuild::element("LevelBar", top, {kTopBarWidth - 60, 40}, {0, -40});
    UiBuild::image(sliderGo, "day/hud/barBack");
    engine::GameObject* fillArea = UiBuild::stretched("Fill", sliderGo, 4);
    auto* fillImage = UiBuild::image(fillArea, "day/hud/barFill");
    auto* slider = sliderGo->addComponent<engine::Slider>();
    slider->setFillRect(engine::RectTransform::of(fillArea));
    (void)fillImage;
    slider->setInteractable(false);
    level->progressBarLevel = slider;

    const engine::Vector2 buttonSize{kButtonWidth, kButtonHeight};
    engine::GameObject* speedGo = anchored("ButtonGameSpeed", hud, buttonSize, {-kEdge, kTopBarTop}, {1.f, 1.f});
    auto* speed = speedGo->addComponent<ButtonGameSpeed>();
    auto* speedButton = UiBuild::textButton("Button", speedGo, "day/hud/button", "", buttonSize, {0, 0});
    speedButton->onClick().add([s = engine::Ref<ButtonGameSpeed>(speed)] {
        if (s) s->onClick();
    });
    const char* labels[] = {"x1", "x1.5", "x2"};
    engine::Ref<engine::GameObject>* marks[] = {&speed->buttonSpeed1, &speed->buttonSpeed2, &speed->buttonSpeed3};
    for (int i = 0; i < 3; ++i) {
        engine::Text* t = text(labels[i], speedButton->gameObject(), buttonSize, {0, 0}, 42);
        t->setText(labels[i]);
        t->setRaycastTarget(false);
        *marks[i] = t->gameObject();
    }
    speed->refresh();
    engine::GameObject* quitGo = anchored("ButtonQuitGameplay", hud, buttonSize, {kEdge, kTopBarTop}, {0.f, 1.f});
    auto* quit = quitGo->addComponent<ButtonQuitGameplay>();
    UiBuild::textButton("Button", quitGo, "day/hud/button", "Quit", buttonSize, {0, 0})->onClick().add(
        [q = engine::Ref<ButtonQuitGameplay>(quit)] {
            if (q) q->onClick();
        });
    engine::GameObject* spellGo =
        anchored("MetaSpellPreview", hud, buttonSize, {-kEdge, kTopBarTop - kButtonHeight - kGap}, {1.f, 1.f});
    auto* spellPreview = spellGo->addComponent<MetaSpellPreview>();
    UiBuild::textButton("Button", spellGo, "day/hud/button", "Spells", buttonSize, {0, 0}, 36)->onClick().add(
        [m = engine::Ref<MetaSpellPreview>(spellPreview)] {
            if (m) m->onClick();
        });

    // The next-wave alarm in the middle of the upper field.
    engine::GameObject* alarmGo = anchored("WaveCooldown", hud, {200, 200}, {0, -480}, {0.5f, 1.f});
    auto* alarm = alarmGo->addComponent<WaveCooldownMeta>();
    engine::GameObject* alarmBox = UiBuild::stretched("Container", alarmGo);
    UiBuild::image(alarmBox, "day/hud/alarmBack");
    engine::GameObject* fillGo = UiBuild::stretched("Fill", alarmBox, 14);
    auto* fill = UiBuild::image(fillGo, "day/hud/alarmFill", engine::Color::white(), false);
    fill->setType(engine::Image::Type::Filled);
    fill->setFillMethod(engine::Image::FillMethod::Radial360);
    engine::GameObject* handleGo = UiBuild::element("Handle", alarmBox, {12, 80}, {0, 0});
    UiBuild::image(handleGo, "day/hud/alarmHandle");
    alarm->container = alarmBox;
    alarm->fill = fill;
    alarm->handle = handleGo->transform();
    alarm->textCooldown = text("Seconds", alarmBox, {200, 100}, {0, 0}, 64);
    alarmBox->setActive(false);

    // Five skill slots along the bottom.
    for (int32_t i = 0; i < Hero::SKILL_SLOTS; ++i) {
        engine::GameObject* slotGo = anchored("ItemHeroSkill", hud, {170, 170}, {-400.f + 200.f * i, 130}, {0.5f, 0.f});
        UiBuild::image(slotGo, "day/hud/slot");
        auto* slot = slotGo->addComponent<ItemHeroSkill>();
        slot->index = i;
        engine::GameObject* iconGo = UiBuild::stretched("Icon", slotGo, 12);
        slot->icon = UiBuild::image(iconGo, "day/hud/slot", engine::Color::white(), false);
        slot->icon->setRaycastTarget(false);
        engine::GameObject* cdGo = UiBuild::stretched("Cooldown", slotGo, 12);
        auto* cd = UiBuild::image(cdGo, "day/hud/cooldown", engine::Color::white(), false);
        cd->setType(engine::Image::Type::Filled);
        cd->setFillMethod(engine::Image::FillMethod::Vertical);
        cd->setRaycastTarget(false);
        slot->cooldownFill = cd;
        slot->textCount = text("Count", slotGo, {60, 50}, {55, -55}, 36);
        slot->textName = text("Name", slotGo, {196, 64}, {0, 122}, 28);
        slot->textName->setBestFit(true, 20);
        slot->textName->gameObject()->setActive(false);
    }
}

}  // namespace DayHud
