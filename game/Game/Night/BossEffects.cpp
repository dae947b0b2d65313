/*
 * Runs the monster's timed effects and applies the buffs it claims. Each skill effect owns one
 * timer in mapSkillEffect_, created on first need. applyEffect() starts it, onFrame() advances it,
 * and its end callback returns to onEffectStateChanged(), which turns start and end into flags,
 * attack speed or a one-time action on tiles. Stuns take a similar route but live in stunMapper_,
 * with a timer for each source. applyEffect() does not start a cooldown: the caller does that with
 * startEffectCooldown() once it has returned true.
 */
#include "Game/Night/Boss.h"

#include <algorithm>
#include <vector>

#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomItem.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimCitadelSettings.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/UI/ItemCurveTransition.h"
#include "Kestrum/UI/TransitionHelper.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

// The monster's skill effects (their cooldowns, activation and stuns) and the reaper buffs that
// raise them in a reaper night.
namespace {

VessimCitadelController* night() { return VessimCitadelController::instance(); }

// These three can be stopped by a crucifix and are announced; applyEffect() leaves out both steps
// for the rest.
bool isRoomSkill(BossSkillEffect effect) {
    return effect == BossSkillEffect::Corrosion || effect == BossSkillEffect::Frenzy || effect == BossSkillEffect::Shock;
}

// Tiles a one-shot skill may take: holding an item that is neither a bed nor the door.
std::vector<RoomTile*> candidateTiles(const Room* room) {
    std::vector<RoomTile*> tiles;
    // No room gives an empty list, which the steal and vine skills take as nothing to do.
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

// ---- skill effects ------------------------------------------------------------------------------

SkillEffectSingle* Boss::findEffect(BossSkillEffect effect) const {
    for (const auto& [e, single] : mapSkillEffect_)
        if (e == effect) return single.get();
    return nullptr;
}

const SkillEffectSingle* Boss::skillEffect(BossSkillEffect effect) const { return findEffect(effect); }

void Boss::initEffectData(BossSkillEffect effect) {
    // An existing effect keeps its timer, cooldown and enabled flag, so callers can run this
    // before every use.
    if (findEffect(effect)) return;
    auto single = std::make_unique<SkillEffectSingle>(VessimCitadelController::timeGetter(),
                                                      VessimCitadelController::deltaTimeGetter());
    // Enabled from the start, so applyEffect() also works for an effect such as TrapDebuff without
    // a call to setSkillEffectEnabled() before it.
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
    // Creates the effect when needed, so the lookup below cannot return null.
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
    // 0 stands both for a finished cooldown and for a missing or disabled effect;
    // isEffectEnabledAndCooldownOver() tells the two apart.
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
    // Level 1 keeps the full cooldown and each further level takes a fixed cut: at level 3 Shock
    // is 6 s shorter and Frenzy 10 s.
    if (effect == BossSkillEffect::Shock) cooldown -= 3.f * static_cast<float>(shockLevel_ - 1);
    if (effect == BossSkillEffect::Frenzy) cooldown -= 5.f * static_cast<float>(frenzyLevel_ - 1);
    return cooldown;
}

void Boss::startEffectCooldown(BossSkillEffect effect) {
    if (SkillEffectSingle* e = findEffect(effect)) e->setCooldown(getEffectFullCooldown(effect));
}

bool Boss::applyEffect(BossSkillEffect effect, float duration) {
    // Zero or less asks for the effect's own length. Frenzy at level 2 lasts 2 * 2 + 1 = 5 s, and
    // an effect without a rule here gets 1 s.
    if (duration <= 0.f) {
        if (effect == BossSkillEffect::Invincible) duration = INVINCIBLE_SECONDS;
        else if (effect == BossSkillEffect::Frenzy) duration = 2.f * static_cast<float>(frenzyLevel_) + 1.f;
        else duration = 1.f;
    }
    // The crucifix is rolled before anything starts. When it wins, the monster is stunned instead,
    // and false tells the caller that no skill was used.
    if (isRoomSkill(effect) && tryCrucifixStun()) return false;
    initEffectData(effect);
    findEffect(effect)->activateSkillValidatedLonger(1.f, VessimCitadelController::getTimeWithOffset(duration));
    // Must follow the activation: several cases there ask the timer whether it is running instead
    // of relying on isActive.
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
            // These act once at the start. Each call with isActive true acts again, even if the
            // timer was already running, and the end does nothing.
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
            // Stuns are kept in stunMapper_, not in mapSkillEffect_, so isEffectActivating() would
            // not see them.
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
    // A failed roll steals nothing, yet applyEffect() still returns true, so the use costs its
    // cooldown in BossBot::onAttackHit().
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
        // A drawn tile leaves the list, so none is locked twice; with n at 3 and two candidates
        // the loop ends after two.
        tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(pick));
        tile->applyEffect(TileEffectType::VineLocking, 1.f, VINE_LOCK_SECONDS);
        engine::GameObject* marker = tile->getEffectMarker(TileEffectType::VineLocking);
        auto* flight = marker ? marker->getComponent<ItemCurveTransition>() : nullptr;
        // The tile's effect is already applied; a missing marker, transition or controller costs
        // only the flight.
        if (flight && controller)
            TransitionHelper::doTransition(flight, transform()->position(), tile->transform()->position(),
                                           &controller->fxVineLockingOption(), nullptr);
    }
}

