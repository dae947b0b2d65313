#pragma once
// The frames of open and locked entries: the castle page's rampart rows and the magic book's
// enhancement rows wear the same two, so a locked entry looks the same wherever it stands.
#include <string_view>

struct EntryFrame {
    static constexpr std::string_view ACTIVE = "Home/Castle/FrameActive";
    static constexpr std::string_view INACTIVE = "Home/Castle/FrameInactive";
    static constexpr std::string_view of(bool locked) { return locked ? INACTIVE : ACTIVE; }
};
