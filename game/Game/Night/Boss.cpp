#include "Game/Night/Boss.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game/Shared/HpBarNc.h"
#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomBed.h"
#include "Game/Night/RoomItem.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimCitadelSettings.h"
#include "Helper/BossHelper.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/UI/ItemCurveTransition.h"
#include "Kestrum/UI/TransitionHelper.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/skeleton/Skeleton.h"

namespace {

VessimCitadelController* night() { return VessimCitadelController::instance(); }

// `seconds` of unpaused night; plain engine seconds when no night runs.
engine::Routine nightWait(float seconds) {
    if (VessimCitadelController* n = night()) {
        engine::Routine w = n->wait(seconds);
        co_await w;
    } else {
        co_await engine::seconds(seconds);
    }
}

// One frame, then as many more as it takes until the monster may hit (or is gone).
engine::Routine nextFrameCanAttack(engine::Ref<Boss> self) {
    co_await engine::nextFrame();
    while (self && !self->canAttackNow()) co_await engine::nextFrame();
}

// The product of a level-table value and the kind's amplifier, in single precision as authored.
double amplified(float amplifier, int64_t value) {
    return static_cast<double>(amplifier * static_cast<float>(value));
}

void playClipNamed(const std::string& name, bool oncePerFrame) {
    if (name.empty()) return;
    SoundManager* sound = SoundManager::instance().get();
    if (!sound) return;
    engine::AudioClipRef clip = engine::AudioClip::find(name);
    if (!clip) return;
    if (oncePerFrame) sound->playOnceInFrame(clip);
    else sound->playClip(clip, 1.f);
}

bool isRoomSkill(BossSkillEffect effect) {
    return effect == BossSkillEffect::Corrosion || effect == BossSkillEffect::Frenzy || effect == BossSkillEffect::Shock;
}

// Tiles a one-shot skill may take: holding an item that is neither a bed nor the door.
std::vector<RoomTile*> candidateTiles(const Room* room) {
    std::vector<RoomTile*> tiles;
    if (!room) return tiles;
    for (const engine::Ref<RoomTile>& t : room->listTile) {
        RoomTile* tile = t.get();
        if (!tile || tile->isEmpty()) continue;
        if (tile->itemType == RoomItemType::Bed || tile->itemType == RoomItemType::Door) continue;
        tiles.push_back(tile);
    }
    return tiles;
}

}  // namespace

Boss::Boss() = default;
Boss::~Boss() = default;

// ---- the skill table ------------------------------------------------------------------------------

const std::vector<std::pair<BossSkillEffect, BossAttackingEffectStat>>& Boss::mapEffectOnEachAttack() {
    static const std::vector<std::pair<BossSkillEffect, BossAttackingEffectStat>> table{
        {BossSkillEffect::Frenzy, {30.f, 30.f}},
        {BossSkillEffect::Shock, {30.f, 90.f}},
        {BossSkillEffect::Corrosion, {30.f, 50.f}},
        {BossSkillEffect::VineLocking, {35.f, 90.f}},
        {BossSkillEffect::StealingItem, {30.f, 60.f}},
    };
    return table;
}

float Boss::getEffectCooldown(BossSkillEffect effect) {
    for (const auto& [e, s] : mapEffectOnEachAttack())
        if (e == effect) return s.cooldown;
    return 0.f;
}

float Boss::getEffectUnlockTime(BossSkillEffect effect) {
    for (const auto& [e, s] : mapEffectOnEachAttack())
        if (e == effect) return s.unlockTime;
    return 0.f;
}

int32_t Boss::getSurvivalLevel() {
    const VessimCitadelController* n = night();
    if (!n || !n->survivalAsset() || n->survivalAsset()->duration <= 0) return 1;
    const auto& stage = *n->survivalAsset();
    const float share = n->elapsedTime() / static_cast<float>(stage.duration);
    const float x = n->settings().bossLevelUpCurve.evaluate(share) * static_cast<float>(stage.maxBossLevel);
    if (!std::isfinite(x)) return 1;
    // Truncated toward zero, held where an int holds it.
    const float held = std::clamp(x, -1.0e9f, 1.0e9f);
    return static_cast<int32_t>(held) + 1;
}

// ---- creation, enable, disable -----------------------------------------------------------------

