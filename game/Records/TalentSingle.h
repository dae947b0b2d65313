#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Records/PlayerSingleBuff.h"

// One talent: its bonus, price and looks.
struct TalentSingle {
    int32_t id = 0;
    std::string icon;         // sprite name
    PlayerSingleBuff buff;    // added to the survivor's buffs when owned
    int32_t price = 0;
    std::string description;  // shown in the talent row
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TalentSingle, id, icon, buff, price, description)
