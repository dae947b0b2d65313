#pragma once
// Engine settings the game applies at start-up, and the quit request of the program.

namespace engine {

class Application {
public:
    // Frames per second the window loop keeps to (FramePacer); 0 or less: as fast as it can.
    // Headless runs in fixed steps ignore it and run as fast as they can.
    static void setTargetFrameRate(int fps);
    static int targetFrameRate();
    // Whether the desktop's screen saver may blank the screen while the window is open.
    static void setScreenNeverSleeps(bool on);
    static bool screenNeverSleeps();
    static bool isHeadless();
    static void requestQuit();
    static bool quitRequested();

    // Back to the defaults (every boot).
    static void reset();
};

}  // namespace engine
