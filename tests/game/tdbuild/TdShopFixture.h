#pragma once
// A tower-defence run with the hero in bed and the room's shop windows as the tiles open them
// (the shared shop taps: game/shop/ShopTestSupport.h): records of the tests' own prices put in the
// building holder, taps reaching the world's markers through the real pointer path.
#include <memory>
#include <string>
#include <vector>

#include "Game/TowerDefense/AssetHolderTd.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Kestrum/UI/ItemNode.h"
#include "Game/TowerDefense/Windows/ILvTdRoomItem.h"
#include "Game/TowerDefense/Windows/ILvTdRoomItemAd.h"
#include "Game/TowerDefense/Windows/ILvTdRoomItemRemove.h"
#include "Game/TowerDefense/Windows/PopupGetRandomTdItem.h"
#include "Game/TowerDefense/Windows/PopupRemoveTdItem.h"
#include "Game/TowerDefense/Windows/PopupTdRoomItem.h"
#include "Game/TowerDefense/Windows/PopupUpgradeTdItem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/render/Camera.h"
#include "game/shop/ShopTestSupport.h"
#include "game/td/TdRunSupport.h"

namespace tdshop {

class TdShopFixture : public shoptest::ShopTaps<tdtest::TdRunTest, ILvTdRoomItemAd> {
protected:
    void SetUp() override {
        ShopTaps::SetUp();
        // The map's drag area lies under every marker of the room: a tap goes to the first
        // collider under the finger that takes a click, the drag area only when nothing else does.
        engine::EventSystem::setWorldRaycaster([](engine::Vector2 screen, engine::Vector3* worldPoint) -> engine::GameObject* {
            const engine::Camera* camera = engine::Camera::main();
            if (!camera) return nullptr;
            const engine::Vector3 world = camera->screenToWorldPoint({screen.x, screen.y, 0});
            if (worldPoint) *worldPoint = world;
            const std::vector<engine::Collider2D*> hits = engine::Physics2D::overlapPointAll({world.x, world.y});
            for (engine::Collider2D* hit : hits)
                if (engine::EventSystem::getEventHandler<engine::PointerClickHandler>(hit->gameObject())) return hit->gameObject();
            return hits.empty() ? nullptr : hits.front()->gameObject();
        });
    }
    void TearDown() override {
        engine::EventSystem::setWorldRaycaster(nullptr);
        ShopTaps::TearDown();
    }

    // The hero in bed, early in a run whose monsters are slow and harmless, holding `gold` and
    // `energy`. The run is held, so that no income tick blurs the sums of a purchase.
    TdPlayer* heroInBed(int64_t gold = 0, int32_t energy = 0) {
        startRun({tdtest::wave(1, 1, 1e6, 1, 0.05f)});
        runToBed();
        TdPlayer* hero = TdPlayer::main();
        if (!hero) return nullptr;
        controller->pauseGame();
        hero->updateGoldEnergy(gold, energy);
        hero->onResourceUpdated();
        return hero;
    }

    static TdBuildingAssets& buildings() { return AssetHolderTd::instance()->assets; }
    // A record of one price, named and drawn like the authored one of `like`.
    static TdRoomItemAssetPtr priced(const TdRoomItemAssetPtr& like, int64_t gold, int32_t energy) {
        auto copy = like ? like->clone() : std::make_shared<TdRoomItemAsset>();
        copy->priceGold = gold;
        copy->priceEnergy = energy;
        copy->preconditionType = TdRoomItemType::None;
        return copy;
    }

    // The first empty tiles of the room, in list order.
    std::vector<TdRoomTile*> emptyTiles() const {
        std::vector<TdRoomTile*> out;
        for (const engine::Ref<TdRoomTile>& t : room()->listTile)
            if (t && t->isEmpty()) out.push_back(t.get());
        return out;
    }

    // A finger on a marker of the world, through the main camera.
    void tapWorld(const engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        tap(engine::Canvas::worldToScreenPoint(engine::Camera::main(), go->transform()->position()));
    }

    // Lets a window open (its offers are built when it starts) or finish closing.
    void settle() { seconds(0.5f); }
};

}  // namespace tdshop
