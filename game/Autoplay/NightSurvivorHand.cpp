#include "Autoplay/NightSurvivorHand.h"

#include "Autoplay/NightTestEntry.h"
#include "Game/Night/PathJoystick.h"
#include "Game/Night/Player.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/SurvivorBrain.h"
#include "Game/Night/VessimCitadelController.h"

namespace vessim {
namespace {

constexpr float kBedStartDelay = 1.f;  // engine seconds after the placing before it runs
constexpr float kRepathSeconds = 2.f;  // a stuck walk asks for a new path this often
// The props: repair below half the door, the shield below a fifth, the stun while the door is
// under a third and a monster is at it.
constexpr float kRepairBelow = 0.5f;
constexpr float kShieldBelow = 0.2f;
constexpr float kStunBelow = 0.35f;
constexpr float kShieldAdSeconds = 10.f;  // engine seconds an ad may take before the shield is tried again

}  // namespace

void NightSurvivorHand::steer(VessimCitadelController& night) {
    auto* user = dynamic_cast<PlayerMain*>(Player::main());
    if (!user) return;
    if (!stick_ || stickOwner_.get() != user) {
        stick_ = std::make_shared<PathJoystick>(user->transform());
        stickOwner_ = engine::Ref<PlayerMain>(user);
        placedAt_ = engine::Time::time();
    }
    if (user->joystickSource != stick_) user->joystickSource = stick_;
    if (user->isSleeping) {
        if (!brainStarted_) startBrain(night, *user);
        return;
    }
    if (engine::Time::time() < placedAt_ + kBedStartDelay) return;
    RoomTile* bed = bed_.get();
    if (!bed || (bed->player && bed->player.get() != user)) {
        bed = nearestFreeBed(*user);
        bed_ = engine::Ref<RoomTile>(bed);
        if (!bed) return;
        walkTo(*bed);
        return;
    }
    // A walk that stopped short (or was pushed aside) asks again now and then.
    if (engine::Time::time() >= lastPath_ + kRepathSeconds && !stick_->hasGoal()) walkTo(*bed);
}

void NightSurvivorHand::walkTo(RoomTile& bed) {
    const engine::Vector3 p = bed.transform()->position();
    stick_->goTo({p.x, p.y});
    lastPath_ = engine::Time::time();
}

void NightSurvivorHand::startBrain(VessimCitadelController& night, PlayerMain& user) {
    brainStarted_ = true;
    stick_->stop();
    SurvivorBrain* brain = user.getComponent<SurvivorBrain>();
    if (!brain) brain = user.gameObject()->addComponent<SurvivorBrain>();
    brain->setAiLevel(play_.report->aiLevel);
    brain->aiInfo.startBonusRate = 0.f;  // the user's survivor gets no start bonus
    brain->onReachedBed();
    play_.event(night, "bed", {{"room", NightPlayContext::roomIndex(user.room.get())}, {"level", user.tileBed ? user.tileBed->level : 0}});
}

void NightSurvivorHand::useProps(VessimCitadelController& night) {
    Player* user = Player::main();
    Room* room = user ? user->room.get() : nullptr;
    if (!user || !user->isSleeping || !room || room->isBroken() || !room->door) return;
    // Nothing is pressed under a window or an ad (they pause the night): the buttons do nothing
    // then, and the window waits for its own answer.
    if (play_.pointer.busy() || night.isPausing()) return;
    const float rate = room->door->hpRate();
    // The shield's button asks for its ad first: it is not pressed again while that runs.
    const bool shieldAsked = engine::Time::unscaledTime() < shieldPressedAt_ + kShieldAdSeconds;
    if (rate < kShieldBelow && user->canUsePropShield() && !shieldAsked && pressProp(night, "PropShield", "shield")) {
        shieldPressedAt_ = engine::Time::unscaledTime();
        return;
    }
    if (rate < kRepairBelow && user->canUsePropRepair() && pressProp(night, "PropRepair", "repair")) return;
    if (rate < kStunBelow && !room->listAttackingBoss.empty() && user->canUsePropStun()) pressProp(night, "PropStun", "stun");
}

bool NightSurvivorHand::pressProp(VessimCitadelController& night, std::string_view button, const char* prop) {
    engine::GameObject* go = PointerTapper::findActive(button);
    if (!go) return false;
    play_.pointer.tap(go);
    play_.event(night, "prop", {{"prop", prop}});
    return true;
}

}  // namespace vessim
