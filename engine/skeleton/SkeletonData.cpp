/*
 * Turns a JSON description into a SkeletonData record and hands out one shared, read-only copy per
 * name. load looks in a process-wide cache first; on a miss it reads the resource, lets fromJson
 * check it field by field, and stores the outcome, including the empty record that a failure
 * leaves. A field of the wrong kind throws and abandons the whole record, while a number out of
 * range is replaced. Emptying the cache at shutdown does not harm records still held elsewhere, as
 * their shared pointers keep them alive.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

using json = nlohmann::json;

// The transparent std::less<> lets load search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> c;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::onEveryShutdown([] { cache().clear(); });  // a new boot may have another asset root
    }
    return c;
}

[[noreturn]] void fail(std::string_view file, const std::string& field, const std::string& what) {
    throw ResourceError("skeletons/" + std::string(file) + ".json: field '" + field + "' " + what);
}

float number(const json& j, std::string_view file, const std::string& field) {
    if (!j.is_number()) fail(file, field, "must be a number");
    return j.get<float>();
}

std::string text(const json& j, std::string_view file, const std::string& field) {
    if (!j.is_string()) fail(file, field, "must be a text");
    return j.get<std::string>();
}

}  // namespace

const SkeletonAnimationData* SkeletonData::findAnimation(std::string_view animation) const {
    for (const auto& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

bool SkeletonData::hasSkin(std::string_view skin) const {
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

SkeletonData SkeletonData::fromJson(const json& j, std::string_view name) {
    SkeletonData d;
    d.name = std::string(name);
    if (!j.is_object()) fail(name, "(root)", "must be an object");
    if (auto it = j.find("skins"); it != j.end()) {
        if (!it->is_array()) fail(name, "skins", "must be a list");
        for (size_t i = 0; i < it->size(); ++i) d.skins.push_back(text((*it)[i], name, "skins[" + std::to_string(i) + "]"));
    }
    if (auto it = j.find("height"); it != j.end()) {
        const float h = number(*it, name, "height");
        // The canvas view divides by this height, so zero must not get through.
        if (std::isfinite(h) && h > 0) d.height = h;
        else Log::error("skeletons/" + d.name + ".json: height must be a positive number, using 1.6");
    }
    if (auto it = j.find("color"); it != j.end()) d.color = text(*it, name, "color");
    const auto anims = j.find("animations");
    if (anims == j.end() || !anims->is_array()) fail(name, "animations", "must be a list");
    for (size_t i = 0; i < anims->size(); ++i) {
        const json& a = (*anims)[i];
        const std::string at = "animations[" + std::to_string(i) + "]";
        if (!a.is_object()) fail(name, at, "must be an object");
        SkeletonAnimationData anim;
        // A missing name becomes a null json here, which text rejects, so an absent field and one
        // of the wrong kind end in the same error. Durations and event fields work the same way.
        anim.name = text(a.value("name", json()), name, at + ".name");
        anim.duration = number(a.value("duration", json()), name, at + ".duration");
        if (!std::isfinite(anim.duration) || anim.duration < 0) {
            Log::error("skeletons/" + d.name + ".json: " + at + ".duration must be 0 or more, using 0");
            anim.duration = 0;
        }
        if (auto pt = a.find("playTimes"); pt != a.end()) {
            if (!pt->is_number_integer()) fail(name, at + ".playTimes", "must be a whole number");
            // The clamp runs in 64 bits, so narrowing to int32_t afterwards cannot change the
            // value. A count of -3 ends as 0, which means looping for ever.
            anim.playTimes = static_cast<int32_t>(std::clamp<int64_t>(pt->get<int64_t>(), 0, 1'000'000));
        }
        if (auto ev = a.find("events"); ev != a.end()) {
            if (!ev->is_array()) fail(name, at + ".events", "must be a list");
            for (size_t k = 0; k < ev->size(); ++k) {
                const std::string et = at + ".events[" + std::to_string(k) + "]";
                if (!(*ev)[k].is_object()) fail(name, et, "must be an object");
                SkeletonEventData e;
                e.name = text((*ev)[k].value("name", json()), name, et + ".name");
                e.time = number((*ev)[k].value("time", json()), name, et + ".time");
                // This relies on the duration having been mended above. With a duration of 0.6, a
                // time of 0.9 becomes 0.6. Non-finite times are handled apart because clamp would
                // pass a NaN through.
                if (!std::isfinite(e.time) || e.time < 0 || e.time > anim.duration) {
                    const float t = std::isfinite(e.time) ? std::clamp(e.time, 0.f, anim.duration) : 0.f;
                    Log::error("skeletons/" + d.name + ".json: " + et + ".time lies outside the animation, using " +
                               std::to_string(t));
                    e.time = t;
                }
                anim.events.push_back(std::move(e));
            }
            // The sort is stable, so events at the same time keep the order in which the file
            // lists them.
            std::stable_sort(anim.events.begin(), anim.events.end(),
                             [](const SkeletonEventData& x, const SkeletonEventData& y) { return x.time < y.time; });
        }
        // The check comes after the whole entry was parsed, so a duplicate with a malformed field
        // still throws instead of being skipped.
        if (d.findAnimation(anim.name)) {
            Log::error("skeletons/" + d.name + ".json: animation '" + anim.name + "' is listed twice, the first is used");
            continue;
        }
        d.animations.push_back(std::move(anim));
    }
    return d;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view name) {
    auto& c = cache();
    if (auto it = c.find(name); it != c.end()) return it->second;
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(name);
    try {
        auto j = Resources::loadJson("skeletons/" + std::string(name));
        // fromJson builds a separate record that is assigned only when complete. If it throws half
        // way, data keeps just the name set above and no partial list of animations.
        if (j) *data = fromJson(*j, name);
        else Log::error("skeleton '" + std::string(name) + "' not found (skeletons/" + std::string(name) + ".json)");
    } catch (const std::exception& e) {
        Log::error(e.what());
    }
    std::shared_ptr<const SkeletonData> shared = std::move(data);
    // Failures are stored too, so a missing file is looked for and logged once, not at each load,
    // until the cache is cleared.
    c.emplace(std::string(name), shared);
    return shared;
}

}  // namespace engine
