#pragma once
// Whether a run's controller exists, for the feature components of the home screen and the run's
// airdrop crate, which are built apart from the modes. The mode controllers install the check;
// until one is installed no run is taken to be running.
#include <functional>

class MetaServices {
public:
    // True while a night controller or a tower-defence controller exists.
    static void setRunControllerCheck(std::function<bool()> check);
    static bool isRunControllerAlive();

    // Forgets the installed check.
    static void clear();
};