void Boss::activateShock() {
    const VessimCitadelController* n = night();
    const int32_t mask = n ? n->settings().turretLayerMask() : engine::Physics2D::AllLayers;
    const engine::Vector3 p = transform()->position();
    // The circle is drawn around the monster and no room is checked, so turrets of a neighbouring
    // room within SHOCK_RADIUS are hit too. Without a controller the mask admits all layers and
    // the tag alone picks out the turrets.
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
    // Strictly greater, so a rate of 0 never stuns. With a rate of 0.2 a roll of 0.1 stuns and one
    // of 0.5 lets the skill through.
    if (!(rate > engine::Random::value())) return false;
    float duration = CRUCIFIX_STUN_SECONDS;
    // The scale is an extra share: 0.5 gives 1.5 times CRUCIFIX_STUN_SECONDS. Without a main
    // player the plain length holds.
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
    // Each source gets a timer of its own, so isStunnedBy() can tell one from another, while the
    // callbacks above are set once for the whole mapper.
    if (!stunMapper_->hasSkillEffectSingle(source)) {
        SkillEffectSingle single(VessimCitadelController::timeGetter(), VessimCitadelController::deltaTimeGetter());
        single.setEnabled(true);
        stunMapper_->addEffect(source, std::move(single));
    }
}

void Boss::applyEffectStun(StunSource stunSource, float duration) {
    initStunEffect(stunSource);
    // initStunEffect() has made the mapper and the source's timer, and the state change below
    // reads the mapper, so the three steps keep this order.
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
    // A scale of 0.5 holds the monster for 1.5 times TRAP_SECONDS. TrapDebuff is not a room skill,
    // so there is no crucifix roll and no announcement.
    applyEffect(BossSkillEffect::TrapDebuff, (scale + 1.f) * TRAP_SECONDS);
}

void Boss::onFrame() {
    // By index: an effect's end action may look the effects up, never add one.
    for (size_t i = 0; i < mapSkillEffect_.size(); ++i) mapSkillEffect_[i].second->onFrame();
    if (stunMapper_)
        for (size_t i = 0; i < stunMapper_->map().size(); ++i) stunMapper_->map()[i].second->onFrame();
    // Comes after the timers, so an invincibility that ends in this frame has already noted its
    // end time.
    checkInvincibleRenewal();
}

void Boss::checkInvincibleRenewal() {
    // The renewal goes by the time since the last end, not by the effect's cooldown, and does not
    // happen for a dead monster or a disabled effect.
    if (isInvincible_ || !isAlive_ || !isEffectEnabled(BossSkillEffect::Invincible)) return;
    const VessimCitadelController* n = night();
    const float now = n ? n->elapsedTime() : 0.f;
    if (now - invincibleEndedAt_ > INVINCIBLE_RENEWAL) applyEffect(BossSkillEffect::Invincible, 0.f);
}

// ---- reaper buffs ------------------------------------------------------------------------------

void Boss::upgradeSkillFrenzy() {
    // The first upgrade also makes the effect available, since a new entry starts enabled.
    initEffectData(BossSkillEffect::Frenzy);
    ++frenzyLevel_;
    // Sent after the level has risen, so a listener that reads it gets the new value.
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
    // Speed and maximum hp are passed on through updateStatBuff(); the damage and attack speed
    // buffs above only change the sum.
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
    // Moves the buff to the claimed list. Only the first match is removed, and the buff counts as
    // claimed even if it was not on the other list.
    if (auto it = std::find(listUnclaimedBuff_.begin(), listUnclaimedBuff_.end(), buffAsset); it != listUnclaimedBuff_.end())
        listUnclaimedBuff_.erase(it);
    listClaimedBuff_.push_back(buffAsset);
    using T = ReaperBuffType;
    switch (buffAsset.buffType) {
        case T::None: break;
        case T::Corrosion: setSkillEffectEnabled(BossSkillEffect::Corrosion, true); break;
        // All three tiers call the same upgrade, so each claim raises the level by one, whichever
        // tier it is.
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
