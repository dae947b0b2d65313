/*
 * Runs the hero of a Brakkan run: movement, health, pickups, experience and upgrades. init()
 * gathers the base values, talent steps and hero buffs, and onBattleInfoUpdated() derives the
 * effective stats and skill records from them; each later stat or skill upgrade goes into
 * runUpgrades_ and derives them again. Contacts lead either to pickUp(), which ends in experience,
 * gold or healing, or to takeDamageFromMonster(), which lowers health through changeHp() and may
 * end the run. Pausing is handled partly by checks on the controller and partly by OnEvent(),
 * which halts pickup flights and skill directors.
 */
#include "Game/Brakkan/BrakkanHero.h"

#include <cmath>

#include "Game/Brakkan/AssetHolderSurvivor.h"
#include "Game/Brakkan/FoodPooler.h"
#include "Helper/CharacterHelperSvv.h"
#include "Helper/CharacterInfoSvv.h"
#include "Game/Brakkan/Food.h"
#include "Game/Brakkan/HealthBar.h"
#include "Game/Brakkan/HeroModelSurvivor.h"
#include "Game/Brakkan/IngameUI.h"
#include "Game/Brakkan/Monster.h"
#include "Game/Brakkan/PickablePowerup.h"
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Helper/LevelHelperSvv.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float EPSILON = 0.00001f;
void playUpgradeSound() {
    if (SoundManager* s = SoundManager::instance().get()) s->playUpgrade();
}
}  // namespace

void BrakkanHero::onEnable() {
    // The flag keeps adding and removing the listener paired, so repeated enabling registers the
    // hero once.
    if (!listening_) EventManager::AddListener<int>(this);
    listening_ = true;
}

void BrakkanHero::onDisable() {
    if (listening_) EventManager::RemoveListener<int>(this);
    listening_ = false;
}

void BrakkanHero::onDestroy() {
    // Another hero may already have taken the shared slot, so only the current holder clears it.
    if (instance_.get() == this) instance_ = nullptr;
}

HeroUpgradeInfo BrakkanHero::buildTalentUpgrades() {
    HeroUpgradeInfo info;
    for (const UpgradeSingleTypeAsset& track : TalentHelperSvv::listTalentSvv()) {
        // The index counts the steps taken from the front of the track and is capped at its
        // length: index 7 on a track of 5 steps adds steps 0 to 4.
        const int32_t n = std::min<int32_t>(TalentHelperSvv::getNextTalentIndex(track.type), int32_t(track.listStep.size()));
        for (int32_t i = 0; i < n; ++i) info.addUpgrade(track.listStep[static_cast<size_t>(i)]);
    }
    return info;
}

// The order matters: stats, upgrades and buffs must be in place before onBattleInfoUpdated(),
// which sets maxHp_ and currentSkills_. Health is filled after that because changeHp() clamps to
// maxHp_, and the closing loop reads the derived skill counts to report the skills the hero starts
// with.
void BrakkanHero::init() {
    xp_ = 0;
    level_ = LevelHelperSvv::xpToLevel(0);
    battleStats_ = HeroBattleInfo::fromBattleAsset(AssetHolderSurvivor::shared().heroBattleAsset);
    runUpgrades_ = HeroUpgradeInfo{};
    talentUpgrades_ = buildTalentUpgrades();
    // A stored id the roster no longer holds plays the roster's first hero.
    const CharacterInfoSvv& info = CharacterHelperSvv::getPlayerInfoOrFirst(CharacterHelperSvv::currentPlayerId());
    heroBuff_ = info.buff;
    heroSkillBuff_ = info.skillBuff;
    onBattleInfoUpdated();
    healPercent(1.f);
    lastMoveDirection_ = {1, 0};
    replaceModel(info.id);
    if (heroBuff_.recoverHp > 0) startRoutine(recoveryRoutine());
    if (SurvivorController* c = SurvivorController::instance())
        for (int32_t i = 0; i < SVV_SKILL_COUNT; ++i)
            if (currentSkills_[size_t(i)].count > 0) c->setInitialSkillLevel(skillTypeAt(i));
}

