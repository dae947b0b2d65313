#pragma once
// The home screen's main panel as the currency counters and the home tutorial reach it (the panel
// belongs to the home screen, above this layer): the panel installs its page switch when it is
// enabled and removes it when disabled. With no panel a request does nothing.
#include <cstdint>
#include <functional>

class MainPanelLink {
public:
    static constexpr int32_t PAGE_SHOP_INDEX = 0;
    static constexpr int32_t PAGE_HERO_INDEX = 1;
    static constexpr int32_t PAGE_WORLD_INDEX = 2;
    static constexpr int32_t PAGE_CASTLE_INDEX = 3;
    static constexpr int32_t PAGE_CHALLENGE_INDEX = 4;

    static void setGoToPage(std::function<void(int32_t)> goToPage);
    // False when no main panel is there to switch.
    static bool goToPage(int32_t page);
};
