/*
 * Picks the nearest free bed and walks the user's survivor to it, a step per call of play(). The
 * walk clears the tutorial overlay first, then splits: a reaper night ends once its card offer is
 * declined and gone, another night once the survivor has lain down and the claim window has had
 * its time. The branches return early, so what is not ready yet is tried again on a later call.
 */
#include "Autoplay/NightTestEntry.h"

#include <limits>
#include <memory>

#include "Autoplay/AutoplayPilot.h"
#include "Autoplay/Nearest.h"
#include "Autoplay/PointerTapper.h"
#include "Autoplay/TutorialOverlayAnswer.h"
#include "Game/Night/PathJoystick.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "engine/core/Core.h"

namespace vessim {

RoomTile* nearestFreeBed(const Player& user) {
    VessimMap* map = VessimCitadelController::gameplayMap();
    if (!map) return nullptr;
    Nearest<RoomTile> nearest(user.transform()->position());
    for (const engine::Ref<Room>& room : map->listRoom) {
        // A broken room's beds do not count, even when nobody lies in them.
        if (!room || room->isBroken()) continue;
        for (const engine::Ref<RoomTile>& tile : room->listTileBed)
            if (tile && !tile->player) nearest.offer(tile.get(), tile->transform()->position());
    }
    return nearest.best();
}

namespace {

constexpr float kRepathSeconds = 2.f;  // a walk that stopped short asks again this often
constexpr float kClaimWaitSeconds = 3.f;  // after lying down, for the guide's claim window to open

class NightTestEntryWalk : public AutoplayPilot {
public:
    const char* typeName() const override { return "NightTestEntryWalk"; }

protected:
    void play() override {
        if (overlay_.answer()) return;
        VessimCitadelController* night = VessimCitadelController::instance();
        if (!night) return;
        if (night->isModeReaper()) {
            // The user steers a monster there, not a survivor: its first card offer (an ad) is
            // declined, and then there is nothing to walk.
            if (pointer.busy()) return;  // the finger lifts before the walk may end
            if (engine::GameObject* offer = PointerTapper::findActive("PopupReaperBuff")) {
                engine::GameObject* no = PointerTapper::activeChild(offer, "NodeRibbon_ButtonNo/ButtonNo");
                if (no && !declined_ && reading.readFor(offer, TutorialOverlayAnswer::kReadFrames)) {
                    pointer.tap(no);
                    declined_ = true;
                }
                // The walk stays while the offer shows, and declined_ keeps the button from being
                // tapped twice.
                return;
            }
            if (declined_) engine::destroy(gameObject());
            return;
        }
        auto* user = dynamic_cast<PlayerMain*>(Player::main());
        if (!user) return;
        if (user->isSleeping) {
            // The first bed pays the novice guide's first task: its claim window is tapped away.
            if (engine::GameObject* window = PointerTapper::findActive("PopupClaimReward")) {
                // No flag guards this tap as it does the reaper's: a claim window still up once
                // the finger is free again gets another one.
                if (pointer.busy()) return;
                if (engine::GameObject* claim = PointerTapper::activeChild(window, "ButtonClaim")) {
                    if (!reading.readFor(window, TutorialOverlayAnswer::kReadFrames)) return;
                    pointer.tap(claim);
                }
                return;
            }
            // Last awake at 12.0, the survivor is watched until 15.0; the walk ends then unless a
            // claim window is showing.
            if (engine::Time::time() < lieDownAt_ + kClaimWaitSeconds) return;
            engine::destroy(gameObject());
            return;
        }
        // Renewed on each pass while awake, so that the wait counts from lying down and not from
        // the walk's start.
        lieDownAt_ = engine::Time::time();
        if (!stick_) {
            stick_ = std::make_shared<PathJoystick>(user->transform());
            user->joystickSource = stick_;
        }
        RoomTile* bed = bed_.get();
        // Chosen again when none was found yet or somebody else has taken it; the user's own place
        // in the bed does not count against it.
        if (!bed || (bed->player && bed->player.get() != user)) {
            bed = nearestFreeBed(*user);
            bed_ = engine::Ref<RoomTile>(bed);
            if (bed) walkTo(*bed);
            return;
        }
        // A path asked for at 10.0 and stopped at 10.5 is asked for again at 12.0; a walk that
        // still has its goal is left alone.
        if (engine::Time::time() >= lastPath_ + kRepathSeconds && !stick_->hasGoal()) walkTo(*bed);
    }

private:
    void walkTo(RoomTile& bed) {
        const engine::Vector3 p = bed.transform()->position();
        stick_->goTo({p.x, p.y});
        lastPath_ = engine::Time::time();
    }

    TutorialOverlayAnswer overlay_{pointer};
    float lieDownAt_ = 0;
    bool declined_ = false;
    std::shared_ptr<PathJoystick> stick_;
    engine::Ref<RoomTile> bed_;
    float lastPath_ = -1e9f;
};

}  // namespace

void placeNightTestEntryWalk() { placeKept<NightTestEntryWalk>("NightTestEntryWalk"); }

}  // namespace vessim
