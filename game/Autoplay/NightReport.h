#pragma once
// What the survival and endless night player keeps of a run beyond what every night player keeps:
// the stage and AI level played, how it ended, what it counted, and for the endless night its cap,
// entry, waves and buffs.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Autoplay/NightRunReport.h"

namespace vessim {

struct NightReport : NightRunReport {
    int32_t stage = 1;
    int32_t aiLevel = 1;
    bool home = false;  // the survival night: the home scene came up after the result's confirm
    std::string reason;
    int32_t monstersKilled = 0, monstersSpawned = 0, survivorsDead = 0, reachedStage = 0;
    int32_t purchases = 0, airdrops = 0, revives = 0;
    int32_t tutorialTaps = 0;  // the captions of the first night's overlay tapped away
    nlohmann::json rewards = nlohmann::json::array();
    // The endless night: its cap in seconds of game time, how it was entered, its waves and buffs.
    bool endless = false;
    std::optional<float> capSeconds;
    bool capped = false;
    std::string entry;
    int32_t waves = 0;
    int32_t generatedWaves = 0;
    nlohmann::json buffs = nlohmann::json::array();

    // The survival night's run is over well: one result window, confirmed, and home reached.
    bool endedWell() const { return done && broken.empty() && resultWindows == 1 && home; }
};

}  // namespace vessim
