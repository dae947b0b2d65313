#pragma once
// Tests that play automated runs from a returning player's data: the first start and the first home
// visit are played once by the home driver and saved aside, and each run starts again from that copy
// on a fresh engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Autoplay/Autoplay.h"
#include "App/GameContent.h"
#include "native/perlix/PerlixStandIn.h"
#include "support/Headless.h"

namespace vessim::test {

class ReturningPlayerTest : public HeadlessTest {
protected:
    // The program's boot: the native side's stand-in answers the bridge, the content registers.
    static void bootGame() {
        vessim::native::PerlixStandIn::install();
        vessim::registerGameContent();
    }

    // Plays the first start (the story, night 1) and the first home visit, and keeps the saved data
    // aside under the data directory's name + `suffix`.
    void returningPlayer(const std::string& suffix) {
        bootGame();
        auto home = vessim::makeAutoplay("home");
        ASSERT_NE(home, nullptr);
        vessim::AutoplayOptions options;
        options.mode = "home";  // no time cap: the first start is played whole, night 1 included
        ASSERT_TRUE(home->start(options));
        for (int i = 0; i < 60 * 60 * 10 && !home->finished(); ++i) frames(1);
        ASSERT_TRUE(home->finished()) << "the first start did not end in ten game minutes";
        // A run from this data is only a returning player's when the first start reached home.
        ASSERT_EQ(home->status(), 0) << home->resultLine();
        home.reset();
        h.quitAndRestart();
        saved_ = h.dataDir().parent_path() / (h.dataDir().filename().string() + suffix);
        std::filesystem::remove_all(saved_);
        std::filesystem::copy(h.dataDir(), saved_, std::filesystem::copy_options::recursive);
    }

    // The first start, then a second home visit that answers the nickname and the tutorial picker:
    // the profile a player has on reaching the lobby, kept aside as returningPlayer() keeps its own.
    void lobbyPlayer(const std::string& suffix) {
        returningPlayer(suffix);
        restoreSaved();
        bootGame();
        auto home = vessim::makeAutoplay("home");
        ASSERT_NE(home, nullptr);
        vessim::AutoplayOptions options;
        options.mode = "home";
        options.seconds = 90.f;
        ASSERT_TRUE(home->start(options));
        for (int i = 0; i < 60 * 90 && !home->finished(); ++i) frames(1);
        home.reset();
        h.quitAndRestart();
        std::filesystem::remove_all(saved_);
        std::filesystem::copy(h.dataDir(), saved_, std::filesystem::copy_options::recursive);
    }

    // Back to the saved data, on a fresh engine.
    void restoreSaved() {
        engine::Engine::shutdown();
        for (const auto& entry : std::filesystem::directory_iterator(h.dataDir())) std::filesystem::remove_all(entry.path());
        std::filesystem::copy(saved_, h.dataDir(), std::filesystem::copy_options::recursive);
        h.boot();
    }

    void TearDown() override {
        if (!saved_.empty()) std::filesystem::remove_all(saved_);
    }

    std::filesystem::path saved_;
};

}  // namespace vessim::test