void Boss::onEnable() {
    EventRegister::StartEventListener<int>(this);
    if (VessimCitadelController* n = night(); n && !frameSubscribed_) {
        const engine::Ref<Boss> self(this);
        frameToken_ = n->onGameplayFrame().add([self] {
            if (self) self->onFrame();
        });
        frameSubscribed_ = true;
    }
}

void Boss::onDisable() {
    EventRegister::StopEventListener<int>(this);
    if (frameSubscribed_) {
        if (VessimCitadelController* n = night()) n->onGameplayFrame().remove(frameToken_);
        frameSubscribed_ = false;
    }
}

void Boss::onDestroy() {
    if (main_ == this) main_ = nullptr;
}

void Boss::setData(const SoulReaperAsset& asset, int32_t level) {
    bossAsset_ = asset;
    faceDirection_ = initFaceDirection;
    const VessimCitadelController* n = night();
    if (n && n->isModeSurvival()) level += getSurvivalLevel();
    level_ = level;
    onSpawn();
    BossStat s;
    const BossLevelStat row = BossHelper::getStatAtLevel(level_ - 1);
    s.damage = amplified(asset.amplifier, row.damage);
    s.maxHp = amplified(asset.amplifier, row.hp);
    s.attackSpeed = asset.stat.attackSpeed;
    s.movementSpeed = asset.stat.movementSpeed;
    setStat(s);
    showLevel();
    OnBossLifeEvent::trigger(engine::Ref<Boss>(this), BossLife::Spawned);
    startRoutine(selfRecover(engine::Ref<Boss>(this)));
}

void Boss::onSpawn() {
    isAlive_ = true;
    refreshCanAct();
    playClipNamed(bossSpawn, true);
}

void Boss::setStat(const BossStat& s) {
    baseStat_ = s;
    updateStatBuff();
    hp_ = baseStat_.maxHp;
    if (hpBar) hpBar->setValue(hpRate());
}

void Boss::applyLevelStats(int32_t newLevel) {
    level_ = newLevel;
    const BossLevelStat row = BossHelper::getStatAtLevel(newLevel - 1);
    baseStat_.maxHp = amplified(bossAsset_.amplifier, row.hp);
    baseStat_.damage = amplified(bossAsset_.amplifier, row.damage);
    updateStatBuff();
}

void Boss::setLevel(int32_t newLevel) {
    applyLevelStats(newLevel);
    if (isMain()) {
        updateHp(0.5 * stat_.maxHp);
    } else {
        hp_ = stat_.maxHp;
        if (hpBar) hpBar->setValue(1.f);
    }
    showLevel();
    GameInformEvent::trigger(InformType::BossUpgrade, level_, std::string());
    playClipNamed(bossUpgrade, false);
}

void Boss::showLevel() {
    if (!textLevel) return;
    std::string text = FORMAT_LEVEL;
    const std::string key = "{0}";
    text.replace(text.find(key), key.size(), std::to_string(level_));
    textLevel->setText(text);
}

void Boss::updateStatBuff() {
    const BossStat& s = baseStat_;
    const BossStat& b = buffStat_;
    if (const Room* room = targetRoom_.get()) {
        const BossStat& d = room->roomDebuffPercentBoss;
        stat_.attackSpeed = s.attackSpeed * std::max(1.f - d.attackSpeed + b.attackSpeed, MIN_ROOM_ATTACK_SPEED);
        stat_.damage = s.damage * (1.0 - d.damage + b.damage);
        stat_.maxHp = s.maxHp * (1.0 - d.maxHp + b.maxHp);
        stat_.movementSpeed = s.movementSpeed * ((1.f - d.movementSpeed) + b.movementSpeed);
    } else {
        stat_.attackSpeed = s.attackSpeed * (1.f + b.attackSpeed);
        stat_.damage = s.damage * (1.0 + b.damage);
        stat_.maxHp = s.maxHp * (1.0 + b.maxHp);
        stat_.movementSpeed = s.movementSpeed * (1.f + b.movementSpeed);
    }
    // A monster with no attack speed never hits (rather than dividing by zero).
    attackInterval_ = stat_.attackSpeed > 0.f ? 1.f / stat_.attackSpeed : std::numeric_limits<float>::infinity();
}

// ---- read-only values ---------------------------------------------------------------------------

