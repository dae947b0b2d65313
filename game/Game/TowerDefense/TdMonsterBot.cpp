/*
 * Walks a monster to the player with the engine's Walker. Spawning creates a separate target
 * object for the destination setter, and after a delay findRoom takes the room from the controller
 * and starts moveToPlayer, which puts the target on the player and requests a path. A banish halts
 * the walker for a while and then goes through findRoom again. The overrides call the base first
 * and then bring the walker into line with its state.
 */
#include "Game/TowerDefense/TdMonsterBot.h"

#include "Game/Shared/HpBarNc.h"
#include "Game/TowerDefense/TdConstants.h"
#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoom.h"

namespace {
TdController* controller() { return TdController::instance().get(); }
bool pausing() {
    const TdController* c = controller();
    return c && c->isPausing();
}
}  // namespace

void TdMonsterBot::onSpawned() {
    TdMonster::onSpawned();
    // The walker has to be looked up before setMovable(true) below, which passes the flag on to
    // it.
    pathFollower = gameObject()->getComponent<engine::Walker>();
    destinationSetter = gameObject()->getComponent<engine::DestinationSetter>();
    engine::Transform* parent = transform()->parent();
    // Created under the monster's parent, not under the monster, so the destination does not move
    // along as the monster walks.
    engine::GameObject* t = engine::GameObject::create(std::string(TdConstants::TARGET_NAME_PREFIX) + gameObject()->name(),
                                                       parent ? parent->gameObject() : nullptr);
    target = t;
    if (engine::DestinationSetter* setter = destinationSetter.get()) setter->setTarget(t->transform());
    setMovable(true);
    if (HpBarNc* bar = hpBar.get()) bar->setValue(1.f);
    startRoutine(findRoomDelayed(engine::Ref<TdMonsterBot>(this), FIND_ROOM_DELAY));
}

void TdMonsterBot::onDestroy() {
    // The target object lives beside the monster and goes with it.
    if (engine::GameObject* t = target.get()) engine::destroy(t);
}

engine::Routine TdMonsterBot::findRoomDelayed(engine::Ref<TdMonsterBot> self, float delay) {
    co_await engine::seconds(delay);
    if (self) self->findRoom();
}

// Stops the earlier walk and facing routines first, so that a repeated search does not leave two
// of them running. The routines that call this do so as their last step, since the stop covers
// them too.
void TdMonsterBot::findRoom() {
    stopAllRoutines();
    faceRoutine_ = {};
    if (const TdController* c = controller()) targetRoom = c->room();
    startRoutine(moveToPlayer(engine::Ref<TdMonsterBot>(this)));
    faceRoutine_ = startRoutine(trackFaceDirection(engine::Ref<TdMonster>(this)));
}

// Places the target once, where the player stands at that moment; it does not follow the player
// afterwards.
engine::Routine TdMonsterBot::moveToPlayer(engine::Ref<TdMonsterBot> self) {
    if (const TdPlayer* player = TdPlayer::main())
        if (engine::GameObject* t = self->target.get()) t->transform()->setPosition(player->transform()->position());
    self->playMove();
    if (engine::Walker* walker = self->pathFollower.get()) {
        walker->setSpeed(self->stat.speed);
        walker->searchPath();
    }
    co_await engine::nextFrame();
}

void TdMonsterBot::setMovable(bool value) {
    TdMonster::setMovable(value);
    if (engine::Walker* walker = pathFollower.get()) walker->setCanMove(value);
}

void TdMonsterBot::updateSpeedBuff(float amount) {
    TdMonster::updateSpeedBuff(amount);
    // The walker holds its own speed, so a recomputed stat.speed takes effect in the walk when it
    // is passed on here or in moveToPlayer.
    if (engine::Walker* walker = pathFollower.get()) walker->setSpeed(stat.speed);
}

void TdMonsterBot::onReachDoor() {
    if (TdRoom* room = targetRoom.get()) room->onBossReachedTheDoor(this);
}

void TdMonsterBot::onBanish() {
    TdMonster::onBanish();
    stopAllRoutines();
    faceRoutine_ = {};
    startRoutine(idleOnBanished(engine::Ref<TdMonsterBot>(this)));
}

engine::Routine TdMonsterBot::idleOnBanished(engine::Ref<TdMonsterBot> self) {
    self->setMovable(false);
    // Disabling the walker as well keeps the monster at the portal even if a stun ends during the
    // wait and sets it movable again.
    if (engine::Walker* walker = self->pathFollower.get()) walker->setEnabled(false);
    if (TdController* c = controller()) co_await c->wait(BANISH_IDLE);
    if (!self) co_return;
    if (engine::Walker* walker = self->pathFollower.get()) walker->setEnabled(true);
    // As after a resume: a monster under a stun or in a paused game stays where it is.
    self->setMovable(!self->isStunned() && !pausing());
    self->findRoom();
}

void TdMonsterBot::die() {
    // The base makes the same test, but without this one a second call would still go on to the
    // lines after it.
    if (state == BossState::Die) return;
    TdMonster::die();
    if (engine::Walker* walker = pathFollower.get()) walker->setEnabled(false);
    if (engine::DestinationSetter* setter = destinationSetter.get()) setter->setEnabled(false);
}
