/*
 * Puts the player to bed in a night without anyone at the controls. A behaviour on an object that
 * outlives scene loads steers the main player to the nearest free bed through a path-following
 * joystick source. Each frame it serves the pointer first, then the tutorial overlay, and only
 * then the night itself. Once the player sleeps, or the reaper night's offer is declined and gone,
 * it destroys its own object.
 */
#include "App/NightTestEntry.h"

#include <limits>
#include <memory>

#include "App/AutoplayPointer.h"
#include "App/TutorialOverlayAnswer.h"
#include "Game/Night/JoystickSources.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "engine/core/Core.h"

namespace vessim {

// Compares squared distances in x and y, which order beds as real distances would: offsets of 3
// and 4 give 25. Of two equally near beds the first listed wins. Null means no map or no free bed.
RoomTile* nearestFreeBed(const Player& user) {
    VessimMap* map = VessimCitadelController::gameplayMap();
    if (!map) return nullptr;
    const engine::Vector3 at = user.transform()->position();
    RoomTile* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<Room>& room : map->listRoom) {
        if (!room || room->isBroken()) continue;
        for (const engine::Ref<RoomTile>& tile : room->listTileBed) {
            if (!tile || tile->player) continue;
            const engine::Vector3 p = tile->transform()->position();
            const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
            if (d < bestDistance) {
                bestDistance = d;
                best = tile.get();
            }
        }
    }
    return best;
}

namespace {

constexpr float kRepathSeconds = 2.f;  // a walk that stopped short asks again this often
constexpr float kClaimWaitSeconds = 3.f;  // after lying down, for the guide's claim window to open

class NightTestEntryWalk : public engine::Behaviour {
public:
    const char* typeName() const override { return "NightTestEntryWalk"; }

protected:
    void update() override {
        // Runs ahead of every early return below, so a tap already begun keeps being served while
        // a window holds the walk up.
        pointer_.update();
        if (overlay_.answer()) return;
        VessimCitadelController* night = VessimCitadelController::instance();
        if (!night) return;
        if (night->isModeReaper()) {
            // The user steers a monster there, not a survivor: its first card offer (an ad) is
            // declined, and then there is nothing to walk.
            if (pointer_.busy()) return;  // the finger lifts before the walk may end
            if (engine::GameObject* offer = PointerTapper::findActive("PopupReaperBuff")) {
                engine::GameObject* no = PointerTapper::activeChild(offer, "NodeRibbon_ButtonNo/ButtonNo");
                if (no && !declined_ && reading_.readFor(offer, TutorialOverlayAnswer::kReadFrames)) {
                    pointer_.tap(no);
                    declined_ = true;
                }
                return;
            }
            // No offer in sight means either that it has not opened yet or that it has closed;
            // declined_ tells the two apart, and the walk waits on in the first case.
            if (declined_) engine::destroy(gameObject());
            return;
        }
        auto* user = dynamic_cast<PlayerMain*>(Player::main());
        if (!user) return;
        if (user->isSleeping) {
            // The first bed pays the novice guide's first task: its claim window is tapped away.
            if (engine::GameObject* window = PointerTapper::findActive("PopupClaimReward")) {
                if (pointer_.busy()) return;
                if (engine::GameObject* claim = PointerTapper::activeChild(window, "ButtonClaim")) {
                    if (!reading_.readFor(window, TutorialOverlayAnswer::kReadFrames)) return;
                    pointer_.tap(claim);
                }
                return;
            }
            if (engine::Time::time() < lieDownAt_ + kClaimWaitSeconds) return;
            engine::destroy(gameObject());
            return;
        }
        // Renewed on every waking frame, so it ends up holding the last one: awake until 40 s, the
        // walk may end from 43 s.
        lieDownAt_ = engine::Time::time();
        if (!stick_) {
            stick_ = std::make_shared<PathJoystick>(user->transform());
            user->joystickSource = stick_;
        }
        RoomTile* bed = bed_.get();
        // The user's own claim on the bed does not count as taken. If no bed is free, bed_ stays
        // empty and the search repeats next frame.
        if (!bed || (bed->player && bed->player.get() != user)) {
            bed = nearestFreeBed(*user);
            bed_ = engine::Ref<RoomTile>(bed);
            if (bed) walkTo(*bed);
            return;
        }
        // Both conditions must hold: a walk begun at 10 s that loses its goal at 11 s is asked for
        // again at 12 s.
        if (engine::Time::time() >= lastPath_ + kRepathSeconds && !stick_->hasGoal()) walkTo(*bed);
    }

private:
    void walkTo(RoomTile& bed) {
        const engine::Vector3 p = bed.transform()->position();
        stick_->goTo({p.x, p.y});
        lastPath_ = engine::Time::time();
    }

    PointerTapper pointer_;
    // Built from pointer_, which must stay declared above it because members are initialised in
    // declaration order.
    TutorialOverlayAnswer overlay_{pointer_};
    WindowReading reading_;
    float lieDownAt_ = 0;
    bool declined_ = false;
    std::shared_ptr<PathJoystick> stick_;
    engine::Ref<RoomTile> bed_;
    float lastPath_ = -1e9f;
};

}  // namespace

void placeNightTestEntryWalk() {
    auto* go = engine::GameObject::create("NightTestEntryWalk");
    engine::dontDestroyOnLoad(go);
    go->addComponent<NightTestEntryWalk>();
}

}  // namespace vessim