float Boss::hpRate() const { return stat_.maxHp > 0 ? static_cast<float>(hp_ / stat_.maxHp) : 0.f; }

bool Boss::canAttackNow() const {
    const VessimCitadelController* n = night();
    return !(n && n->isPausing()) && !isStunned_;
}

void Boss::refreshCanAct() {
    const VessimCitadelController* n = night();
    canAct_ = isAlive_ && !isStunned_ && !isTrapped_ && !(n && n->isPausing());
}

void Boss::OnEvent(int value) {
    switch (value) {
        case EVENT_PAUSE:
        case EVENT_RESUME: refreshCanAct(); break;
        case EVENT_TIME_UP: die(); break;
        default: break;
    }
}

// ---- the attack ---------------------------------------------------------------------------------

void Boss::setTargetRoom(Room* room) { targetRoom_ = engine::Ref<Room>(room); }

void Boss::startAttackRoom() {
    updateStatBuff();
    stopTrackFaceDirection();
    faceTargetDoor();
    stopTrackAttack();
    attackRoutine_ = startRoutine(trackAttack(engine::Ref<Boss>(this)));
    if (Room* room = targetRoom_.get()) room->addAttackingBoss(engine::Ref<Boss>(this));
}

void Boss::stopTrackAttack() {
    if (attackRoutine_) stopRoutine(attackRoutine_);
    attackRoutine_ = {};
}

engine::Routine Boss::trackAttack(engine::Ref<Boss> self) {
    float time = self->attackInterval_ * 0.5f;
    self->hitCount_ = 0;
    while (true) {
        engine::Routine step = nextFrameCanAttack(self);
        co_await step;
        if (!self) co_return;
        Room* room = self->targetRoom_.get();
        if (!room) co_return;
        if (room->isBroken()) {
            self->onDoorBroken();
            co_return;
        }
        time -= engine::Time::deltaTime();
        if (time <= 0.f && !self->isStunned_) {
            self->showAttackAnimation();
            self->startRoutine(damageToTarget(self));
            time = self->attackInterval_;
            ++self->hitCount_;
        }
    }
}

engine::Routine Boss::damageToTarget(engine::Ref<Boss> self) {
    co_await engine::seconds(self->attackHitDelay);
    while (self && !self->canAttackNow()) co_await engine::nextFrame();
    if (!self || !self->targetRoom_) co_return;
    self->targetRoom_->onDoorAttacked(self->stat_.damage);
    self->onAttackHit();
    if (!self) co_return;
    Room* room = self->targetRoom_.get();
    if (!room || room->isBroken()) co_return;
    if (room->mirrorEffect > 0.f) self->takeDamage(self->stat_.maxHp * room->mirrorEffect);
    room = self->targetRoom_.get();
    if (room && self->isEffectActivating(BossSkillEffect::Corrosion)) room->corrodeTheDoor(CORROSION_SECONDS);
    room = self->targetRoom_.get();
    if (room && self->doorRepairingDebuff_ != 0.f)
        room->setDoorRepairingBuff(-self->doorRepairingDebuff_, DOOR_REPAIR_DEBUFF_SECONDS);
}

// ---- animations ---------------------------------------------------------------------------------

void Boss::showIdleAnimation() {
    if (modelAnimation && modelAnimation->hasAnimation(idleAnim)) modelAnimation->setAnimation(0, idleAnim, true);
}
void Boss::showMovementAnimation() {
    if (modelAnimation && modelAnimation->hasAnimation(movementAnim)) modelAnimation->setAnimation(0, movementAnim, true);
}
void Boss::showDieAnimation() {
    if (modelAnimation && modelAnimation->hasAnimation(dieAnim)) modelAnimation->setAnimation(0, dieAnim, false);
}
void Boss::showAttackAnimation() {
    if (!modelAnimation || !modelAnimation->hasAnimation(attackAnim)) return;
    modelAnimation->setAnimation(0, attackAnim, false);
    if (modelAnimation->hasAnimation(idleAnim)) modelAnimation->addAnimation(0, idleAnim, true, 0.f);
}

// ---- damage, death, recovery --------------------------------------------------------------------

