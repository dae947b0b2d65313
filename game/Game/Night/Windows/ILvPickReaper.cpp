/*
 * Shows one reaper record as an entry of the choice and hands a tap to the open window. A tap
 * changes nothing here: the frame follows setSelected alone.
 */
#include "Game/Night/Windows/ILvPickReaper.h"

#include <string>

#include "Helper/AdHelper.h"
#include "Helper/BossHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/SoulStoneHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/NightPreviewTemplates.h"
#include "Popup/PopupKit.h"
#include "Game/Night/Windows/PopupPickSoulReaper.h"
#include "engine/core/Resources.h"
#include "engine/ui/LayoutGroup.h"

void ILvPickReaper::setData(const SoulReaperAsset& asset) {
    reaperAsset = asset;
    if (engine::Image* image = icon.get()) {
        image->setSprite(asset.icon);
        image->gameObject()->setActive(true);
    }
    // An entry filled again with another record starts unpicked too, so a frame left lit goes out.
    setSelected(false);
}

void ILvPickReaper::setSelected(bool isSelected) {
    if (engine::GameObject* frame = frameSelected.get()) frame->setActive(isSelected);
}

void ILvPickReaper::onClick() {
    if (PopupPickSoulReaper* pick = PopupPickSoulReaper::instance()) pick->onClickItemSoulReaper(this);
}
