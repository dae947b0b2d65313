/*
 * Runs the steered monster through two chained routines: the first opens a card pick and waits out
 * the preparation, the second then passes the stick's direction to steer() once a frame. Physics
 * contacts work beside them, setting and clearing the target room and so starting and ending door
 * attacks. Door hits and kills both feed gainXp(), whose level-ups ask for further picks through a
 * counted queue.
 */
#include "Game/Night/BossMain.h"

#include "Game/Night/AssetHolderVc.h"
#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/WindowJoystick.h"
#include "Helper/BossHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Game/Night/Windows/PopupReaperBuff.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace {

VessimCitadelController* night() { return VessimCitadelController::instance(); }

// The room whose door the collider stands for: through the door item's tile, else the tile itself.
Room* roomOfDoorCollider(const engine::Contact2D& contact) {
    if (const RoomDoor* door = contact.getComponentInParent<RoomDoor>())
        if (const RoomTile* tile = door->roomTile.get()) return tile->room.get();
    if (const RoomTile* tile = contact.getComponentInParent<RoomTile>()) return tile->room.get();
    return nullptr;
}

// Only the monster's own trigger touches: its solid core meets walls and doors, nothing else.
bool fromOwnTrigger(const engine::Contact2D& contact) { return !contact.own || contact.own->isTrigger(); }

}  // namespace

void BossMain::awake() { setMain(this); }

// A popup that still exists but is inactive counts as closed.
bool BossMain::isPickOpen() const { return openPick_ && openPick_->gameObject()->activeInHierarchy(); }

void BossMain::onSpawn() {
    Boss::onSpawn();
    const VessimCitadelController* n = night();
    if (n && n->isModeReaper()) {
        const AssetHolderVc* holder = AssetHolderVc::instance();
        resetReaperBuffs(holder ? holder->listReaperBuff : std::vector<ReaperBuffAsset>{});
        // The threshold is 0 until this line, and with 0 gainXp() would take every gain as a
        // level.
        xpLevelUp_ = BossHelper::getXpOfLevel(level());
    }
}

void BossMain::start() {
    showIdleAnimation();
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Vector3 p = camera->transform()->position();
        const engine::Vector3 at = transform()->position();
        p.x = at.x;
        p.y = at.y;
        camera->transform()->setPosition(p);
    }
    startRoutine(waitForPrepairation(engine::Ref<BossMain>(this)));
}

// The Ref is tested again after each wait, because the monster may be gone when the routine
// resumes.
engine::Routine BossMain::waitForPrepairation(engine::Ref<BossMain> self) {
    co_await engine::seconds(INITIAL_PICK_DELAY);
    if (!self) co_return;
    self->requestBuffPick(true);
    while (self) {
        const VessimCitadelController* n = night();
        // With no controller there is no preparation to wait for, so steering begins at once.
        if (!n || n->prepairationTime() <= 0.f) break;
        co_await engine::nextFrame();
    }
    if (!self) co_return;
    VessimCitadelController* n = night();
    if (n) n->setUiJoystick(self->transform());
    if (!self->joystickSource) self->joystickSource = std::make_shared<WindowJoystick>(n ? n->joystick.get() : nullptr);
    // onTriggerStay2D() starts no door attack until this is set.
    self->isSteering_ = true;
    self->startRoutine(updateMovement(self));
}

engine::Routine BossMain::updateMovement(engine::Ref<BossMain> self) {
    while (BossMain* b = self.get()) {
        b->steer(b->joystickSource ? b->joystickSource->direction() : engine::Vector2{});
        co_await engine::nextFrame();
    }
}

void BossMain::steer(engine::Vector2 direction) {
    const float length = direction.magnitude();
    // Any push beyond the threshold gives full speed: (3, 4) has length 5 and becomes (0.6, 0.8).
    // The threshold also keeps a centred stick from dividing by zero. A monster that cannot act
    // gets the zero vector, which stops its body as well.
    const engine::Vector2 d = canAct() && length > STILL_LENGTH ? engine::Vector2{direction.x / length, direction.y / length}
                                                                : engine::Vector2{0.f, 0.f};
    updateAnimation(d);
    updateVelocity(d);
}

void BossMain::updateAnimation(engine::Vector2 direction) {
    if (direction.x != 0.f && direction.y != 0.f && animationState_ != AnimationState::Run) {
        showMovementAnimation();
        animationState_ = AnimationState::Run;
    } else if (direction.x == 0.f && direction.y == 0.f && animationState_ != AnimationState::Idle) {
        showIdleAnimation();
        animationState_ = AnimationState::Idle;
    }
    // With x at 0 neither branch runs, so the monster keeps facing the way it last did.
    if (direction.x > 0.f) faceRight();
    else if (direction.x < 0.f) faceLeft();
}

void BossMain::updateVelocity(engine::Vector2 direction) {
    const float speed = stat().movementSpeed;
    if (engine::Rigidbody2D* body = rb.get()) body->setVelocity({direction.x * speed, direction.y * speed});
}

// ---- contacts ---------------------------------------------------------------------------------