void BrakkanHero::replaceModel(int32_t heroId) {
    const auto path = ResourceLoader::templateAt(ResourceLoader::pathOf(ResourceLoader::FOLDER_HERO_MODEL_SURVIVOR, heroId));
    if (!path) return;  // the authored model stays
    if (HeroModelSurvivor* old = heroModel.get()) engine::destroy(old->gameObject());
    engine::GameObject* go = engine::Resources::instantiate(*path, gameObject());
    if (!go) return;
    go->transform()->setLocalPosition({0, 0, 0});
    go->transform()->setLocalRotationZ(0);
    heroModel = go->getComponent<HeroModelSurvivor>();
    // The hit flash colours the renderers in this list, so it has to be rebuilt from the new
    // model.
    listSpriteRd.clear();
    for (engine::SpriteRenderer* sr : go->getComponentsInChildren<engine::SpriteRenderer>()) listSpriteRd.emplace_back(sr);
}

// Everything is computed from the untouched base values, so calling this again never stacks a
// bonus twice. Buffs are fractions while upgrades are whole percentages, and they add up rather
// than multiply: base hp 100 with a buff of 0.1, run upgrades of 20 and talents of 10 gives 100 *
// (1 + 0.1 + 0.3) = 140. Current health is not changed here.
void BrakkanHero::onBattleInfoUpdated() {
    const HeroBattleInfo& base = battleStats_;
    maxHp_ = base.hp * (1.f + heroBuff_.hp + float(runUpgrades_.hpPercent + talentUpgrades_.hpPercent) / 100.f);
    moveSpeed_ = base.speed * (1.f + heroBuff_.speed + float(runUpgrades_.speedPercent + talentUpgrades_.speedPercent) / 100.f);
    for (int32_t i = 0; i < SVV_SKILL_COUNT; ++i) {
        const SvvUpgradeType type = skillTypeAt(i);
        // Upgrades are applied to a clone, which leaves the base skill as it was for the next
        // recalculation.
        HeroSkill record = base.skills[size_t(i)].clone();
        record.applyUpgrade(runUpgrades_.skill(type)).applyUpgrade(talentUpgrades_.skill(type)).applyUpgrade(heroSkillBuff_.skill(type));
        currentSkills_[size_t(i)] = record;
        if (HeroSkillDirector* d = directors[size_t(i)].get()) d->setData(record);
    }
    pickupRadius_ = base.pickupRange *
                    (1.f + heroBuff_.pickupRange + float(talentUpgrades_.pickupRangePercent + runUpgrades_.pickupRangePercent) / 100.f);
    // The collider keeps a radius of at least 0.01 even when the bonuses bring the pickup range to
    // zero or below.
    if (engine::CircleCollider2D* zone = pickupZone.get()) zone->setRadius(std::max(0.01f, pickupRadius_));
}

const HeroSkill& BrakkanHero::currentSkill(SvvUpgradeType type) const {
    const int32_t i = skillIndexOf(type);
    // A type that is not a skill yields the record at index 0, since a reference must be returned;
    // getSkillCurrentCount() answers 0 for such a type.
    return currentSkills_[size_t(i < 0 ? 0 : i)];
}

int32_t BrakkanHero::getSkillCurrentCount(SvvUpgradeType type) const {
    const int32_t i = skillIndexOf(type);
    if (i < 0) return 0;
    // Adds the base, run and talent counts; the share from heroSkillBuff_ is not part of this sum.
    return battleStats_.skills[size_t(i)].count + runUpgrades_.skill(type).count + talentUpgrades_.skill(type).count;
}

// Returns the bonus share alone, without the base 1: a buff of 0.1, no base boost, and 20 and 10
// percent from run and talents give 0.4.
float BrakkanHero::getDamageMultiplier() const {
    return heroBuff_.damage +
           (battleStats_.damageBoost + float(runUpgrades_.damageBoostPercent + talentUpgrades_.damageBoostPercent)) / 100.f;
}

