#pragma once
// The season pass window: one row per tier with its free, VIP and premium reward, the progress
// inside the current tier, the two paid tracks for sale, a claim-all that gathers every ready
// reward of every open track into one reward list, and the season reset once the last free reward
// is claimed. Tiers reached beyond the end of the pass are not claimable: the claim, the progress
// line and the scroll all stop at the last tier.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Records/PackageItem.h"
#include "Helper/SurvivalPassAsset.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/CellSurvivalPassReward.h"
#include "Popup/ILvSurvivalPass.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class PopupSurvivalPass : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupSurvivalPass";
    static constexpr int32_t PRICE_VIP = 300;       // crystals
    static constexpr int32_t PRICE_PREMIUM = 1000;  // crystals
    // From this many completed tiers on, the list scrolls so that the current tiers are in view.
    static constexpr int32_t SCROLL_FROM_TIERS = 6;

    static constexpr std::string_view ACTION_CLAIM_ALL = "PopupSurvivalPass.onClickButtonClaimAll";
    static constexpr std::string_view ACTION_BUY_VIP = "PopupSurvivalPass.onClickButtonPurchaseVipPack";
    static constexpr std::string_view ACTION_BUY_PREMIUM = "PopupSurvivalPass.onClickButtonPurchasePremiumPack";
    static constexpr std::string_view ACTION_RESET = "PopupSurvivalPass.onClickButtonReset";

    static PopupSurvivalPass* instance() { return instance_.get(); }
    static PassRewardStatus statusFree(int32_t tier);
    static PassRewardStatus statusVip(int32_t tier);
    static PassRewardStatus statusPremium(int32_t tier);

    // ---- Set by the template ----
    std::string prefabItem{ILvSurvivalPass::TEMPLATE};
    engine::Ref<engine::Transform> layoutItem;
    engine::Ref<engine::Slider> progressBarStamina;
    engine::Ref<engine::Text> textStamina;
    engine::Ref<engine::GameObject> buttonVip;
    engine::Ref<engine::GameObject> buttonPremium;
    engine::Ref<engine::GameObject> buttonReset;
    engine::Ref<engine::Transform> layoutMasking;
    engine::Color colorInProgress = engine::Color::rgb(169, 176, 194);
    engine::Color colorReadyClaimPrimary = engine::Color::rgb(242, 201, 76);
    engine::Ref<engine::Transform> lineContainer;
    engine::Ref<engine::GameObject> lineInactive;

    std::vector<engine::Ref<ILvSurvivalPass>> listItem;
    float rowPitch = 0;
    float lineOffset = 0;

    void onClickButtonClaimAll();
    void onClickButtonPurchaseVipPack();
    void onClickButtonPurchasePremiumPack();
    void onClickButtonReset();
    void updateUi();
    // Refreshes every row's statuses.
    void updateGeneratedUi();
    void refreshAll();

    // The tiers completed that the pass has (the reached count cut to the tier count).
    static int32_t completedTiers();

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupSurvivalPass"; }

private:
    void initUi();
    static engine::Ref<PopupSurvivalPass> instance_;
};
