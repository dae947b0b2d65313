/*
 * Shows the remaining count at start, and on a tap either reports that none are left or runs a
 * rewarded ad whose callback pays out. The payout and the used-up step go through the shared
 * helpers, so they don't depend on this button still existing.
 */
#include "Meta/GetFreeDiamondMeta.h"

#include <string>

#include "Helper/AdHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GameToast.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/InstanceStack.h"
#include "Kestrum/UI/UiResourceDiamond.h"
#include "Meta/MetaConstants.h"

namespace {
int32_t availableToday() { return TimedRewardHelper::getRewardSnapshot(TimedRewardId::FreeDiamond).availableCount; }
}  // namespace

void GetFreeDiamondMeta::start() { showCount(availableToday()); }

void GetFreeDiamondMeta::showCount(int32_t count) {
    if (engine::Text* text = textCount.get()) text->setText(std::to_string(count));
    if (engine::GameObject* group = groupCount.get()) group->setActive(count > 0);
}

void GetFreeDiamondMeta::onClick() {
    const int32_t count = availableToday();
    if (count <= 0) {
        GameToast::show(std::string(MetaText::TEXT_NO_MORE_FREE_DIAMOND), MetaText::TOAST_SECONDS);
        return;
    }
    // The ad callback can run after this component is destroyed, so it holds a checkable reference
    // instead of the bare pointer.
    engine::Ref<GetFreeDiamondMeta> self(this);
    AdHelper::showRewardedVideoValidated(MetaText::AD_ITEM_FREE_DIAMOND, [self, count] {
        DiamondHelper::update(DIAMONDS_PER_CLAIM, true);
        TimedRewardHelper::countToNextReward(TimedRewardId::FreeDiamond, 1);
        // The button may be gone by the time a real ad reports its reward: the grant stands.
        if (!self) return;
        if (UiResourceDiamond* counter = InstanceStack<UiResourceDiamond>::instance())
            counter->tweenValueVisually(self->transform()->position(), DIAMONDS_PER_CLAIM);
        // Uses the count read at the tap: 5 before the ad shows 4, and 1 shows 0 and hides the
        // badge.
        self->showCount(count - 1);
    }, {});
}