void BrakkanHero::update() {
    const SurvivorController* c = SurvivorController::instance();
    // The direction stays zero unless the run is being played, so the velocity written at the end
    // of update() also stops the hero.
    engine::Vector2 direction{};
    if (c && c->isGamePlaying()) {
        const IngameUI* ui = IngameUI::instance();
        const engine::Vector2 input = ui ? ui->joystickDirection() : engine::Vector2{};
        const float m = input.magnitude();
        // Dividing by the length makes speed independent of how far the stick is pushed: (0.3,
        // 0.4) has length 0.5 and becomes (0.6, 0.8). The threshold avoids dividing by zero.
        if (m > EPSILON) direction = {input.x / m, input.y / m};
    }
    moveDirection_ = direction;
    if (direction.x != 0 || direction.y != 0) lastMoveDirection_ = direction;
    HeroModelSurvivor* model = heroModel.get();
    if (animState_ != MovementAnimState::Walk && direction.x != 0 && direction.y != 0) {
        if (model) model->showMovementAnimation();
        animState_ = MovementAnimState::Walk;
    } else if (direction.x == 0 && direction.y == 0 && animState_ != MovementAnimState::Idle) {
        if (model) model->showIdleAnimation();
        animState_ = MovementAnimState::Idle;
    }
    if (model) {
        // Purely vertical movement or standing still keeps the last facing.
        if (direction.x > 0) model->faceRight();
        else if (direction.x < 0) model->faceLeft();
    }
    const float speed = moveSpeed_ * (isHit_ ? HIT_SLOW : 1.f);
    if (engine::Rigidbody2D* body = rb.get()) body->setVelocity({direction.x * speed, direction.y * speed});
}

// Damage and healing share this path: health stays between 0 and maxHp_, the bar follows, and
// death is tested after each change.
void BrakkanHero::changeHp(float delta) {
    hp_ = std::clamp(hp_ + delta, 0.f, maxHp_);
    if (HealthBar* bar = healthBar.get()) bar->setValue(maxHp_ > 0 ? hp_ / maxHp_ : 0.f);
    deathTest();
}

void BrakkanHero::deathTest() {
    SurvivorController* c = SurvivorController::instance();
    // Requiring a run in play keeps further hits from reporting the loss again once the controller
    // has left that state.
    if (hp_ <= 0 && c && c->isGamePlaying()) c->onGameLose();
}

void BrakkanHero::takeDamageFromMonster(float damage) {
    if (isImmortal_) return;
    // Nothing ages while the run stands still: a monster touching the hero during the pause (or a
    // level-up pick) does not wear it down.
    if (const SurvivorController* c = SurvivorController::instance(); c && c->isPausing()) return;
    changeHp(-damage);
    isHit_ = true;
    // Removes the previous hit's timers and colour fades, which share this id. Otherwise an old
    // timer would end the slowdown early; with this, it lasts HIT_SECONDS from the latest hit.
    engine::Tween::killById(HIT_EFFECT_ID);
    engine::Ref<BrakkanHero> self(this);
    engine::Tween::delayedCall(HIT_SECONDS, [self] {
        if (BrakkanHero* h = self.get()) h->isHit_ = false;
    }, true).setId(HIT_EFFECT_ID).setLink(gameObject());
    for (const auto& ref : listSpriteRd) {
        engine::SpriteRenderer* sprite = ref.get();
        if (!sprite) continue;
        sprite->setColor({1, 0, 0, 1});
        engine::Ref<engine::SpriteRenderer> sr(sprite);
        engine::Tween::delayedCall(0.2f, [sr] {
            engine::SpriteRenderer* s = sr.get();
            if (!s) return;
            engine::Tween::to<engine::Color>([sr] { return sr.get() ? sr.get()->color() : engine::Color::white(); },
                                             [sr](engine::Color c) {
                                                 if (engine::SpriteRenderer* r = sr.get()) r->setColor(c);
                                             },
                                             engine::Color::white(), 0.1f)
                .setEase(engine::Ease::Linear)
                .setUpdate(true)
                .setId(HIT_EFFECT_ID)
                .setLink(s->gameObject());
        }, true).setId(HIT_EFFECT_ID).setLink(sprite->gameObject());
    }
}

