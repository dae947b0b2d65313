#pragma once
// The one question every way of spending asks while the game database is damaged. Prices, rewards
// and the things bought all come from that database, so while it does not read nothing is spent:
// no stamina, ticket, currency or piece leaves a balance, and no mode is entered. The spend
// primitives of the stores (tryToConsume) and the ad helper ask it; a path that takes from a
// balance by itself asks it before it takes anything.
#include <string_view>

// The player's message for that.
inline constexpr std::string_view GAME_DATA_DAMAGED_MESSAGE =
    "The game's data is damaged: no mode can be played. Please reinstall the game. Your progress is kept.";
// True, with that message as a toast and a notice naming `what`, when the game database is damaged.
bool refusedForDamagedData(std::string_view what);
