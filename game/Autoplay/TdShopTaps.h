#pragma once
// The automated tower-defence player's purchases, made as a finger makes them: a tap on the tile's
// marker, a wait for the shop window, a tap on the offer's button (the tab first when the offer
// sits on another one), and the outcome read once the window has closed. An offer that cannot be
// paid is not tapped: the window is closed by its close button.
#include <cstdint>
#include <optional>
#include <string>

#include "Autoplay/PointerTapper.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/UI/ItemNode.h"
#include "Game/TowerDefense/Windows/ILvTdRoomItem.h"
#include "Game/TowerDefense/Windows/PopupTdRoomItem.h"
#include "Game/TowerDefense/Windows/PopupUpgradeTdItem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace vessim {

class TdShopTaps {
public:
    enum class Kind { Build, Upgrade };
    struct Outcome {
        Kind kind = Kind::Build;
        bool placed = false;              // the building (or its next level) stands
        bool paidWithoutPlacing = false;  // a balance fell although nothing was placed
    };
    static constexpr int64_t kLiftFrames = 2;
    static constexpr int64_t kOpenFrames = 30;  // the window's open animation
    static constexpr int64_t kGiveUpFrames = 600;

    bool busy() const { return step_ != Step::Idle; }

    // Starts buying `type` on the empty `tile`, or the next level of `tile`; false when busy or
    // when the tile's marker is not on screen.
    bool start(TdRoomTile* tile, TdRoomItemType type, Kind kind) {
        if (busy() || !tile) return false;
        engine::GameObject* marker = kind == Kind::Build ? tile->placableSticker.get()
                                                         : (tile->upgradableSticker ? tile->upgradableSticker->gameObject() : nullptr);
        const TdPlayer* hero = TdPlayer::main();
        if (!marker || !marker->activeInHierarchy() || !hero) return false;
        tile_ = tile;
        type_ = type;
        kind_ = kind;
        level_ = tile->level;
        gold_ = hero->gold();
        energy_ = hero->energy();
        // The marker is a world object: the finger goes down at its place on screen.
        at_ = engine::Canvas::worldToScreenPoint(engine::Camera::main(), marker->transform()->position());
        engine::Input::feedPointerDown(at_);
        stepFrame_ = engine::Time::frameCount();
        step_ = Step::MarkerDown;
        return true;
    }

    // One frame, after the pointer's own update; the purchase's outcome once its window has closed.
    std::optional<Outcome> update(PointerTapper& pointer) {
        const int64_t now = engine::Time::frameCount();
        switch (step_) {
            case Step::Idle: return std::nullopt;
            case Step::MarkerDown:
                if (now - stepFrame_ < kLiftFrames) return std::nullopt;
                engine::Input::feedPointerUp(at_);
                pointer.pause(PointerTapper::kGapFrames);
                next(Step::WaitWindow);
                return std::nullopt;
            case Step::WaitWindow:
                if (window()) next(Step::Offer);
                else if (now - stepFrame_ > kOpenFrames * 2) return finish();
                return std::nullopt;
            case Step::Offer: {
                engine::GameObject* w = window();
                if (!w) return finish();
                if (pointer.busy() || now - stepFrame_ < kOpenFrames) return std::nullopt;
                if (!isTopMost(w)) {  // another window (the revive offer) came up over the shop
                    if (now - stepFrame_ > kGiveUpFrames) return finish();
                    return std::nullopt;
                }
                tapOffer(pointer, w);
                return std::nullopt;
            }
            case Step::WaitClose:
                if (pointer.busy()) return std::nullopt;
                if (!window() || now - stepFrame_ > kGiveUpFrames) return finish();
                return std::nullopt;
        }
        return std::nullopt;
    }

private:
    enum class Step { Idle, MarkerDown, WaitWindow, Offer, WaitClose };

    void next(Step step) {
        step_ = step;
        stepFrame_ = engine::Time::frameCount();
    }

    engine::GameObject* window() const {
        return PointerTapper::findActive(kind_ == Kind::Build ? PopupTdRoomItem::TYPE_NAME : PopupUpgradeTdItem::TYPE_NAME);
    }
    static bool isTopMost(const engine::GameObject* w) {
        const engine::Transform* parent = w->transform()->parent();
        return parent && w->transform()->getSiblingIndex() == parent->childCount() - 1;
    }

    // The offer's shown button when it takes a tap; else the window's close button.
    void tapOffer(PointerTapper& pointer, engine::GameObject* w) {
        const ILvTdRoomItem* offer = nullptr;
        if (kind_ == Kind::Build) {
            auto* shop = w->getComponent<PopupTdRoomItem>();
            offer = shop ? shop->itemOf(type_) : nullptr;
            if (offer && !offer->gameObject()->activeInHierarchy() && shop) {
                for (size_t i = 0; i < shop->listTabItemTypes.size(); ++i)
                    for (TdRoomItemType t : shop->listTabItemTypes[i].listType)
                        if (t == type_) pointer.tap(PointerTapper::activeChild(w, "Tab" + std::to_string(i)));
                return;  // the offer is tapped once its tab shows
            }
        } else if (auto* upgrade = w->getComponent<PopupUpgradeTdItem>()) {
            offer = upgrade->upgradeItem();
        }
        const ButtonItemPrice* price = offer ? offer->priceButton(offer->shownPriceButton()) : nullptr;
        const engine::Button* button = price ? price->button.get() : nullptr;
        if (button && button->isInteractable() && button->gameObject()->activeInHierarchy())
            pointer.tap(button->gameObject());
        else
            pointer.tap(PointerTapper::activeChild(w, "ButtonClose"));
        next(Step::WaitClose);
    }

    Outcome finish() {
        Outcome out;
        out.kind = kind_;
        const TdRoomTile* tile = tile_.get();
        out.placed = tile && (kind_ == Kind::Build ? tile->itemType == type_ : tile->level == level_ + 1);
        // Income only adds: a balance below its start means a price was taken.
        const TdPlayer* hero = TdPlayer::main();
        out.paidWithoutPlacing = !out.placed && hero && (hero->gold() < gold_ || hero->energy() < energy_);
        step_ = Step::Idle;
        tile_ = nullptr;
        return out;
    }

    Step step_ = Step::Idle;
    int64_t stepFrame_ = 0;
    engine::Vector2 at_{};
    engine::Ref<TdRoomTile> tile_;
    TdRoomItemType type_ = TdRoomItemType::None;
    Kind kind_ = Kind::Build;
    int32_t level_ = 0;
    int64_t gold_ = 0;
    int64_t energy_ = 0;
};

}  // namespace vessim
