// The authored window settings (ui/popups.json): read once, not on every window placed, and a bad
// file reported once with its reason while the windows keep their template defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "Kestrum/UI/Dialog.h"
#include "UiTestSupport.h"

using namespace uitest;

namespace {

class WindowSettingsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        original = engine::Resources::assetRoot();
    }
    void TearDown() override {
        engine::Resources::setAssetRoot(original);
        std::error_code ec;
        for (const auto& dir : made) std::filesystem::remove_all(dir, ec);
        UiTest::TearDown();
    }
    // A copy of the game's assets whose window settings file holds `settings`.
    std::filesystem::path assetsWith(const std::string& name, const std::string& settings) {
        const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("window_settings_" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::copy(original, dir, std::filesystem::copy_options::recursive);
        made.push_back(dir);
        writeSettings(dir, settings);
        return dir;
    }
    static void writeSettings(const std::filesystem::path& dir, const std::string& settings) {
        std::ofstream(dir / "ui" / "popups.json", std::ios::trunc) << settings;
    }
    // Shows the one-button dialog, reads whether it closes on a tap outside, and lets it go.
    bool showAndReadTapOut() {
        global->showDialogOneButton("Notice", "Text", "OK");
        const engine::GameObject* go = engine::GameObject::find(UiConstants::ID_DIALOG_ONE_BUTTON);
        const bool tapOut = go && go->getComponent<Dialog>()->hideOnTouchOut;
        backKey();
        seconds(0.5f);
        return tapOut;
    }
    long linesWith(const std::string& part) const {
        const auto& lines = h.logLines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    std::filesystem::path original;
    std::vector<std::filesystem::path> made;
};

TEST_F(WindowSettingsTest, TheFileIsReadOnceAndABadOneIsReportedOnce) {
    const std::filesystem::path dir = assetsWith("good", R"({ "DialogOneButton": { "hideOnTouchOut": true } })");
    engine::Resources::setAssetRoot(dir);
    EXPECT_TRUE(showAndReadTapOut());
    writeSettings(dir, R"({ "DialogOneButton": { "hideOnTouchOut": false } })");
    EXPECT_TRUE(showAndReadTapOut()) << "the settings were read at the first window, not again";

    engine::Resources::setAssetRoot(assetsWith("bad", "{ \"DialogOneButton\": "));
    EXPECT_FALSE(showAndReadTapOut()) << "the template default";
    EXPECT_FALSE(showAndReadTapOut());
    EXPECT_EQ(linesWith("popups.json"), 1) << "one clear report for the bad file";
    EXPECT_TRUE(h.logged(std::string(UiConstants::LOG_BAD_POPUP_SETTINGS)));
    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
