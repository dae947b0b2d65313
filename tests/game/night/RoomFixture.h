#pragma once
// A headless night with rooms built the way a map builds them: a door tile, bed tiles and free
// tiles, the scene's effect and sticker pools, the item templates, and real survivors who lie down
// in the beds (the user's one and computer-driven ones).
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Game/Night/AssetHolderVc.h"
#include "Game/Night/Player.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomBed.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Night/RoomItemTemplates.h"
#include "Game/Night/RoomTile.h"
#include "Records/TurretAsset.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "Popup/PopupReviveDoor.h"
#include "game/ui/UiTestSupport.h"

namespace roomtest {

// Door levels: 1000, 1200, 1500 HP.
inline constexpr int64_t DOOR_HP[] = {1000, 1200, 1500};

// Hits the door of a room every `interval` seconds of engine time (paused or not), as a monster
// standing at the door would.
class Hammer : public engine::Behaviour {
public:
    engine::Ref<Room> room;
    double damage = 0;
    float interval = 1.f;
    int hits = 0;
    void start() override { startRoutine(swing(engine::Ref<Hammer>(this))); }
    const char* typeName() const override { return "Hammer"; }

private:
    static engine::Routine swing(engine::Ref<Hammer> self) {
        auto beat = engine::seconds(self->interval);
        while (self) {
            co_await beat;
            if (!self || !self->room) co_return;
            ++self->hits;
            self->room->onDoorAttacked(self->damage);
        }
    }
};

// The windows the room asks for (build, upgrade, removal), by class name, in order.
struct WindowLog {
    struct Entry {
        std::string name;
    };
    std::vector<Entry> entries;
    engine::Signal<const CanvasGlobal::PopupRequest&>::Token token = 0;
    WindowLog() {
        token = CanvasGlobal::popupRequested().add(
            [this](const CanvasGlobal::PopupRequest& r) { entries.push_back({std::string(r.className)}); });
    }
    ~WindowLog() { CanvasGlobal::popupRequested().remove(token); }
};

class RoomFixture : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        PopupReviveDoor::registerTemplate();
        RoomItemTemplates::registerAll();
        assets = engine::GameObject::create("Assets")->addComponent<AssetHolderVc>(std::string());
        for (int64_t hp : DOOR_HP) assets->listAssetDoor.push_back(record(hp, 100, 0));
        assets->listAssetBed = {record(10, 0, 0), record(20, 200, 0)};
        assets->listAssetEnergyTower = {record(5, 150, 0), record(10, 300, 20)};
        for (int64_t level = 0; level < 2; ++level) {
            auto turret = std::make_shared<TurretAsset>();
            turret->priceGold = 100 * (level + 1);
            turret->stat.damage = 10 * (level + 1);
            assets->listAssetTurret.push_back(turret);
        }
        for (RoomItemAssetPtr* single :
             {&assets->assetRepairStation, &assets->assetMineCopper, &assets->assetMineSilver, &assets->assetMineGold,
              &assets->assetMineDiamond, &assets->assetCrucifix, &assets->assetSiren, &assets->assetAtm,
              &assets->assetRefrig, &assets->assetMirror, &assets->assetSealingPot, &assets->assetTrap,
              &assets->assetCompass, &assets->assetHolyWater, &assets->assetEBooster, &assets->assetTorch})
            *single = record(1, 50, 0);

