#pragma once
// A player out of stamina at the start button meets the stamina shop: the automated players answer
// it as a person without diamonds to spare does, by the free offer's ad, then claim the points from
// the reward list and press start again. Everything goes through taps on the windows' buttons.
#include <cstdint>
#include <string_view>

#include "Autoplay/PointerTapper.h"
#include "engine/core/Core.h"

namespace vessim {

class StaminaShopTaps {
public:
    // Answers the shop or its reward list when one is open; true while either is, so the caller
    // waits (and taps start again once this returns false after a purchase).
    bool update(PointerTapper& pointer) {
        engine::GameObject* list = PointerTapper::findActive("PopupListPackageReward");
        engine::GameObject* shop = PointerTapper::findActive("PopupBuyStamina");
        if (!list && !shop) return false;
        if (pointer.busy()) return true;
        if (list) {
            pointer.tap(findDeep(list, "ButtonClaim"));
        } else {
            ++adsWatched_;
            pointer.tap(findDeep(shop, "ButtonAd"));
        }
        pointer.pause(45);  // the ad, then the window's own animation
        return true;
    }
    int32_t adsWatched() const { return adsWatched_; }

    // The active object of that name anywhere under root.
    static engine::GameObject* findDeep(engine::GameObject* root, std::string_view name) {
        if (!root || !root->activeInHierarchy()) return nullptr;
        if (root->name() == name) return root;
        engine::Transform* t = root->transform();
        for (int32_t i = 0; i < t->childCount(); ++i)
            if (engine::GameObject* found = findDeep(t->getChild(i)->gameObject(), name)) return found;
        return nullptr;
    }

private:
    int32_t adsWatched_ = 0;
};

}  // namespace vessim
