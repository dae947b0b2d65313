#pragma once
// The tile of one workshop machine in the workshop window: its level, its upgrade (started in the
// upgrade window, counted down here, finished early for diamonds), and its production slots with
// the collect buttons (everything produced, or one batch for a rewarded ad once a day).
//
// An upgrade whose time has passed, also while the game was closed, completes at the tile's next
// refresh. The acceleration price is shown when its dialog opens and computed again on confirm;
// a confirm that comes after the upgrade has completed charges nothing and adds no level.
#include <cstdint>
#include <vector>

#include "Records/PackageRewardType.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/UI/ItemNode.h"
#include "Meta/WorkshopRewardSlot.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class ItemWorkshop : public engine::Behaviour {
public:
    PackageRewardType rewardType = PackageRewardType::Gold;
    engine::Ref<engine::Text> textHeadLine;
    // Positive: the upgrade side (upgrade button and price); negative: the acceleration side
    // (time left and the accelerate button) while an upgrade runs.
    engine::Ref<ItemNode> nodeUpgrade_Acceleration;
    // Positive: the enabled upgrade button; negative: its disabled look, whose tap says why.
    engine::Ref<ItemNode> nodeButtonUpgrade;
    engine::Ref<engine::Text> textUpgradePrice;
    engine::Ref<engine::Text> textUpgradeTimeleft;
    engine::Ref<engine::GameObject> buttonCollectAd;
    // Positive while something waits to be collected.
    engine::Ref<ItemNode> nodeButtonCollect;
    std::vector<engine::Ref<WorkshopRewardSlot>> listItemReward;

    void refresh();
    void refreshProduction();

    void onClickCollect();
    void onClickCollectAd();
    void onClickUpgrade();
    void onClickDisabledUpgrade();
    void onClickAccelerate();
    // The acceleration price now: the hours left times 30 diamonds, truncated.
    static int32_t getAcceleratePrice(PackageRewardType rewardType);
    // The confirm of the acceleration dialog: when the upgrade still runs, the price of this moment
    // is paid and the level rises; when it has completed meanwhile, nothing is paid.
    static void confirmAccelerate(PackageRewardType rewardType);

    // The tile's layout, wired to this class.
    static ItemWorkshop* build(engine::GameObject* parent, PackageRewardType rewardType);

    const char* typeName() const override { return "ItemWorkshop"; }

protected:
    void start() override;
    void onEnable() override;

private:
    engine::Routine countdown(int64_t seconds);
    // One batch list, made concrete (gems drawn by grade) and shown in the reward window, which credits it.
    static void grant(PackageRewardType type, int32_t amount);

    bool isStarted = false;
    engine::RoutineHandle countdown_;
};
