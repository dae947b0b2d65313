/*
 * Holds one prize, shows its amount and can fade itself into view. reset finds the label and the
 * canvas group that setReward and fadeIn work on, so it has to run before them unless those
 * references are already set.
 */
#include "Popup/RouletteItem.h"

#include <cmath>
#include <string>

#include "Helper/AdHelper.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/GameSetting.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/WheelHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiResourceDiamond.h"
#include "Kestrum/UI/UiResourceGold.h"
#include "Kestrum/UI/UiResourceStamina.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/TExtension.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupWheel.h"
#include "Popup/RewardIcon.h"
#include "engine/core/Random.h"

void RouletteItem::setReward(const Currency& prize) {
    reward = prize;
    PopupKit::setText(textAmount, PopupKit::amountText(prize.value));
}

void RouletteItem::fadeIn(float delay) {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    // Alpha drops to 0 at once, so the item stays invisible during the delay. With a delay of 0.2
    // it is fully opaque after about 0.7 seconds.
    group->setAlpha(0);
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::Tween::to<float>([ref] { return ref ? ref->alpha() : 1.f; },
                             [ref](float a) {
                                 if (ref) ref->setAlpha(a);
                             },
                             1.f, 0.5f)
        .setDelay(delay)
        .setEase(engine::Ease::Linear)
        .setLink(gameObject());
}

void RouletteItem::reset() {
    const auto texts = gameObject()->getComponentsInChildren<engine::Text>();
    // The first text found becomes the amount label, so the order of texts under this object
    // matters; with none, the reference is cleared.
    textAmount = texts.empty() ? nullptr : texts.front();
    canvasGroup = gameObject()->getComponent<engine::CanvasGroup>();
}
