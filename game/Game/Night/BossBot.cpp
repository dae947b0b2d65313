/*
 * Runs the monster as a chain of walking plans. findTarget() stops whatever is running and starts
 * the next plan: following a survivor, walking to a door, or trying again after a delay. A broken
 * door leads to attackInsideRoom() and low hp to escape(), and both find their way back to
 * findTarget(). The walks share one object, target_, which start() creates: a plan moves it and
 * then asks the walker for a path. Waits and arrival callbacks finish later, so they hold
 * engine::Ref handles and check them before acting.
 */
#include "Game/Night/BossBot.h"

#include <cmath>
#include <limits>

#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomItem.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "engine/core/Random.h"
#include "engine/path/DestinationSetter.h"
#include "engine/path/Walker.h"

namespace {

VessimCitadelController* night() { return VessimCitadelController::instance(); }

// The up vector of a transform turned about z.
engine::Vector3 upOf(const engine::Transform* t) {
    // rotationZ() is in degrees. No turn gives (0, 1), a turn of 90 gives (-1, 0).
    const float rad = t->rotationZ() * static_cast<float>(M_PI) / 180.f;
    return {-std::sin(rad), std::cos(rad), 0.f};
}

}  // namespace

engine::Transform* BossBot::walkTarget() const { return target_ ? target_->transform() : nullptr; }

void BossBot::onEnable() {
    Boss::onEnable();
    if (!walker) walker = engine::Ref<engine::Walker>(getComponent<engine::Walker>());
    if (!destinationSetter) destinationSetter = engine::Ref<engine::DestinationSetter>(getComponent<engine::DestinationSetter>());
}

void BossBot::start() {
    engine::GameObject* target = engine::GameObject::create(std::string(TARGET_PREFIX) + gameObject()->name());
    target->transform()->setPosition(transform()->position());
    target_ = engine::Ref<engine::GameObject>(target);
    if (destinationSetter) destinationSetter->setTarget(target->transform());
    VessimCitadelController* n = night();
    // On the controller: the monster's own resets leave the level watch running.
    if (n && n->isModeSurvival()) n->startRoutine(trackLevel(engine::Ref<BossBot>(this)));
}

void BossBot::onDestroy() {
    Boss::onDestroy();
    if (target_) engine::destroy(target_.get());
}

void BossBot::onSpawn() {
    Boss::onSpawn();
    for (const auto& [effect, stat] : mapEffectOnEachAttack()) {
        (void)stat;
        const auto& listed = bossAsset().listSkillEffect;
        if (std::find(listed.begin(), listed.end(), effect) != listed.end()) setSkillEffectEnabled(effect, true);
    }
    updateHp(0.0);
    startFindRoomDelayed(FIRST_FIND_DELAY);
}

void BossBot::startFindRoomDelayed(float delay) { startRoutine(findRoomDelayed(engine::Ref<BossBot>(this), delay)); }

engine::Routine BossBot::findRoomDelayed(engine::Ref<BossBot> self, float delay) {
    co_await engine::seconds(delay);
    // The monster may be gone after the wait. findTarget() comes last because it stops the
    // monster's routines, this one among them.
    if (self) self->findTarget();
}

Player* BossBot::findPlayerNotSleeping() const {
    const VessimCitadelController* n = night();
    if (!n) return nullptr;
    for (const engine::Ref<Player>& p : n->listPlayer())
        if (p && !p->isSleeping) return p.get();
    if (const VessimMap* map = VessimCitadelController::gameplayMap())
        for (const engine::Ref<Room>& room : map->listRoom) {
            if (!room || !room->isBroken()) continue;
            for (const engine::Ref<Player>& p : room->listPlayer)
                if (p) return p.get();
        }
    return nullptr;
}

void BossBot::findTarget() {
    stopAllRoutines();
    if (!isAlive()) return;
    if (Player* player = findPlayerNotSleeping()) {
        startRoutine(moveToPlayer(engine::Ref<BossBot>(this), engine::Ref<Player>(player)));
        return;
    }
    std::vector<Player*> alive;
    if (const VessimCitadelController* n = night())
        for (const engine::Ref<Player>& p : n->listPlayer())
            if (p) alive.push_back(p.get());
    if (!alive.empty()) {
        // The size is the exclusive end of the range: three survivors give index 0, 1 or 2. A
        // survivor without a room falls through to the retry below.
        Player* chosen = alive[static_cast<size_t>(engine::Random::range(0, static_cast<int>(alive.size())))];
        if (Room* room = chosen->room.get()) {
            moveToRoom(room);
            return;
        }
    }
    startFindRoomDelayed(RETRY_DELAY);
}