void Boss::takeDamage(double damage) {
    if (SoundManager* sound = SoundManager::instance().get()) sound->playOnceInFrame(sound->bossHit);
    if (isInvincible_) return;
    updateHp(-damage);
    const Room* room = targetRoom_.get();
    const double maxHp = stat_.maxHp;
    if (room && room->hasSealingPot && maxHp > 0 && hp_ + damage > SEALING_POT_HP_RATE * maxHp &&
        static_cast<float>(hp_) / static_cast<float>(maxHp) < SEALING_POT_HP_RATE)
        updateHp(-maxHp * (room->sealingPotBuffEffect + SEALING_POT_BASE));
    if (hp_ <= 0) {
        if (hasRebirth_) {
            updateHp(stat_.maxHp);
            hasRebirth_ = false;
        } else {
            die();
        }
    }
}

void Boss::updateHp(double amount) {
    const double next = hp_ + amount;
    hp_ = std::isnan(next) ? 0.0 : std::clamp(next, 0.0, std::max(0.0, stat_.maxHp));
    if (hpBar) hpBar->setValue(hpRate());
}

void Boss::stopBody() {
    if (engine::Rigidbody2D* body = rb.get()) body->setVelocity({0.f, 0.f});
    if (auto* body = getComponent<engine::Rigidbody2D>()) body->setVelocity({0.f, 0.f});
    for (engine::Collider2D* c : gameObject()->getComponentsInChildren<engine::Collider2D>(true)) c->setEnabled(false);
}

void Boss::die() {
    if (state_ == BossState::Die) return;
    stopAllRoutines();
    isAlive_ = false;
    refreshCanAct();
    showDieAnimation();
    state_ = BossState::Die;
    if (fxInvincible) fxInvincible->setActive(false);
    // A dead monster neither drifts on its last velocity nor touches anyone while its body lies there.
    stopBody();
    if (VessimCitadelController* n = night()) n->onBossDie(this);
    engine::destroy(gameObject(), DESTROY_DELAY);
    if (isMain()) EventManager::TriggerEvent<OnMainBossDie>(OnMainBossDie{});
}

engine::Routine Boss::selfRecover(engine::Ref<Boss> self) {
    while (self && self->isAlive_) {
        engine::Routine w = nightWait(1.f);
        co_await w;
        if (!self) co_return;
        if (self->recoverySpeed_ > 0.f) self->updateHp(self->stat_.maxHp * self->recoverySpeed_);
    }
}

void Boss::startRecoverAtSpot() {
    stopTrackFaceDirection();
    stopRecoveryHpAtSpot();
    spotRecoveryRoutine_ = startRoutine(recoveryHpAtSpot(engine::Ref<Boss>(this)));
    showIdleAnimation();
}

void Boss::stopRecoveryHpAtSpot() {
    if (spotRecoveryRoutine_) stopRoutine(spotRecoveryRoutine_);
    spotRecoveryRoutine_ = {};
}

engine::Routine Boss::recoveryHpAtSpot(engine::Ref<Boss> self) {
    while (self && self->hp_ < self->stat_.maxHp) {
        engine::Routine w = nightWait(1.f);
        co_await w;
        if (!self) co_return;
        self->updateHp(SPOT_RECOVERY_RATE * self->stat_.maxHp);
    }
    co_await engine::seconds(SPOT_FULL_DELAY);
    if (self) self->onHpFullAtSpot();
}

// ---- facing -------------------------------------------------------------------------------------

void Boss::faceRight() {
    faceDirection_ = 1;
    if (engine::Transform* f = flip.get()) {
        engine::Vector3 s = f->localScale();
        s.x = initFaceDirection == 1 ? 1.f : -1.f;
        f->setLocalScale(s);
    }
}

void Boss::faceLeft() {
    faceDirection_ = 0;
    if (engine::Transform* f = flip.get()) {
        engine::Vector3 s = f->localScale();
        s.x = initFaceDirection != 0 ? -1.f : 1.f;
        f->setLocalScale(s);
    }
}

void Boss::startTrackFaceDirection() {
    stopTrackFaceDirection();
    faceRoutine_ = startRoutine(trackFaceDirection(engine::Ref<Boss>(this)));
}

void Boss::stopTrackFaceDirection() {
    if (faceRoutine_) stopRoutine(faceRoutine_);
    faceRoutine_ = {};
}

