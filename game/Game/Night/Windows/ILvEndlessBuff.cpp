/*
 * Fills one buff entry and passes the chosen buff to the action given in setData. A plain entry
 * does so on the click, a rare one from the ad's callback.
 */
#include "Game/Night/Windows/ILvEndlessBuff.h"

#include <string>
#include <utility>

#include "Helper/AdHelper.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Game/Night/Windows/PopupEndlessBuff.h"
#include "Popup/PopupKit.h"
#include "engine/core/Log.h"
#include "engine/render/Palette.h"

void ILvEndlessBuff::setData(const EndlessBuffAsset& asset, std::function<void(const EndlessBuffAsset&)> select) {
    buffAsset = asset;
    onSelect = std::move(select);
    hasBuff_ = true;
    if (engine::Image* image = icon.get()) image->setSprite(asset.sprite);
    if (engine::Text* text = textEffect.get()) text->setText(LocalizationHelper::getLocalizedText(asset.effect));
}

void ILvEndlessBuff::onClick() {
    // A click before setData, or with an empty action, does nothing.
    if (!hasBuff_ || !onSelect) return;
    if (!isRare) {
        onSelect(buffAsset);
        return;
    }
    // The entry may be destroyed while the ad plays, so the callback holds a checked reference
    // instead of a bare this.
    const engine::Ref<ILvEndlessBuff> self(this);
    AdHelper::showRewardedVideoValidated(
        PopupEndlessBuff::AD_ITEM_ID,
        [self] {
            if (ILvEndlessBuff* item = self.get(); item && item->onSelect) item->onSelect(item->buffAsset);
        },
        nullptr);
}
