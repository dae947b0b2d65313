/*
 * Keeps the back-to-front list of layer names, where a name's position is its index, and a version
 * number that tells holders of an index when to look it up again.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string>& layerNames() {
    static std::vector<std::string> v{"Default"};
    return v;
}

uint32_t g_layerVersion = 1;

}  // namespace

void SortingLayers::define(const std::vector<std::string>& backToFront) {
    auto& v = layerNames();
    v = backToFront;
    // Left out of the new list, "Default" goes to the very back; otherwise it stays where it was
    // listed.
    if (std::find(v.begin(), v.end(), "Default") == v.end()) v.insert(v.begin(), "Default");
    ++g_layerVersion;
}

uint32_t SortingLayers::version() { return g_layerVersion; }

int SortingLayers::indexOf(std::string_view name) {
    auto& v = layerNames();
    if (name.empty()) name = "Default";
    auto it = std::find(v.begin(), v.end(), name);
    if (it != v.end()) return static_cast<int>(it - v.begin());
    Log::warning("sorting layer '" + std::string(name) + "' was never defined: drawn above the others");
    // Added at the end, so indices already handed out stay right.
    v.emplace_back(name);
    ++g_layerVersion;
    return static_cast<int>(v.size()) - 1;
}

const std::vector<std::string>& SortingLayers::names() { return layerNames(); }

}  // namespace engine
