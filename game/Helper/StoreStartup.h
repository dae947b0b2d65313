#pragma once
// Which stores the start-up has loaded. The start-up loads the stores one step at a time in a fixed
// order; a step that uses a store whose own step has not run yet reads or overwrites what that store
// has not loaded, so every store checks here before it is used. Outside the start-up (a test that
// calls a store directly, a scene entered without the loading scene) there is no order to break.
#include <string_view>

class StoreStartup {
public:
    static void begin();
    static void markLoaded(std::string_view step);
    static void end();
    static bool running();
    // Reports a programming error (logged once; the test fixture fails the test) when the start-up is
    // running and `store`'s step has not run yet.
    static void require(std::string_view store);
};
