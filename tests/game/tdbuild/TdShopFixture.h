#pragma once
// A tower-defence run with the hero in bed and the room's shop windows as the tiles open them:
// the sound manager heard through the recording backend, records of the tests' own prices put in
// the building holder, taps reaching the world's markers and the windows' buttons through the
// real pointer path.
#include <memory>
#include <string>
#include <vector>

#include "Game/TowerDefense/AssetHolderTd.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GameSetting.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/ILvTdRoomItem.h"
#include "Popup/ILvTdRoomItemAd.h"
#include "Popup/ILvTdRoomItemRemove.h"
#include "Popup/PopupGetRandomTdItem.h"
#include "Popup/PopupRemoveTdItem.h"
#include "Popup/PopupTdRoomItem.h"
#include "Popup/PopupUpgradeTdItem.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/td/TdRunSupport.h"

namespace tdshop {

class TdShopFixture : public tdtest::TdRunTest {
protected:
    void SetUp() override {
        TdRunTest::SetUp();
        GameSetting::init();
        SoundManager::build();
        engine::Audio::useRecordingBackend();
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
        TdRunTest::TearDown();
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

    // The live window of class W under the global canvas (the newest), or none.
    template <class W>
    W* window() const {
        const auto all = global->canvasTransform->gameObject()->getComponentsInChildren<W>();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (!(*it)->gameObject()->isDestroying()) return *it;
        return nullptr;
    }

    // A finger on a marker of the world, through the main camera.
    void tapWorld(const engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        tap(engine::Canvas::worldToScreenPoint(engine::Camera::main(), go->transform()->position()));
    }

    // The button an offer shows for its price (or its ad button).
    static engine::Button* shownButton(const ILvTdRoomItem* offer) {
        if (!offer) return nullptr;
        if (const auto* ad = dynamic_cast<const ILvTdRoomItemAd*>(offer); ad && ad->buttonWatchAd &&
                                                                         ad->buttonWatchAd->gameObject()->activeSelf())
            return ad->buttonWatchAd.get();
        ButtonItemPrice* price = offer->priceButton(offer->shownPriceButton());
        return price ? price->button.get() : nullptr;
    }
    // Taps a button through the pointer path when it takes taps; false when it does not.
    bool tapButton(engine::Button* button) {
        if (!button || !button->gameObject()->activeInHierarchy() || !button->isInteractable()) return false;
        tap(button->gameObject());
        return true;
    }

    // Lets a window open (its offers are built when it starts) or finish closing.
    void settle() { seconds(0.5f); }

    static size_t played(const std::string& clip) { return engine::Audio::recorder()->plays(clip).size(); }
};

}  // namespace tdshop
