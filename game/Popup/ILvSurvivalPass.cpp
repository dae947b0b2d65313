/*
 * Fills one tier row of the survival pass with its free, VIP and premium rewards. setData stores
 * the tier, hands each cell its reward and ends in updateUi, which can be called again alone to
 * refresh the locks, the statuses and the level colour. Statuses come from PopupSurvivalPass by
 * the row's index, so the index has to be stored before the refresh.
 */
#include "Popup/ILvSurvivalPass.h"

#include <algorithm>
#include <string>

#include "Helper/CrystalHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiWidgets.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupSurvivalPass.h"
#include "Popup/RewardIcon.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

void ILvSurvivalPass::setData(const SurvivalPassAsset& asset, int32_t index) {
    asset_ = asset;
    itemIndex_ = index;
    if (auto* c = cellFree.get()) c->setData(asset.rewardFree);
    if (auto* c = cellVip.get()) c->setData(asset.rewardVip);
    if (auto* c = cellPremium.get()) c->setData(asset.rewardPremium);
    // The index counts from 0 and the shown level from 1, so index 4 reads 5.
    PopupKit::setText(textLevel, std::to_string(index + 1));
    updateUi();
}

void ILvSurvivalPass::setCellStatus(CellSurvivalPassReward* cell, PassRewardStatus status) {
    if (!cell) return;
    switch (status) {
        case PassRewardStatus::InProgress: cell->setStatusInProgress(); break;
        case PassRewardStatus::ReadyClaim: cell->setStatusReadyClaim(); break;
        case PassRewardStatus::Claimed: cell->setStatusClaimed(); break;
    }
}

void ILvSurvivalPass::updateUi() {
    const PassRewardStatus free = PopupSurvivalPass::statusFree(itemIndex_);
    PopupSurvivalPass* popup = PopupSurvivalPass::instance();
    if (popup) {
        // The level's colour follows the free track alone; without a popup instance there are no
        // colours to take, and the old ones stay.
        const engine::Color color =
            free == PassRewardStatus::InProgress ? popup->colorInProgress : popup->colorReadyClaimPrimary;
        if (auto* frame = frameLevel.get()) frame->setColor(color);
        if (auto* text = textLevel.get()) text->setColor(color);
    }
    // The free cell is open to everyone; the other two depend on their own purchases, whatever the
    // status is.
    if (auto* c = cellFree.get()) c->setIsUnlocked(true);
    if (auto* c = cellVip.get()) c->setIsUnlocked(SurvivalPassHelper::isPurchasedVipPack());
    if (auto* c = cellPremium.get()) c->setIsUnlocked(SurvivalPassHelper::isPurchasedPremiumPack());
    setCellStatus(cellFree.get(), free);
    setCellStatus(cellVip.get(), PopupSurvivalPass::statusVip(itemIndex_));
    setCellStatus(cellPremium.get(), PopupSurvivalPass::statusPremium(itemIndex_));
}