void BossMain::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (!fromOwnTrigger(contact)) return;
    Boss::onTriggerEnter2D(contact);
    if (!contact.other || !isAlive()) return;
    if (contact.compareTag(GameConfig::TAG_DOOR)) {
        Room* room = roomOfDoorCollider(contact);
        // The door of an empty room is not worth a hit.
        if (!room || !room->hasPlayer) return;
        setTargetRoom(room);
        startAttackRoom();
    } else if (contact.compareTag(GameConfig::TAG_RECOVER_SPOT)) {
        startRecoverAtSpot();
    }
}

// A touch acts when it begins, and the monster may stay in touch while what it touches changes: it
// starts on a recovery spot, and one of them lies within reach of a door, before anyone has taken
// that room. So a door starts its attack once its room is worth it (and the stick is the user's),
// and a spot heals again whenever the monster standing on it is hurt.
void BossMain::onTriggerStay2D(const engine::Contact2D& contact) {
    if (!fromOwnTrigger(contact) || !contact.other || !isAlive()) return;
    if (contact.compareTag(GameConfig::TAG_DOOR)) {
        // A target room already set means an attack was begun, so a lasting touch does not start
        // it anew.
        if (!isSteering_ || targetRoom()) return;
        Room* room = roomOfDoorCollider(contact);
        if (!room || !room->hasPlayer || room->isBroken()) return;
        setTargetRoom(room);
        startAttackRoom();
    } else if (contact.compareTag(GameConfig::TAG_RECOVER_SPOT)) {
        // Starting again is held back while healing runs and at full health, since this is called
        // for as long as the touch lasts.
        if (!isRecoveringAtSpot() && hp() < stat().maxHp) startRecoverAtSpot();
    }
}

void BossMain::onTriggerExit2D(const engine::Contact2D& contact) {
    if (!fromOwnTrigger(contact)) return;
    Boss::onTriggerExit2D(contact);
    if (!contact.other) return;
    if (contact.compareTag(GameConfig::TAG_DOOR)) {
        // There is no check for being alive here, so a dead monster is taken off the room's
        // attackers too. The target is cleared last because the room is reached through it; once
        // null, it lets onTriggerStay2D() begin on another door.
        stopTrackAttack();
        if (Room* room = targetRoom()) room->removeAttackingBoss(engine::Ref<Boss>(this));
        setTargetRoom(nullptr);
    } else if (contact.compareTag(GameConfig::TAG_RECOVER_SPOT)) {
        stopRecoveryHpAtSpot();
    }
}

// ---- experience and cards -------------------------------------------------------------------

void BossMain::killPlayer(Player* player) {
    // A survivor already on its way out is not killed twice, nor worth experience twice.
    const bool killable = player && !player->isDestroying();
    // killable has to be read before this call, after which the player may already be on its way
    // out.
    Boss::killPlayer(player);
    if (killable) gainXp(engine::Random::range(XP_KILL_MIN, XP_KILL_MAX + 1));
}

// With progress 40 of 50, a gain of 19 makes 59: the level goes up by one and 9 stays as progress.
// Should the surplus reach the next threshold as well, that level comes with the next gain.
void BossMain::gainXp(int32_t amount) {
    const int32_t total = xpProgress_ + amount;
    if (total < xpLevelUp_) {
        xpProgress_ = total;
    } else {
        // The surplus is measured against the old threshold, so this must come before xpLevelUp_
        // is replaced.
        xpProgress_ = total - xpLevelUp_;
        setLevel(level() + 1);
        xpLevelUp_ = BossHelper::getXpOfLevel(level());
        requestBuffPick(false);
    }
    // Sent after the fields have changed, so listeners that read them see the new state. It
    // carries the gain, not the total.
    OnReaperXpUpdatedEvent::trigger(amount);
}

void BossMain::requestBuffPick(bool isInitial) {
    // Only a count is kept, so a pick that had to wait opens later as a non-initial one.
    if (isPickOpen()) {
        ++pendingPicks_;
        return;
    }
    openBuffPick(isInitial);
}

void BossMain::openBuffPick(bool isInitial) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    auto* pick = canvas ? dynamic_cast<PopupReaperBuff*>(canvas->showPopupReaperBuff()) : nullptr;
    // Without a canvas or a popup of this type the request is dropped, not queued.
    if (!pick) return;
    openPick_ = engine::Ref<engine::Behaviour>(pick);
    // The listener holds a Ref rather than this, so a popup that outlives the monster closes
    // without touching it.
    const engine::Ref<BossMain> self(this);
    pick->setOnClosedListener([self] {
        if (BossMain* b = self.get()) b->onBuffPickClosed();
    });
    pick->setData(isInitial);
}

void BossMain::onBuffPickClosed() {
    // Each close opens at most one waiting pick: after two level-ups behind an open popup, the
    // first close leaves one pending and the second leaves none. A dead monster opens no more.
    openPick_ = nullptr;
    if (pendingPicks_ <= 0 || !isAlive()) return;
    --pendingPicks_;
    openBuffPick(false);
}
