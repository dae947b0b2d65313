#pragma once
// The headless test fixture: boots the engine with no window, a temporary data directory, a fixed
// step of 1/60 s and a seeded generator; runs frames or seconds; raises the application callbacks;
// restarts on the same data directory keeping only what was saved (as a crash would). It keeps a
// copy of every file of saved progress written, and fails the test that made the engine report a
// programming error (a store used before its start-up step).
//
//   class MyTest : public vessim::test::HeadlessTest {};
//   TEST_F(MyTest, Something) { auto* go = engine::GameObject::create("x"); frames(3); ... }
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace vessim::test {

class Headless {
public:
    explicit Headless(uint64_t seed = 1234);
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    void boot();
    void frames(int n) { engine::Engine::runFrames(n); }
    void seconds(float s) { engine::Engine::runSeconds(s); }
    // Shutdown without saving, then boot again on the same data directory.
    void restart();
    // Normal exit (quit callbacks and final save), then boot again.
    void quitAndRestart();
    // Shutdown without saving, put `prefsText` in place of the saved file (one of writes()), then boot
    // again: the state a kill right after that write leaves.
    void restartFrom(const std::string& prefsText);
    void pause(bool paused) { engine::Engine::raiseApplicationPause(paused); }
    void focus(bool focused) { engine::Engine::raiseApplicationFocus(focused); }
    void quit() { engine::Engine::raiseApplicationQuit(); }

    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Lines the engine logged during the test (all levels).
    const std::vector<std::string>& logLines() const { return *log_; }
    bool logged(const std::string& part) const;
    int exceptions() const { return engine::Log::exceptionCount(); }
    // The text of every file of saved progress written since the fixture began, in order.
    const std::vector<std::string>& writes() const { return *writes_; }
    // Code run after every boot, before the first frame (a test's scene set-up, the game's registration).
    std::function<void()> onBoot;

private:
    std::filesystem::path dataDir_;
    uint64_t seed_;
    std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> writes_ = std::make_shared<std::vector<std::string>>();
};

// A GoogleTest fixture around Headless.
class HeadlessTest : public ::testing::Test {
protected:
    Headless h;
    void frames(int n) { h.frames(n); }
    void seconds(float s) { h.seconds(s); }
};

}  // namespace vessim::test