void BossBot::walkTo(engine::Vector3 point, std::function<void()> onArrived) {
    if (engine::Transform* t = walkTarget())
        t->setPosition({point.x + attackPointOffset.x, point.y + attackPointOffset.y, point.z});
    startTrackFaceDirection();
    showMovementAnimation();
    engine::Walker* w = walker.get();
    if (!w) return;
    w->setSpeed(stat().movementSpeed);
    if (onArrived) w->searchPath(std::move(onArrived));
    else w->searchPath();
}

// Moves the target along with the player every 0.1 s until the chase is off, then waits one more
// step and chooses again. A sleeper is followed only while the monster is in the same room. For a
// sleeper in a broken room not yet entered the first test fails, so the monster plans again about
// every 0.2 s.
engine::Routine BossBot::moveToPlayer(engine::Ref<BossBot> self, engine::Ref<Player> player) {
    self->setState(BossState::Attacking);
    if (!player) co_return;
    self->walkTo(player->transform()->position(), nullptr);
    const engine::WaitForSeconds step = engine::seconds(FOLLOW_STEP);
    while (true) {
        co_await step;
        if (!self) co_return;
        Player* p = player.get();
        const bool follow = p && !p->isDestroying() && (!p->isSleeping || (self->insideRoom() && self->insideRoom() == p->room.get()));
        if (!follow) break;
        if (engine::Transform* t = self->walkTarget()) {
            const engine::Vector3 at = p->transform()->position();
            t->setPosition({at.x + self->attackPointOffset.x, at.y + self->attackPointOffset.y, at.z});
        }
        if (engine::Walker* w = self->walker.get()) w->searchPath();
    }
    co_await step;
    if (self) self->findTarget();
}

void BossBot::moveToRoom(Room* room) {
    setState(BossState::Attacking);
    const RoomTile* door = room ? room->tileDoor.get() : nullptr;
    if (!door) {
        startFindRoomDelayed(RETRY_DELAY);
        return;
    }
    engine::Vector3 up{room->doorDirection.x, room->doorDirection.y, 0.f};
    // The goal lies one unit from the door along the up vector of the item in it. With the door at
    // (4, 2) and its item turned by 90 degrees, that is (3, 2), before walkTo() adds the attack
    // offset. A door tile without an item uses the room's own door direction.
    if (const RoomItem* item = door->item.get()) up = upOf(item->transform());
    const engine::Vector3 at = door->transform()->position();
    const engine::Ref<BossBot> self(this);
    const engine::Ref<Room> target(room);
    walkTo({at.x + up.x, at.y + up.y, at.z}, [self, target] {
        if (!self || !self->isAlive() || !target) return;
        // The room becomes the target on arrival, not when the walk starts, because the monster
        // may flee or choose again on the way.
        self->setTargetRoom(target.get());
        self->startAttackRoom();
    });
}

void BossBot::onAttackHit() {
    const VessimCitadelController* n = night();
    Room* room = targetRoom();
    // Leaving needs more than 10 hits, so a hitCount() of 10 stays and 11 may go, with a 15%
    // chance at each such hit.
    if (n && n->isModeSurvival() && room && hitCount() > LEAVE_MIN_HITS && engine::Random::value() < LEAVE_CHANCE) {
        room->removeAttackingBoss(engine::Ref<Boss>(this));
        setTargetRoom(nullptr);
        // Has to come before the delayed search starts, or it would stop that search too.
        stopAllRoutines();
        startFindRoomDelayed(LEAVE_DELAY);
    } else {
        // Effects are tried in the order of the map, each with a 50% roll, and the first to pass
        // ends the loop. With two ready effects the first is picked on 50% of hits and the second
        // on 25%.
        for (const auto& [effect, stat] : mapEffectOnEachAttack()) {
            (void)stat;
            if (!canUseSkillEffect(effect) || !(engine::Random::value() < SKILL_CHANCE)) continue;
            // A crucifix can make applyEffect() return false. The cooldown is then left alone and
            // the skill stays ready for a later hit.
            if (applyEffect(effect, 0.f)) startEffectCooldown(effect);
            break;
        }
    }
    tryLevelUp();
}

void BossBot::tryLevelUp() {
    if (!pendingLevelUp_ || !(engine::Random::value() < LEVEL_UP_CHANCE)) return;
    pendingLevelUp_ = false;
    setLevel(level() + 1);
}