engine::Routine Boss::trackFaceDirection(engine::Ref<Boss> self) {
    self->lastPosition_ = self->transform()->position();
    if (!self->canFlip) co_return;
    while (true) {
        co_await engine::nextFrame();
        if (!self) co_return;
        const engine::Vector3 p = self->transform()->position();
        if (p.x > self->lastPosition_.x + FACE_THRESHOLD && self->faceDirection_ != 1) self->faceRight();
        else if (p.x < self->lastPosition_.x - FACE_THRESHOLD && self->faceDirection_ != 0) self->faceLeft();
        self->lastPosition_ = p;
    }
}

void Boss::faceTargetDoor() {
    if (!canFlip) return;
    const Room* room = targetRoom_.get();
    const RoomTile* door = room ? room->tileDoor.get() : nullptr;
    if (!door) return;
    if (door->transform()->position().x > transform()->position().x) faceRight();
    else faceLeft();
}

// ---- contacts -----------------------------------------------------------------------------------

void Boss::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (!contact.other) return;
    if (contact.compareTag(GameConfig::TAG_ROOM)) {
        if (Room* room = contact.getComponentInParent<Room>()) insideRoom_ = engine::Ref<Room>(room);
        return;
    }
    // Only a living monster kills: its body stays for a while after its death.
    if (!isAlive_) return;
    // A survivor's body: tagged as one, or carrying the survivor itself.
    if (contact.compareTag(GameConfig::TAG_PLAYER) || contact.getComponent<Player>()) {
        if (Player* player = contact.getComponentInParent<Player>()) killPlayer(player);
        return;
    }
    if (RoomBed* bed = contact.getComponent<RoomBed>()) {
        if (Player* player = bed->player.get()) killPlayer(player);
    }
}

void Boss::onTriggerExit2D(const engine::Contact2D& contact) {
    if (!contact.other || !contact.compareTag(GameConfig::TAG_ROOM)) return;
    if (Room* room = contact.getComponentInParent<Room>(); room && insideRoom_ == room) insideRoom_ = nullptr;
}

void Boss::killPlayer(Player* player) {
    if (!player || player->isDestroying()) return;
    showIdleAnimation();
    if (player->isMain()) stopAllRoutines();
    player->die();
}

// ---- skill effects ------------------------------------------------------------------------------

SkillEffectSingle* Boss::findEffect(BossSkillEffect effect) const {
    for (const auto& [e, single] : mapSkillEffect_)
        if (e == effect) return single.get();
    return nullptr;
}

const SkillEffectSingle* Boss::skillEffect(BossSkillEffect effect) const { return findEffect(effect); }

void Boss::initEffectData(BossSkillEffect effect) {
    if (findEffect(effect)) return;
    auto single = std::make_unique<SkillEffectSingle>(VessimCitadelController::timeGetter(),
                                                      VessimCitadelController::deltaTimeGetter());
    single->setEnabled(true);
    const engine::Ref<Boss> self(this);
    single->setOnActivateCallback([self, effect] {
        if (self) self->setEffectMarker(effect, true);
    });
    single->setOnDeactivateCallback([self, effect] {
        if (!self) return;
        self->onEffectStateChanged(effect, false);
        self->setEffectMarker(effect, false);
    });
    mapSkillEffect_.emplace_back(effect, std::move(single));
}

void Boss::setSkillEffectEnabled(BossSkillEffect effect, bool isEnabled) {
    initEffectData(effect);
    findEffect(effect)->setEnabled(isEnabled);
}

bool Boss::isEffectEnabled(BossSkillEffect effect) const {
    const SkillEffectSingle* e = findEffect(effect);
    return e && e->isEnabled();
}

bool Boss::isEffectActivating(BossSkillEffect effect) const {
    const SkillEffectSingle* e = findEffect(effect);
    return e && e->isEnabled() && e->isActivating();
}

float Boss::getCurrentEffectCooldown(BossSkillEffect effect) const {
    const SkillEffectSingle* e = findEffect(effect);
    return e && e->isEnabled() ? e->cooldown() : 0.f;
}

float Boss::getEffectValue(BossSkillEffect effect) const {
    const SkillEffectSingle* e = findEffect(effect);
    return e && e->isEnabled() ? e->percent() : 0.f;
}

bool Boss::isEffectEnabledAndCooldownOver(BossSkillEffect effect) const {
    const SkillEffectSingle* e = findEffect(effect);
    return e && e->isEnabled() && e->cooldown() <= 0.f;
}

