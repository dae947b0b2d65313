#pragma once
// What the tower-defence run tests share: a headless run with the global canvas, the world of a
// run built on a map record of the tests' own waves, and a few ways to wait on it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Game/TowerDefense/AssetHolderTd.h"
#include "Game/TowerDefense/TdConstants.h"
#include "Game/TowerDefense/TdController.h"
#include "Helper/TdLevelHelper.h"
#include "Game/TowerDefense/TdMap.h"
#include "Game/TowerDefense/TdMonster.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Game/TowerDefense/TdScene.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/PopupReviveDoor.h"
#include "game/ui/UiTestSupport.h"
#include "game/ui/WindowRequests.h"

namespace tdtest {

class IntEvents : public EventListener<int> {
public:
    IntEvents() { EventManager::AddListener<int>(this); }
    ~IntEvents() override { EventManager::RemoveListener<int>(this); }
    void OnEvent(int type) override { heard.push_back(type); }
    std::vector<int> heard;
};

inline TdWave wave(int32_t count, int32_t duration, double hp, double damage, float speed, int32_t id = 1) {
    TdWave w;
    w.monsterId = id;
    w.isBossWave = id >= 102;
    w.count = count;
    w.spawningDuration = duration;
    w.monsterStat = std::make_shared<TdMonsterStat>(TdMonsterStat{hp, damage, speed});
    return w;
}

class TdRunTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        PopupReviveDoor::registerTemplate();
        TdController::gameplayMapId = 1;
    }

    // Map 1's layout with the given waves and a single portal below the door.
    static TdMapAsset mapWith(std::vector<TdWave> waves) {
        TdMapAsset map = ResourceLoader::loadValid<TdMapAsset>(ResourceLoader::pathOf(TdConstants::FOLDER_MAP, 1)).value();
        map.listMonsterPortal = {{0, -8.5f}};
        map.listTdWave = std::move(waves);
        return map;
    }

    TdController* startRun(std::vector<TdWave> waves) {
        controller = TdScene::buildWorld(mapWith(std::move(waves)));
        return controller;
    }

    bool runUntil(const std::function<bool()>& done, float limitSeconds = 120.f) {
        const int limit = static_cast<int>(limitSeconds * 60);
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }

    // Runs until the preparation is over and the run clock has started.
    void runToWaves() { ASSERT_TRUE(runUntil([this] { return controller->elapsedTime() > 0; }, 60)); }
    // Runs until the player has taken the bed.
    void runToBed() { ASSERT_TRUE(runUntil([] { return TdPlayer::main() && TdPlayer::main()->room(); }, 30)); }

    TdRoom* room() const { return controller->room(); }
    TdRoomTile* tile(size_t i) const { return room()->listTile[i].get(); }
    // The open window of a kind on the global canvas, or none.
    template <class W>
    W* openWindow() const {
        engine::Transform* canvas = global->canvasTransform.get();
        for (int i = 0; canvas && i < canvas->childCount(); ++i) {
            engine::GameObject* go = canvas->getChild(i)->gameObject();
            if (auto* w = go->getComponent<W>(); w && go->activeSelf()) return w;
        }
        return nullptr;
    }
    PopupReviveDoor* openOffer() const { return openWindow<PopupReviveDoor>(); }

    TdController* controller = nullptr;
};

}  // namespace tdtest
