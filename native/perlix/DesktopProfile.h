#pragma once
// The desktop profile: the configuration text the game starts the SDK with, read by the stand-in.
// Every member is optional; a member of the wrong kind or out of range is reported and its default
// used. The text may hold keys: nothing of it is ever logged.
//
//   {
//     "appId": "vessim-desktop",
//     "ads": { "availableAfterSeconds": 1, "refillAfterSeconds": 1,
//              "cardSeconds": 2, "headlessCardSeconds": 0 },
//     "moreGamesUrl": "https://...",
//     "remoteConfig": [ { "key": "...", "value": "..." } ],
//     "attribution": { "attrid": "...", "network": "...", ... }
//   }
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace vessim::native {

struct DesktopProfile {
    double availableAfterSeconds = 1.0;
    double refillAfterSeconds = 1.0;
    double cardSeconds = 2.0;          // in a window
    double headlessCardSeconds = 0.0;  // headless runs and tests
    std::string moreGamesUrl = "https://example.com/vessim/more-games";
    std::vector<std::pair<std::string, std::string>> remoteConfig;
    std::optional<nlohmann::ordered_json> attribution;  // an object of texts

    // None when the text is not a JSON object; `problems` gets one line per member that was refused
    // (naming the member, never its value).
    static std::optional<DesktopProfile> parse(const std::optional<std::string>& text, std::vector<std::string>& problems);
};

}  // namespace vessim::native