bool BossBot::canUseSkillEffect(BossSkillEffect effect) const {
    const VessimCitadelController* n = night();
    const float now = n ? n->elapsedTime() : 0.f;
    return targetRoom() && isEffectEnabledAndCooldownOver(effect) && now > getEffectUnlockTime(effect);
}

engine::Routine BossBot::trackLevel(engine::Ref<BossBot> self) {
    const engine::WaitForSeconds step = engine::seconds(LEVEL_CHECK_SECONDS);
    while (self && self->isAlive()) {
        co_await step;
        if (!self || !self->isAlive()) co_return;
        // One flag stands for a gap of any size. A monster at level 2 with a survival level of 5
        // needs three hits that pass the roll in tryLevelUp(), and the flag is raised anew between
        // them.
        if (self->level() < getSurvivalLevel() && !self->pendingLevelUp_) self->pendingLevelUp_ = true;
    }
}

void BossBot::takeDamage(double damage) {
    Boss::takeDamage(damage);
    // The base call comes first, so this sees the hp left after the blow. With maxHp 1000 the
    // monster flees below 250, not at 250. One that is already recovering is no longer Attacking
    // and does not start a second escape.
    if (isAlive() && hp() < ESCAPE_HP_RATE * stat().maxHp && state() == BossState::Attacking) escape();
}

void BossBot::escape() {
    if (!isAlive()) return;
    if (Room* room = targetRoom()) {
        room->removeAttackingBoss(engine::Ref<Boss>(this));
        if (room->hasTrap && engine::Random::value() < TRAP_CHANCE) applyTrapDebuff();
        setTargetRoom(nullptr);
    }
    setState(BossState::Recovering);
    stopAllRoutines();
    moveToRecoverySpot();
    GameInformEvent::trigger(InformType::BossEscape);
}

void BossBot::moveToRecoverySpot() {
    const VessimMap* map = VessimCitadelController::gameplayMap();
    const engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    const engine::Vector3 p = transform()->position();
    if (map)
        for (const engine::Ref<engine::Transform>& spot : map->listHpRecoverySpot) {
            if (!spot) continue;
            const engine::Vector3 s = spot->position();
            const float d = (s.x - p.x) * (s.x - p.x) + (s.y - p.y) * (s.y - p.y) + (s.z - p.z) * (s.z - p.z);
            if (d < bestDistance) {
                bestDistance = d;
                best = spot.get();
            }
        }
    if (!best) {
        // Nowhere to heal: it heals where it stands.
        startRecoverAtSpot();
        return;
    }
    const engine::Vector3 s = best->position();
    const engine::Ref<BossBot> self(this);
    // The walking target is the spot itself, a little below it; the attack offset does not apply.
    if (engine::Transform* t = walkTarget()) t->setPosition({s.x, s.y - SPOT_BELOW, s.z});
    startTrackFaceDirection();
    showMovementAnimation();
    if (engine::Walker* w = walker.get()) {
        w->setSpeed(stat().movementSpeed);
        w->searchPath([self] {
            if (self && self->isAlive()) self->startRecoverAtSpot();
        });
    }
}

void BossBot::attackInsideRoom() {
    stopAllRoutines();
    setState(BossState::Attacking);
    Room* room = targetRoom();
    std::vector<Player*> sleepers;
    if (room)
        for (const engine::Ref<Player>& p : room->listPlayer)
            if (p && !p->isDestroying()) sleepers.push_back(p.get());
    if (sleepers.empty()) {
        stopTrackFaceDirection();
        findTarget();
        return;
    }
    Player* chosen = sleepers[static_cast<size_t>(engine::Random::range(0, static_cast<int>(sleepers.size())))];
    const RoomTile* bed = chosen->tileBed.get();
    const engine::Vector3 at = bed ? bed->transform()->position() : chosen->transform()->position();
    const engine::Ref<BossBot> self(this);
    // Arrival calls this method again, which draws from those still in the room. The cycle ends
    // through the empty list above.
    walkTo(at, [self] {
        if (self && self->isAlive()) self->attackInsideRoom();
    });
}

void BossBot::refreshCanAct() {
    Boss::refreshCanAct();
    // The base settles canAct() first and the walker then follows it, which is how a stun or trap
    // can hold up a walk.
    if (engine::Walker* w = walker.get()) w->setCanMove(canAct());
}

void BossBot::die() {
    if (state() == BossState::Die) return;
    Boss::die();
    if (engine::Walker* w = walker.get()) w->setEnabled(false);
    if (engine::DestinationSetter* s = destinationSetter.get()) s->setEnabled(false);
    if (target_) engine::destroy(target_.get());
}
