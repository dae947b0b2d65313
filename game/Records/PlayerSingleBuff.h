/*
 * Holds the input of PlayerBuff::addSingleBuff; in JSON an absent type means DoorHp and an absent
 * value 0.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "Records/PlayerBuffType.h"

// One bonus of one talent.
struct PlayerSingleBuff {
    PlayerBuffType type = PlayerBuffType::DoorHp;
    float value = 0;
    bool operator==(const PlayerSingleBuff&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerSingleBuff, type, value)
