#pragma once
// A shop tile of a package paid in a game currency or by watching a rewarded ad: it loads its
// package, shows the price and the headline reward, charges the price when tapped and, when paid,
// grants the package through the shared reward window and announces the purchase
// (OnProductPackageRewarded). The free, daily-limited and diamond tiles, the pass tiles and the
// value pack entries derive from it, each changing one rule through the virtual steps.
#include <functional>
#include <optional>
#include <string>

#include "Helper/ProductPackageAsset.h"
#include "Kestrum/UI/ItemResource.h"
#include "engine/ui/Image.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class ItemPackageNonIap : public engine::Behaviour {
public:
    // ---- authored ----
    PackageType packageType = PackageType::Gold1;
    engine::Ref<engine::Text> textPrice;         // none: no price shown
    engine::Ref<engine::Image> iconPrice;        // none: the price has no currency icon; hidden for an ad
    engine::Ref<engine::Transform> iconHolder;   // none: no headline icon

    // ---- state ----
    PackageItem firstItem;
    std::optional<ProductPackageAsset> packageAsset;  // loaded once for the tile's life
    engine::Ref<ItemResource> iconItem;

    // ---- the virtual steps ----
    virtual void loadPackage();
    // Run when the tile becomes active the first time: loadPackage, then showPackage.
    virtual void startStep();
    // Grants the package: the reward window with its items, credited.
    virtual void showRewardList();
    // Refreshes the tile.
    virtual void showPackage();
    // The tile's button.
    virtual void onClick();

    // Charges the price by its currency: Ad through the rewarded-ad gate, Gold and Crystal from
    // their stores, every other currency in diamonds. Paid: showRewardList, then the event.
    void buyPackage();
    // A rewarded ad; when it pays: showRewardList, the event, then the callback.
    void watchAdToGetReward(std::function<void()> callback);
    // The rewarded-ad item id: the headline reward's kind filled into a fixed format.
    std::string adItemId() const;

    void awake() override;
    void start() override { startStep(); }
    const char* typeName() const override { return "ItemPackageNonIap"; }
};