bool Boss::canUseSkillEffect(BossSkillEffect effect) const { return isEffectEnabledAndCooldownOver(effect); }

float Boss::getEffectFullCooldown(BossSkillEffect effect) const {
    float cooldown = getEffectCooldown(effect);
    if (effect == BossSkillEffect::Shock) cooldown -= 3.f * static_cast<float>(shockLevel_ - 1);
    if (effect == BossSkillEffect::Frenzy) cooldown -= 5.f * static_cast<float>(frenzyLevel_ - 1);
    return cooldown;
}

void Boss::startEffectCooldown(BossSkillEffect effect) {
    if (SkillEffectSingle* e = findEffect(effect)) e->setCooldown(getEffectFullCooldown(effect));
}

bool Boss::applyEffect(BossSkillEffect effect, float duration) {
    if (duration <= 0.f) {
        if (effect == BossSkillEffect::Invincible) duration = INVINCIBLE_SECONDS;
        else if (effect == BossSkillEffect::Frenzy) duration = 2.f * static_cast<float>(frenzyLevel_) + 1.f;
        else duration = 1.f;
    }
    if (isRoomSkill(effect) && tryCrucifixStun()) return false;
    initEffectData(effect);
    findEffect(effect)->activateSkillValidatedLonger(1.f, VessimCitadelController::getTimeWithOffset(duration));
    onEffectStateChanged(effect, true);
    if (isRoomSkill(effect)) announceSkill(effect);
    return true;
}

void Boss::announceSkill(BossSkillEffect effect) {
    if (SoundManager* sound = SoundManager::instance().get()) sound->playBossUseSkill();
    GameInformEvent::trigger(InformType::BossSkill, 0, GameplayHelper::getSoulReaperSkillName(effect));
}

void Boss::setEffectMarker(BossSkillEffect effect, bool isActive) {
    for (const auto& [e, marker] : mapSkillEffectMarker)
        if (e == effect && marker) marker->setActive(isActive);
}

void Boss::onEffectStateChanged(BossSkillEffect effect, bool isActive) {
    switch (effect) {
        case BossSkillEffect::Corrosion: hasCorossion_ = isEffectActivating(BossSkillEffect::Corrosion); break;
        case BossSkillEffect::Frenzy:
            // Once per run of the effect: a renewal while it runs, or the end of one that never ran,
            // leaves the attack speed alone.
            if (isActive && !frenzyApplied_) {
                buffStat_.attackSpeed += FRENZY_ATTACK_SPEED;
                frenzyApplied_ = true;
            } else if (!isActive && frenzyApplied_) {
                buffStat_.attackSpeed -= FRENZY_ATTACK_SPEED;
                frenzyApplied_ = false;
            }
            break;
        case BossSkillEffect::Shock:
        case BossSkillEffect::VineLocking:
        case BossSkillEffect::StealingItem:
            if (isActive) onActivateEffectOnce(effect);
            break;
        case BossSkillEffect::Invincible:
            isInvincible_ = isEffectActivating(BossSkillEffect::Invincible);
            if (!isInvincible_) {
                const VessimCitadelController* n = night();
                invincibleEndedAt_ = n ? n->elapsedTime() : 0.f;
            }
            if (fxInvincible) fxInvincible->setActive(isInvincible_ && isAlive_);
            break;
        case BossSkillEffect::TrapDebuff:
            isTrapped_ = isEffectActivating(BossSkillEffect::TrapDebuff);
            refreshCanAct();
            break;
        case BossSkillEffect::StunDebuff:
            isStunned_ = stunMapper_ && stunMapper_->isActivating();
            refreshCanAct();
            break;
        default: break;
    }
}

void Boss::onActivateEffectOnce(BossSkillEffect effect) {
    switch (effect) {
        case BossSkillEffect::StealingItem: activateStealingItem(); break;
        case BossSkillEffect::VineLocking: activateVineLocking(); break;
        case BossSkillEffect::Shock: activateShock(); break;
        default: break;
    }
}

void Boss::activateStealingItem() {
    if (!(engine::Random::value() < STEAL_CHANCE)) return;
    const std::vector<RoomTile*> tiles = candidateTiles(targetRoom_.get());
    if (tiles.empty()) return;
    tiles[static_cast<size_t>(engine::Random::range(0, static_cast<int>(tiles.size())))]->clear();
}

