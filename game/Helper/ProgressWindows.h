#pragma once
// Where the progress stores and home-screen buttons open their windows (the buy-stamina window, the
// season pass, the achievement list). The global canvas installs the opener of each window it
// builds; until then an open request is logged and dropped, and tests install recorders.
#include <functional>

enum class ProgressWindow { BuyStamina, SurvivalPass, Achievement };

class ProgressWindows {
public:
    static void setOpener(ProgressWindow window, std::function<void()> opener);
    // Opens the window; false (and a log line) when nothing can open it yet.
    static bool open(ProgressWindow window);
};
