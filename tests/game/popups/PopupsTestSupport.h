#pragma once
// What the home-screen window tests share: the game booted as the first scene boots it (the
// stores through the start-up root, the global and the scene canvas, the windows' templates), a
// settable clock on a fixed day, a small database (pass tiers and achievements), the toast
// recorder, and taps on a window's buttons through their bound actions.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Helper/AchievementAsset.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/SurvivalPassAsset.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/CanvasLocal.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiTemplates.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/InitScript.h"
#include "Popup/MetaPopupTemplates.h"
#include "Popup/PopupListPackageReward.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "game/helper/HelperTestSupport.h"
#include "game/progress2/Progress2TestSupport.h"
#include "support/Headless.h"

namespace popuptest {

// 10 March 2026 (a Tuesday); the fixture runs in UTC.
inline void at(int hour, int minute = 0, int second = 0, int day = 10) {
    engine::Clock::setLocal(2026, 3, day, hour, minute, second);
}
inline void laterSeconds(int64_t s) { engine::Clock::advance(std::chrono::seconds(s)); }

inline PackageItem item(PackageRewardType type, int32_t amount, int32_t itemId = 0) { return PackageItem(type, amount, itemId); }

// Tier i: 100 gold free, 10 diamonds VIP, one hood blueprint premium.
inline SurvivalPassAsset tier() {
    return {item(PackageRewardType::Gold, 100), item(PackageRewardType::Diamond, 10),
            item(PackageRewardType::BlueprintHood, 1)};
}

inline AchievementAsset achievement(AchievementId id, int32_t goal, std::string description, PackageItem reward) {
    AchievementAsset a;
    a.achievementId = id;
    a.title = "Goal " + enumName(id);
    a.description = std::move(description);
    a.icon = "Popup/Achievement/Icon";
    a.completeValue = goal;
    a.reward = reward;
    return a;
}

inline std::shared_ptr<PersistenceAsset> smallDatabase(int tiers) {
    auto db = std::make_shared<PersistenceAsset>();
    for (int i = 0; i < tiers; ++i) db->listSurvivalPass.push_back(tier());
    return db;
}

using p2::EventCounter;

class PopupsTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        at(12);
        database = smallDatabase(10);
        h.onBoot = [this] { PersistenceAsset::setInstance(database); };
        PersistenceAsset::setInstance(database);
        UiTemplates::registerAll();
        MetaPopupTemplates::registerAll();
        bootGame();
    }

    void bootGame() {
        global = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL))->getComponent<CanvasGlobal>();
        local = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_LOCAL))->getComponent<CanvasLocal>();
        engine::GameObject::create("InitScript")->addComponent<InitScript>();
        frames(2);
        toasts = std::make_unique<ToastRecorder>();
    }
    void restartGame() {
        toasts.reset();
        h.restart();
        bootGame();
    }

    // The live window of class W under the global canvas (the newest), or none.
    template <class W>
    W* window() const {
        const auto all = global->canvasTransform->gameObject()->getComponentsInChildren<W>();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (!(*it)->gameObject()->isDestroying()) return *it;
        return nullptr;
    }
    PopupListPackageReward* rewardWindow() const { return window<PopupListPackageReward>(); }
    // Closes every reward window, so that the next grant opens one afresh.
    void closeRewards() {
        while (PopupListPackageReward* w = rewardWindow()) {
            w->Close();
            seconds(0.5f);
        }
    }

    // Taps the active button at `path` (a name or "a/b" path) under `root` through its click
    // binding; false when there is none or it does not take taps.
    static engine::Transform* locate(engine::Component* root, std::string_view path) {
        if (!root) return nullptr;
        return path.empty() ? root->transform() : root->transform()->find(path);
    }
    static bool tap(engine::Component* root, std::string_view path) {
        engine::Transform* t = locate(root, path);
        auto* button = t ? t->gameObject()->getComponent<engine::Button>() : nullptr;
        if (!button || !button->gameObject()->activeInHierarchy() || !button->isInteractable()) return false;
        button->onClick().emit();
        return true;
    }
    static bool shown(engine::Component* root, std::string_view path) {
        engine::Transform* t = locate(root, path);
        return t && t->gameObject()->activeInHierarchy();
    }
    static std::string textAt(engine::Component* root, std::string_view path) {
        engine::Transform* t = locate(root, path);
        auto* text = t ? t->gameObject()->getComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
    bool toasted() const { return toasts && !toasts->toasts.empty(); }

    std::shared_ptr<PersistenceAsset> database;
    CanvasGlobal* global = nullptr;
    CanvasLocal* local = nullptr;
    std::unique_ptr<ToastRecorder> toasts;
};

}  // namespace popuptest
