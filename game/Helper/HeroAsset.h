#pragma once
// One hero of the night and the day mode, as the game database holds it; the list order is the
// display order of the hero windows. A hero without a price is free; a SignIn price means it is
// not for sale and comes from the daily sign-in reward.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Records/PlayerBuff.h"
#include "Helper/Currency.h"

struct HeroAsset {
    int32_t id = 0;
    std::string displayName;       // localisation term
    std::optional<Currency> currency;
    std::string descriptionDay;    // localisation term
    std::string descriptionNight;  // localisation term
    PlayerBuff buffNight;          // what the hero brings into a night run
};

inline void from_json(const nlohmann::json& j, HeroAsset& h) {
    h = HeroAsset();
    h.id = j.value("id", 0);
    h.displayName = j.value("displayName", std::string());
    if (j.contains("currency") && !j.at("currency").is_null()) h.currency = j.at("currency").get<Currency>();
    h.descriptionDay = j.value("descriptionDay", std::string());
    h.descriptionNight = j.value("descriptionNight", std::string());
    h.buffNight = j.value("buffNight", PlayerBuff());
}