void Boss::activateVineLocking() {
    std::vector<RoomTile*> tiles = candidateTiles(targetRoom_.get());
    const int32_t n = engine::Random::range(1, VINE_MAX_TILES + 1);
    const VessimCitadelController* controller = night();
    for (int32_t i = 0; i < n && !tiles.empty(); ++i) {
        const auto pick = static_cast<size_t>(engine::Random::range(0, static_cast<int>(tiles.size())));
        RoomTile* tile = tiles[pick];
        tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(pick));
        tile->applyEffect(TileEffectType::VineLocking, 1.f, VINE_LOCK_SECONDS);
        engine::GameObject* marker = tile->getEffectMarker(TileEffectType::VineLocking);
        auto* flight = marker ? marker->getComponent<ItemCurveTransition>() : nullptr;
        if (flight && controller)
            TransitionHelper::doTransition(flight, transform()->position(), tile->transform()->position(),
                                           &controller->fxVineLockingOption(), nullptr);
    }
}

void Boss::activateShock() {
    const VessimCitadelController* n = night();
    const int32_t mask = n ? n->settings().turretLayerMask() : engine::Physics2D::AllLayers;
    const engine::Vector3 p = transform()->position();
    for (engine::Collider2D* c : engine::Physics2D::overlapCircleAll({p.x, p.y}, SHOCK_RADIUS, mask)) {
        if (!c || !c->compareTag(GameConfig::TAG_TURRET)) continue;
        const RoomItem* turret = c->getComponentInParent<RoomItem>();
        if (RoomTile* tile = turret ? turret->roomTile.get() : nullptr)
            tile->applyEffect(TileEffectType::Shock, 1.f, getEffectShockDuration());
    }
}

bool Boss::tryCrucifixStun() {
    Room* room = targetRoom_.get();
    if (!room || !room->hasCrucifix) return false;
    const float rate = room->getCrucifixRate();
    if (!(rate > engine::Random::value())) return false;
    float duration = CRUCIFIX_STUN_SECONDS;
    if (const Player* user = Player::main()) duration = (user->gemBuff.crucifixStunScale() + 1.f) * CRUCIFIX_STUN_SECONDS;
    applyEffectStun(StunSource::Crucifix, duration);
    room->playCrucifixAnimation();
    return true;
}

void Boss::initStunEffect(StunSource source) {
    if (!stunMapper_) {
        stunMapper_ = std::make_unique<SkillEffectSingleMapper<StunSource>>();
        const engine::Ref<Boss> self(this);
        stunMapper_->setOnActivateCallback([self] {
            if (self) self->setEffectMarker(BossSkillEffect::StunDebuff, true);
        });
        stunMapper_->setOnDeactivateCallback([self] {
            if (!self) return;
            self->onEffectStateChanged(BossSkillEffect::StunDebuff, false);
            self->setEffectMarker(BossSkillEffect::StunDebuff, false);
        });
    }
    if (!stunMapper_->hasSkillEffectSingle(source)) {
        SkillEffectSingle single(VessimCitadelController::timeGetter(), VessimCitadelController::deltaTimeGetter());
        single.setEnabled(true);
        stunMapper_->addEffect(source, std::move(single));
    }
}

void Boss::applyEffectStun(StunSource stunSource, float duration) {
    initStunEffect(stunSource);
    stunMapper_->activateSkillValidatedLonger(stunSource, 1.f, VessimCitadelController::getTimeWithOffset(duration));
    onEffectStateChanged(BossSkillEffect::StunDebuff, true);
}

bool Boss::isStunnedBy(StunSource source) const {
    const SkillEffectSingle* e = stunMapper_ ? stunMapper_->getSkillEffectSingle(source) : nullptr;
    return e && e->isActivating();
}

void Boss::applyTrapDebuff() {
    // Without the user's survivor (the reaper night) the trap holds for its plain length.
    const Player* user = Player::main();
    const float scale = user ? user->gemBuff.trapDurationScale() : 0.f;
    applyEffect(BossSkillEffect::TrapDebuff, (scale + 1.f) * TRAP_SECONDS);
}

