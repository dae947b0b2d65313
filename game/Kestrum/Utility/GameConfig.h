#pragma once
// Game-wide fixed values: the object tags compared on contact, the culture every stored date-time
// text is written and read in, the shared one-second wait of timer routines, and two text colours.
#include <optional>
#include <string>
#include <string_view>

#include "Kestrum/Utility/UtilityConstants.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class TransitionOption;

class GameConfig {
public:
    static constexpr const char* TAG_WALL = "Wall";
    static constexpr const char* TAG_ENEMY = "Enemy";
    static constexpr const char* TAG_ROOM = "Room";
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_DOOR = "Door";
    static constexpr const char* TAG_TURRET = "Turret";
    static constexpr const char* TAG_RECOVER_SPOT = "RecoverSpot";
    static constexpr const char* TAG_REFRIG = "Refrig";

    // The one culture of the formatter and of stored dates.
    static constexpr std::string_view CULTURE_NAME = UtilityConstants::CULTURE_NAME;

    static constexpr engine::Color COLOR_TEXT_DIM = engine::Color::rgb(120, 120, 120);
    static constexpr engine::Color COLOR_TEXT_LIGHT = engine::Color::rgb(210, 210, 210);

    // One wait of 1 s of scaled time, shared by the per-second countdowns.
    static const engine::WaitForSeconds& waitOneSecond();

    // The flight of reward icons into the currency counters: 15 icons at once, bursting out and
    // converging on the counter in 1 s with the collect sound, gone 0.15 s after they land. Built on
    // first use, with the sound manager of that moment.
    static const TransitionOption& resourceTransitionOption();

    // Date-time texts in the culture's one format ("2026-01-31 23:59:59"), to the second.
    static std::string formatDateTime(const engine::LocalDateTime& local);
    static std::string formatDateTime(engine::Clock::TimePoint instant);
    // None, with a log line naming the text, when it is not a valid date-time of that format.
    static std::optional<engine::LocalDateTime> parseLocalDateTime(std::string_view text);
    static std::optional<engine::Clock::TimePoint> parseDateTime(std::string_view text);
};