        RunEntry::nightPlayMode = PlayMode::Suvival;
        RunEntry::nightMapId = 1;
        RunEntry::nightMainPlayerId = 5;
        RunEntry::nightBotPlayerIds.clear();
        night = engine::GameObject::create("Night")->addComponent<VessimCitadelController>();
        night->placableStickerPooler = pool(RoomItemTemplates::PATH_STICKER_BUILD);
        night->upgradableStickerPooler = pool(RoomItemTemplates::PATH_STICKER_UPGRADE);
        night->fxStunPooler = pool(RoomItemTemplates::PATH_MARKER_SHOCK);
        night->fxVineLockingPooler = pool(RoomItemTemplates::PATH_MARKER_VINE_LOCKING);
        night->fxProtectDoorPooler = pool(RoomItemTemplates::PATH_FX_PROTECT);
        night->fxRefrigPooler = pool(RoomItemTemplates::PATH_FX_REFRIG);
        night->fxMirrorPooler = pool(RoomItemTemplates::PATH_FX_MIRROR);
        night->fxDoorPoisonedPooler = pool(RoomItemTemplates::PATH_FX_POISONED);
        night->fxUpgradePooler = pool(RoomItemTemplates::PATH_FX_UPGRADE);
        night->fxDoorHitPooler = pool(RoomItemTemplates::PATH_FX_DOOR_HIT);
        night->fxPropRepair = pool(RoomItemTemplates::PATH_FX_PROP_REPAIR);
        int clockFrames = 0;
        const auto counting = night->onGameplayFrame().add([&clockFrames] { ++clockFrames; });
        for (int i = 0; i < 40 * 60 && clockFrames == 0; ++i) frames(1);
        night->onGameplayFrame().remove(counting);
        ASSERT_GT(clockFrames, 0) << "the night is underway";
        room = makeRoom(1, 2);
        door = room->door.get();
        ASSERT_NE(door, nullptr);
    }

    static std::shared_ptr<RoomItemAsset> record(int64_t effect, int64_t gold, int32_t energy) {
        auto a = std::make_shared<RoomItemAsset>();
        a->effectValue = effect;
        a->priceGold = gold;
        a->priceEnergy = energy;
        return a;
    }

    static ObjectPoolerInactive* pool(std::string_view path) {
        auto* p = engine::GameObject::create("Pool " + std::string(path))->addComponent<ObjectPoolerInactive>();
        p->initSize = 0;
        p->setPrefab(std::string(path));
        return p;
    }

    // A room as a map authors it, started: its door and beds stand.
    Room* makeRoom(int beds, int freeTiles) {
        engine::GameObject* go = engine::GameObject::create("Room " + std::to_string(++roomCount));
        go->transform()->setPosition({static_cast<float>(roomCount) * 10.f, 0.f, 0.f});
        auto* r = go->addComponent<Room>();
        auto tileAt = [go, r](const std::string& name, float x, float y) {
            engine::GameObject* t = engine::GameObject::create(name, go);
            t->transform()->setLocalPosition({x, y, 0.f});
            auto* tile = t->addComponent<RoomTile>();
            r->listTile.emplace_back(tile);
            return tile;
        };
        r->tileDoor = tileAt("Door", 0.f, 2.f);
        for (int i = 0; i < beds; ++i) r->listTileBed.emplace_back(tileAt("Bed" + std::to_string(i), -1.f + 2.f * i, 0.f));
        for (int i = 0; i < freeTiles; ++i) tileAt("Tile" + std::to_string(i), static_cast<float>(i), -1.f);
        frames(1);
        return r;
    }

    // The tiles of a room that hold no item yet, in map order.
    static std::vector<RoomTile*> freeTiles(const Room* r) {
        std::vector<RoomTile*> tiles;
        for (const auto& t : r->listTile)
            if (t && t->isEmpty()) tiles.push_back(t.get());
        return tiles;
    }

    // A survivor lies down on bed `index` of `r`, as touching the bed would make it; `prepare` sets
    // its buffs and item flags first.
    template <class T = Player>
    T* lieDown(Room* r, size_t index, const std::function<void(Player&)>& prepare = {},
               const std::string& name = "Survivor") {
        auto* p = engine::GameObject::create(name)->addComponent<T>();
        if (prepare) prepare(*p);
        RoomTile* bedTile = r->listTileBed.at(index).get();
        p->room = r;
        p->tileBed = bedTile;
        p->isSleeping = true;
        r->onPlayerReachBed(p, dynamic_cast<RoomBed*>(bedTile->item.get()));
        return p;
    }
    PlayerMain* lieDownUser(Room* r, size_t index = 0) { return lieDown<PlayerMain>(r, index, {}, "User"); }

    // Runs frames until the night clock has advanced by `s` seconds (pauses included in engine time).
    void nightSeconds(float s) {
        const float end = night->elapsedTime() + s;
        for (int i = 0; i < 600 * 60 && night->elapsedTime() < end - 1e-4f; ++i) frames(1);
    }

    VessimCitadelController* night = nullptr;
    AssetHolderVc* assets = nullptr;
    Room* room = nullptr;
    RoomDoor* door = nullptr;
    int roomCount = 0;
};

}  // namespace roomtest