void Boss::onFrame() {
    // By index: an effect's end action may look the effects up, never add one.
    for (size_t i = 0; i < mapSkillEffect_.size(); ++i) mapSkillEffect_[i].second->onFrame();
    if (stunMapper_)
        for (size_t i = 0; i < stunMapper_->map().size(); ++i) stunMapper_->map()[i].second->onFrame();
    checkInvincibleRenewal();
}

void Boss::checkInvincibleRenewal() {
    if (isInvincible_ || !isAlive_ || !isEffectEnabled(BossSkillEffect::Invincible)) return;
    const VessimCitadelController* n = night();
    const float now = n ? n->elapsedTime() : 0.f;
    if (now - invincibleEndedAt_ > INVINCIBLE_RENEWAL) applyEffect(BossSkillEffect::Invincible, 0.f);
}

// ---- reaper buffs ------------------------------------------------------------------------------

void Boss::upgradeSkillFrenzy() {
    initEffectData(BossSkillEffect::Frenzy);
    ++frenzyLevel_;
    EventManager::TriggerEvent<OnBossActiveSkillUpgraded>(OnBossActiveSkillUpgraded{BossSkillEffect::Frenzy});
}

void Boss::upgradeSkillShock() {
    initEffectData(BossSkillEffect::Shock);
    ++shockLevel_;
    EventManager::TriggerEvent<OnBossActiveSkillUpgraded>(OnBossActiveSkillUpgraded{BossSkillEffect::Shock});
}

void Boss::updateAttackDamageBuff(float amount) { buffStat_.damage += amount; }
void Boss::updateAttackSpeedBuff(float amount) { buffStat_.attackSpeed += amount; }

void Boss::updateMovementSpeedBuff(float amount) {
    buffStat_.movementSpeed += amount;
    updateStatBuff();
}

void Boss::updateHpBuff(float amount) {
    buffStat_.maxHp += amount;
    updateStatBuff();
}

void Boss::setDoorRepairingDebuff(float value) { doorRepairingDebuff_ = std::max(doorRepairingDebuff_, value); }

void Boss::setSyringeBuff() {
    updateAttackDamageBuff(0.05f);
    updateAttackSpeedBuff(0.05f);
    updateHpBuff(0.05f);
}

void Boss::giveReaperBuff(const ReaperBuffAsset& buffAsset) {
    if (auto it = std::find(listUnclaimedBuff_.begin(), listUnclaimedBuff_.end(), buffAsset); it != listUnclaimedBuff_.end())
        listUnclaimedBuff_.erase(it);
    listClaimedBuff_.push_back(buffAsset);
    using T = ReaperBuffType;
    switch (buffAsset.buffType) {
        case T::None: break;
        case T::Corrosion: setSkillEffectEnabled(BossSkillEffect::Corrosion, true); break;
        case T::Shock:
        case T::ShockUp1:
        case T::ShockUp2: upgradeSkillShock(); break;
        case T::Frenzy:
        case T::FrenzyUp1:
        case T::FrenzyUp2: upgradeSkillFrenzy(); break;
        case T::MovementSpeed30: updateMovementSpeedBuff(0.3f); break;
        case T::AtkDmg5: updateAttackDamageBuff(0.05f); break;
        case T::AtkDmg10: updateAttackDamageBuff(0.10f); break;
        case T::AtkDmg15: updateAttackDamageBuff(0.15f); break;
        case T::AtkSpeed5: updateAttackSpeedBuff(0.05f); break;
        case T::AtkSpeed10: updateAttackSpeedBuff(0.10f); break;
        case T::AtkSpeed15: updateAttackSpeedBuff(0.15f); break;
        case T::Hp5: updateHpBuff(0.05f); break;
        case T::Hp10: updateHpBuff(0.10f); break;
        case T::Hp15: updateHpBuff(0.15f); break;
        case T::Invincible4: becomeInvincible4(); break;
        case T::LowerTurretAtkSpd: setTurretSpeedDebuff(); break;
        case T::RecoverHp05: updateRecoverySpeed(0.005f); break;
        case T::RecoverHp1: updateRecoverySpeed(0.01f); break;
        case T::LowerDoorRepair30: setDoorRepairingDebuff(0.3f); break;
        case T::LowerDoorRepair70: setDoorRepairingDebuff(0.7f); break;
        case T::Rebirth: setRebirthOnce(); break;
        case T::Syringe: setSyringeBuff(); break;
    }
}
