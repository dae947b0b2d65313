#pragma once
// The night player's hand on the user's survivor, as a person with the stick plays it: it runs
// along the path grid to the nearest free bed (another, should a bot take it first); on the bed the
// survivor brain thinks for it at the run's AI level (no start bonus), buying and upgrading through
// the same calls the shop's rows make; and, when its door suffers, it taps the HUD's repair, shield
// (through its ad) and stun buttons, as a person does: a night without its HUD has no props.
#include <memory>
#include <string_view>

#include "Autoplay/NightPart.h"

class PathJoystick;
class PlayerMain;
class RoomTile;
class VessimCitadelController;

namespace vessim {

class NightSurvivorHand : public NightPart {
public:
    using NightPart::NightPart;

    void steer(VessimCitadelController& night);
    void useProps(VessimCitadelController& night);

private:
    void walkTo(RoomTile& bed);
    void startBrain(VessimCitadelController& night, PlayerMain& user);
    // Taps the HUD's button of that name when it shows; the trace names the prop.
    bool pressProp(VessimCitadelController& night, std::string_view button, const char* prop);

    std::shared_ptr<PathJoystick> stick_;
    engine::Ref<PlayerMain> stickOwner_;
    engine::Ref<RoomTile> bed_;
    float placedAt_ = 0.f;
    float lastPath_ = -1e9f;
    bool brainStarted_ = false;
    float shieldPressedAt_ = -1e9f;
};

}  // namespace vessim
