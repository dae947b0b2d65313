/*
 * Keeps the gear cards and the power point in step with the gear. While enabled, an
 * OnGearUpgradeEvent leads to updateUiGear, which redraws the cards and the total; the quick
 * upgrade ends in the same refresh.
 */
#include "Game/Home/PanelLobbyGear.h"

#include <array>

#include "Game/Home/GemPanels.h"
#include "Helper/GameToast.h"
#include "Helper/GearHelper.h"
#include "Helper/GemHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/NotificationNode.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

// The static is made on the first call, so it is ready however early another file asks for it.
engine::Ref<PanelLobbyGear>& PanelLobbyGear::instance() {
    static engine::Ref<PanelLobbyGear> panel;
    return panel;
}

void PanelLobbyGear::awake() { instance() = engine::Ref<PanelLobbyGear>(this); }

void PanelLobbyGear::onDestroy() {
    // A newer panel may already hold the slot and must keep it.
    if (instance().get() == this) instance() = {};
}

void PanelLobbyGear::onEnable() { EventRegister::StartEventListener<OnGearUpgradeEvent>(this); }

void PanelLobbyGear::onDisable() { EventRegister::StopEventListener<OnGearUpgradeEvent>(this); }

ItemGear* PanelLobbyGear::itemGearOf(GearType type) const {
    for (const engine::Ref<ItemGear>& card : listItemGear)
        if (card && card->gearType == type) return card.get();
    return nullptr;
}

void PanelLobbyGear::updateUiGear() {
    for (engine::Ref<ItemGear>& card : listItemGear)
        if (card) card->initUi(card->gearType);
    if (engine::Text* t = textPowerPoint.get()) t->setText(UiHelper::formatNumberLong(GearHelper::powerPoint(), "", ""));
}

// Pieces are upgraded in list order. The refresh and the notification check wait until the loop is
// done, so they see the final state.
void PanelLobbyGear::onClickButtonQuickUpgrade() {
    for (engine::Ref<ItemGear>& card : listItemGear)
        if (card) GearHelper::quickUpgradeGear(card->gearType);
    updateUiGear();
    CheckNotificationEvent::trigger();
}
