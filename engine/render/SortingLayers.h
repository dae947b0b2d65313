#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers, back to front. "Default" always exists; a name never defined is added
// after the others the first time it is used (and reported once).
class SortingLayers {
public:
    static void define(const std::vector<std::string>& backToFront);
    static int indexOf(std::string_view name);
    static const std::vector<std::string>& names();
    // Bumped whenever the list changes, so renderers can keep their index between changes.
    static uint32_t version();
};

}  // namespace engine
