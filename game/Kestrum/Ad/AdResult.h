#pragma once
// The enumerations shared by the ad layer, and the optional argument of a show that makes it finish
// with a chosen result instead of asking a network. AdFormat travels with the ad events
// (Kestrum/Utility/GameEvent.h).
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/Utility/GameEvent.h"

// What an adapter reports about one format.
enum class AdResult : int32_t {
    LoadFailed = 0,     // the message is the network's error text
    LoadSucceeded = 1,  // an ad is loaded
    ShowFailed = 2,     // a show failed, or an app-open show timed out
    ShowSucceeded = 3,  // the ad is on screen (banner impression, app-open shown)
    Closed = 4,
    Rewarded = 5,       // the rewarded ad paid out
};

// The ad networks a priority digit may name. Only Zorp has an adapter.
enum class AdProvider : int32_t { None = 0, Amb = 1, Unt = 2, Rsn = 3, Mx = 4, Zorp = 5, Wb = 6 };

// A show that requests no ad: the manager feeds `result` to the format's result handler at once.
struct AdShowingExtension {
    AdResult result = AdResult::Closed;
};

template <>
struct EnumNames<AdResult> {
    static constexpr std::array<std::pair<AdResult, std::string_view>, 6> table{{
        {AdResult::LoadFailed, "LoadFailed"},
        {AdResult::LoadSucceeded, "LoadSucceeded"},
        {AdResult::ShowFailed, "ShowFailed"},
        {AdResult::ShowSucceeded, "ShowSucceeded"},
        {AdResult::Closed, "Closed"},
        {AdResult::Rewarded, "Rewarded"},
    }};
};

template <>
struct EnumNames<AdProvider> {
    static constexpr std::array<std::pair<AdProvider, std::string_view>, 7> table{{
        {AdProvider::None, "None"},
        {AdProvider::Amb, "Amb"},
        {AdProvider::Unt, "Unt"},
        {AdProvider::Rsn, "Rsn"},
        {AdProvider::Mx, "Mx"},
        {AdProvider::Zorp, "Zorp"},
        {AdProvider::Wb, "Wb"},
    }};
};
