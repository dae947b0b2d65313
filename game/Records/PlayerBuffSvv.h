#pragma once

// The bonus shares of a Brakkan hero; each hero sets one of them.
struct PlayerBuffSvv {
    float speed = 0;
    float damage = 0;
    float hp = 0;
    float healHpOnLevelUp = 0;
    float expGain = 0;
    float pickupRange = 0;
    float recoverHp = 0;
    bool operator==(const PlayerBuffSvv&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerBuffSvv, speed, damage, hp, healHpOnLevelUp, expGain, pickupRange,
                                                recoverHp)