void BrakkanHero::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (contact.own == pickupZone.get()) {
        pickUp(contact.otherObject());
        return;
    }
    // Only the hero's own body is hurt: the skill areas under it belong to its body too, and their
    // contacts with monsters reach the hero as well.
    if (contact.own->gameObject() != gameObject()) return;
    if (contact.compareTag(SurvivorController::TAG_MONSTER))
        if (const Monster* monster = contact.getComponentInParent<Monster>()) takeDamageFromMonster(monster->damageTrigger);
}

void BrakkanHero::onTriggerStay2D(const engine::Contact2D& contact) {
    if (contact.own->gameObject() != gameObject() || !contact.compareTag(SurvivorController::TAG_MONSTER)) return;
    // Contact damage is spread over time: 10 per second with a frame of 0.02 seconds costs 0.2
    // health.
    if (const Monster* monster = contact.getComponentInParent<Monster>())
        takeDamageFromMonster(monster->damagePerSecond * engine::Time::deltaTime());
}

void BrakkanHero::pickUp(engine::GameObject* item) {
    if (!item) return;
    Food* food = item->getComponent<Food>();
    PickablePowerup* powerup = food ? nullptr : item->getComponent<PickablePowerup>();
    if (!food && !powerup) return;
    // Switched off so the flight is taken once, whatever the zone touches meanwhile.
    if (auto* collider = item->getComponent<engine::Collider2D>()) collider->setEnabled(false);
    // As a child of the hero, the item flies to local zero and so homes in on the hero even while
    // it moves.
    item->transform()->setParent(transform(), true);
    engine::Ref<BrakkanHero> self(this);
    engine::Ref<engine::GameObject> what(item);
    const bool isFood = food != nullptr;
    engine::Tween flight = engine::Tween::localMove(item->transform(), {0, 0, 0}, PICKUP_FLIGHT_SECONDS);
    flight.setEase(engine::Ease::InBack)
        .setId(PICKUP_FLIGHT_ID)
        .setLink(gameObject())
        .onComplete([self, what, isFood] {
            BrakkanHero* hero = self.get();
            engine::GameObject* go = what.get();
            // Either one may have been destroyed during the flight, so both are looked up again on
            // landing.
            if (!hero || !go) return;
            // Pooled food is used again, so its collider must be back on before it returns to the
            // pool.
            if (auto* collider = go->getComponent<engine::Collider2D>()) collider->setEnabled(true);
            if (isFood) {
                Food* f = go->getComponent<Food>();
                // The experience is read before the food goes back to the pool, where it may be
                // reset or reused.
                const int32_t xp = f ? f->xp() : 0;
                if (FoodPooler* pooler = FoodPooler::instance()) pooler->returnToPool(f);
                else go->setActive(false);
                hero->gainXp(xp);
                return;
            }
            const PickablePowerup* p = go->getComponent<PickablePowerup>();
            // The type is copied out first because the powerup is destroyed before its effect is
            // applied.
            const PowerupType type = p ? p->type : PowerupType::Coin;
            engine::destroy(go);
            if (type == PowerupType::Coin) {
                if (SurvivorController* c = SurvivorController::instance()) c->onGoldEarned(SurvivorController::PICKABLE_COIN_AMOUNT);
                if (SoundManager* s = SoundManager::instance().get()) s->playResourceCollectFlying();
            } else {
                hero->changeHp(hero->maxHp() * HEALTH_PICKUP_SHARE);
                if (engine::GameObject* fx = hero->fxHeal.get()) fx->setActive(true);
                playUpgradeSound();
            }
        });
    // A flight begun during a pause has missed the pause event, so it is halted here; the resume
    // event restarts it by its id.
    if (const SurvivorController* c = SurvivorController::instance(); c && c->isPausing()) flight.pause();
}

