/*
 * Turns the configuration text into a DesktopProfile, starting from the struct's defaults and
 * overwriting a member only once its JSON value has passed its checks. Text that is missing,
 * malformed or not an object gives no profile at all, while a bad member only adds a line to the
 * caller's problem list and parsing goes on. The four timings share one range check; the remote
 * config and attribution are taken whole or not at all.
 */
#include "native/perlix/DesktopProfile.h"

#include <cmath>

namespace vessim::native {
namespace {

using json = nlohmann::ordered_json;

// `out` holds the default on entry and is written only on success, so an absent or refused member
// leaves it alone. For cardSeconds 4000 the problem line reports the default 2.000000.
void readSeconds(const json& obj, const char* name, double& out, std::vector<std::string>& problems) {
    const auto it = obj.find(name);
    if (it == obj.end()) return;
    // is_number comes first because get<double> throws on a text or an object. The limits 0 and
    // 3600 are themselves accepted.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0 || it->get<double>() > 3600) {
        problems.push_back(std::string("ads.") + name + " must be a number of seconds from 0 to 3600; the default " +
                           std::to_string(out) + " is used");
        return;
    }
    out = it->get<double>();
}

}  // namespace

std::optional<DesktopProfile> DesktopProfile::parse(const std::optional<std::string>& text,
                                                    std::vector<std::string>& problems) {
    if (!text) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // turns into no profile.
    const json j = json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    DesktopProfile p;
    if (const auto ads = j.find("ads"); ads != j.end()) {
        if (ads->is_object()) {
            readSeconds(*ads, "availableAfterSeconds", p.availableAfterSeconds, problems);
            readSeconds(*ads, "refillAfterSeconds", p.refillAfterSeconds, problems);
            readSeconds(*ads, "cardSeconds", p.cardSeconds, problems);
            readSeconds(*ads, "headlessCardSeconds", p.headlessCardSeconds, problems);
        } else {
            problems.push_back("ads must be an object; the default timings are used");
        }
    }
    if (const auto url = j.find("moreGamesUrl"); url != j.end()) {
        if (url->is_string()) p.moreGamesUrl = url->get<std::string>();
        else problems.push_back("moreGamesUrl must be a text; the default is used");
    }
    if (const auto rc = j.find("remoteConfig"); rc != j.end()) {
        bool ok = rc->is_array();
        std::vector<std::pair<std::string, std::string>> entries;
        if (ok) {
            // Entries are collected aside, so if the third of three has a number as its value, the
            // first two are dropped as well. Order and repeated keys are kept.
            for (const auto& e : *rc) {
                if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || !e.contains("value") ||
                    !e["value"].is_string()) {
                    ok = false;
                    break;
                }
                entries.emplace_back(e["key"].get<std::string>(), e["value"].get<std::string>());
            }
        }
        if (ok) p.remoteConfig = std::move(entries);
        else problems.push_back("remoteConfig must be an array of {\"key\": text, \"value\": text}; none is sent");
    }
    if (const auto at = j.find("attribution"); at != j.end()) {
        bool ok = at->is_object();
        // One value that is not a text refuses the whole object; an empty object passes.
        if (ok)
            for (const auto& [k, v] : at->items())
                if (!v.is_string()) ok = false;
        if (ok) p.attribution = *at;
        else problems.push_back("attribution must be an object of texts; none is sent");
    }
    return p;
}

}  // namespace vessim::native
