/*
 * Presents a hero record in the tower-defence list and opens that hero's popup on a tap. setData
 * stores the record and sets the picture; updateUi then derives the mark and price from
 * CharacterHelperTd, and runs again on enabling and on hero changes. The record must be an element
 * of the helper's own table, since onClick finds its index by address.
 */
#include "Game/Home/ILvPanelCharacterTd.h"

#include <algorithm>

#include "Game/Home/PanelCharacterTd.h"
#include "Helper/CharacterHelperTd.h"
#include "Helper/CharacterInfoVc.h"
#include "Helper/CurrencyType.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/core/Resources.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ILvPanelCharacterTd::onEnable() {
    EventManager::AddListener<OnHeroChangedEvent>(this);
    // Brings the cell up to date with changes made while it was not listening.
    if (playerInfo) updateUi();
}

void ILvPanelCharacterTd::setData(const CharacterInfoVc* info) {
    playerInfo = info;
    if (!info) return;
    if (engine::Image* image = imageCharacter.get())
        if (auto icon = ResourceLoader::getHeroIcon(info->id)) image->setSprite(*icon);
    updateUi();
}

void ILvPanelCharacterTd::showMark(const engine::Ref<engine::GameObject>& mark) {
    // Comparing objects lets one loop both show the chosen mark and hide the others.
    for (const engine::Ref<engine::GameObject>& each : {groupPriceSignIn, groupPriceDiamond, groupPriceBiscuit})
        if (engine::GameObject* g = each.get()) g->setActive(g == mark.get());
}

void ILvPanelCharacterTd::updateUi() {
    const CharacterInfoVc* info = playerInfo;
    if (!info) return;
    if (ItemNode* node = nodeActive.get()) node->setPositive(info->id == CharacterHelperTd::currentPlayerId());
    // Hiding the group is enough here, so the marks inside it keep their state.
    if (!info->currency || CharacterHelperTd::isOwned(info->id)) {
        if (engine::GameObject* g = groupPrice.get()) g->setActive(false);
        return;
    }
    if (info->currency->type == CurrencyType::SignIn) {
        showMark(groupPriceSignIn);
    } else if (info->currency->type == CurrencyType::Diamond) {
        showMark(groupPriceDiamond);
        if (engine::Text* t = textDiamondAmount.get()) t->setText(TUtils::FormatString(FORMAT_PRICE, info->currency->value));
    }
}

void ILvPanelCharacterTd::onClick() {
    if (!playerInfo) return;
    const auto& table = CharacterHelperTd::listCharacter();
    // The popup takes a table index, not a hero id: the third element opens with 2. A copy of a
    // record would match no address, and the tap would do nothing.
    for (size_t i = 0; i < table.size(); ++i)
        if (&table[i] == playerInfo) {
            if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupCharacterInfoTd(static_cast<int32_t>(i));
            return;
        }
}