// Experience that arrives during a pause is dropped. The buff's result is cut to a whole number: 5
// with a gain of 0.25 is 6.25, so 6 is added.
void BrakkanHero::gainXp(int32_t amount) {
    SurvivorController* c = SurvivorController::instance();
    if (c && c->isPausing()) return;
    if (heroBuff_.expGain > 0) amount = static_cast<int32_t>(std::trunc(double(amount) * (1.0 + double(heroBuff_.expGain))));
    // The room left is compared before adding, so the total stops at INT32_MAX instead of
    // overflowing.
    xp_ = xp_ > INT32_MAX - std::max(0, amount) ? INT32_MAX : xp_ + amount;
    const float newLevel = LevelHelperSvv::xpToLevel(xp_);
    // Levels carry a fraction, and only whole levels crossed count: going from 2.9 to 4.1 gains 2.
    // level_ still holds the old value while the controller is told and the heal runs.
    const int32_t gained = static_cast<int32_t>(std::floor(newLevel)) - static_cast<int32_t>(std::floor(level_));
    if (gained > 0) {
        if (c) c->onHeroLevelUp(gained);
        if (heroBuff_.healHpOnLevelUp > 0) healPercent(heroBuff_.healHpOnLevelUp);
    }
    level_ = newLevel;
    if (IngameUI* ui = IngameUI::instance()) ui->updateLevelProgressBar();
}

void BrakkanHero::fakeLevelUp(int32_t numLevels) {
    const int32_t whole = static_cast<int32_t>(std::floor(level_));
    // The extra point makes up for the fraction lost in the cast: a threshold of 99.6 becomes 99,
    // then 100. The difference passes through gainXp(), so its pause check and experience buff
    // apply here too.
    const int32_t target = static_cast<int32_t>(LevelHelperSvv::getXpOfLevel(whole + numLevels)) + 1;
    gainXp(target - xp_);
}

engine::Routine BrakkanHero::recoveryRoutine() {
    engine::WaitForSeconds second(1.f);
    while (true) {
        SurvivorController* c = SurvivorController::instance();
        if (!c) co_return;
        // Waits out a pause before each one-second wait begins; the routine ends when no
        // controller exists.
        co_await c->waitWhilePausing();
        co_await second;
        healPercent(heroBuff_.recoverHp);
    }
}

void BrakkanHero::upgradeSkill(const SkillUpgradeStep& step) {
    if (step.type == SvvUpgradeType::ImmortalShield) {
        // A running shield is stopped before a new one starts; left alone, its end would clear
        // isImmortal_ while the new one still had time to run. The new duration replaces the
        // remaining time and is not added to it.
        if (hasImmortalRoutine_) stopRoutine(immortalRoutine_);
        hasImmortalRoutine_ = true;
        immortalRoutine_ = startRoutine(becomeImmortal(step.numberValue));
    } else if (step.type == SvvUpgradeType::HealHp) {
        // The value is a percentage of maximum health: 30 with a maximum of 200 heals 60.
        changeHp(maxHp_ * step.numberValue / 100.f);
    } else {
        runUpgrades_.addUpgrade(step);
        onBattleInfoUpdated();
    }
    if (engine::GameObject* fx = fxHeal.get()) fx->setActive(true);
    playUpgradeSound();
}

engine::Routine BrakkanHero::becomeImmortal(float duration) {
    isImmortal_ = true;
    if (engine::GameObject* fx = fxImmortalShield.get()) fx->setActive(true);
    float elapsed = 0;
    while (elapsed < duration) {
        co_await engine::nextFrame();
        const SurvivorController* c = SurvivorController::instance();
        // Only frames in play count towards the duration, so a pause does not use up the shield.
        if (c && c->isGamePlaying()) elapsed += engine::Time::deltaTime();
    }
    isImmortal_ = false;
    if (engine::GameObject* fx = fxImmortalShield.get()) fx->setActive(false);
    hasImmortalRoutine_ = false;
}

// Events other than pause and resume have no effect here. Flights are reached by their shared id,
// so new pickup tweens must carry it to stop with the run.
void BrakkanHero::OnEvent(int type) {
    if (type == SurvivorController::EVENT_PAUSE) engine::Tween::pauseById(PICKUP_FLIGHT_ID);
    else if (type == SurvivorController::EVENT_RESUME) engine::Tween::playById(PICKUP_FLIGHT_ID);
    for (const auto& ref : directors) {
        HeroSkillDirector* d = ref.get();
        if (!d) continue;
        if (type == SurvivorController::EVENT_PAUSE) d->pause();
        else if (type == SurvivorController::EVENT_RESUME) d->resume();
    }
}
