// The night player's answers when two windows stand over each other: the door revive offer opens
// over the endless night's buff window and pauses the night. It takes every tap, so the player
// answers it first and the buff window after, and the night plays on. (Answered the other way
// round, the tap meant for a buff card lands on the revive offer and the night stays paused.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Autoplay/Autoplay.h"
#include "Autoplay/AutoplayOptions.h"
#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/DiamondHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Game/Night/Windows/PopupEndlessBuff.h"
#include "Popup/PopupReviveDoor.h"
#include "support/ReturningPlayer.h"

namespace {

// The window of class T open on the global canvas, if any.
template <class T>
T* open() {
    engine::Transform* canvas = CanvasGlobal::instanceTransform();
    if (!canvas) return nullptr;
    for (engine::Transform* child : canvas->children())
        if (child->gameObject()->activeInHierarchy())
            if (T* w = child->gameObject()->getComponent<T>()) return w;
    return nullptr;
}

std::vector<std::string> lines(const std::filesystem::path& file) {
    std::vector<std::string> all;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) all.push_back(line);
    return all;
}

// The place of the last trace line of the event `name`; -1 for none.
long lastIndexOf(const std::vector<std::string>& trace, const std::string& name) {
    for (size_t i = trace.size(); i-- > 0;)
        if (nlohmann::json::parse(trace[i]).value("event", "") == name) return static_cast<long>(i);
    return -1;
}

class NightWindowAnswersTest : public vessim::test::ReturningPlayerTest {};

TEST_F(NightWindowAnswersTest, ARevivePausingTheNightOverTheBuffWindowIsAnsweredFirstAndTheNightPlaysOn) {
    returningPlayer("-windows");
    restoreSaved();
    bootGame();
    auto driver = vessim::makeAutoplay("endless");
    ASSERT_NE(driver, nullptr);
    const std::filesystem::path trace = saved_.string() + "-trace";
    vessim::AutoplayOptions options;
    options.mode = "endless";
    options.seed = 1;
    options.trace = trace.string();
    ASSERT_TRUE(driver->start(options));

    // To the first buff offer, played by the driver.
    int i = 0;
    for (; i < 60 * 60 * 5 && !open<PopupEndlessBuff>() && !driver->finished(); ++i) frames(1);
    ASSERT_NE(open<PopupEndlessBuff>(), nullptr) << "no buff offer in five minutes: " << driver->resultLine();
    VessimCitadelController* night = VessimCitadelController::instance();
    ASSERT_NE(night, nullptr);
    // While it is up, the user's door falls: the revive offer pauses the night over it. The player
    // has its price, so the revive is taken and the night can go on.
    DiamondHelper::setValue(PopupReviveDoor::DIAMOND_PRICE, false);
    Player* user = Player::main();
    ASSERT_TRUE(user && user->room && user->room->door) << "the user lies in a room";
    RoomDoor* door = user->room->door.get();
    door->takeDamage(door->hp() + 1.0);
    frames(1);
    ASSERT_NE(open<PopupReviveDoor>(), nullptr);
    ASSERT_NE(open<PopupEndlessBuff>(), nullptr) << "both windows stand";
    ASSERT_TRUE(night->isPausing());
    const float pausedAt = night->elapsedTime();

    // Both answered within a few seconds of reading, and the night clock runs again.
    bool reviveGoneFirst = false;
    for (int k = 0; k < 60 * 10 && (open<PopupReviveDoor>() || open<PopupEndlessBuff>()); ++k) {
        frames(1);
        if (!open<PopupReviveDoor>() && open<PopupEndlessBuff>()) reviveGoneFirst = true;
    }
    EXPECT_EQ(open<PopupReviveDoor>(), nullptr) << "the revive offer is still open";
    EXPECT_EQ(open<PopupEndlessBuff>(), nullptr) << "the buff window is still open";
    EXPECT_TRUE(reviveGoneFirst) << "the revive offer on top is answered before the window under it";
    seconds(2.f);
    EXPECT_FALSE(night->isPausing());
    EXPECT_GT(night->elapsedTime(), pausedAt + 1.f) << "the night plays on";

    const std::vector<std::string> events = lines(trace);
    const long revive = lastIndexOf(events, "reviveOffer"), pick = lastIndexOf(events, "buffPick");
    ASSERT_GE(revive, 0);
    EXPECT_TRUE(nlohmann::json::parse(events[static_cast<size_t>(revive)]).value("accepted", false));
    EXPECT_GT(pick, revive) << "the buff is picked after the revive is answered";
    driver.reset();
    std::filesystem::remove(trace);
}

}  // namespace
