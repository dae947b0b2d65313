/*
 * Draws a roster cell from a borrowed hero record: picture once per setData, selection mark and
 * price on every update. Updates come from setData, from enabling and from hero-change events.
 */
#include "Game/Home/ILvPanelCharacterSvv.h"

#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr std::string_view FORMAT_PRICE = "{0}";
void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->setActive(on);
}
}  // namespace

void ILvPanelCharacterSvv::onEnable() {
    EventManager::AddListener<OnHeroChangedEvent>(this);
    // Events sent while the cell was disabled were missed, so it catches up here.
    if (playerInfo_) updateUi();
}

void ILvPanelCharacterSvv::setData(const CharacterInfoSvv* info) {
    // Only the pointer is kept, so the record must outlive its use by the cell. Null stops further
    // updates but leaves the last picture and price showing.
    playerInfo_ = info;
    if (!info) return;
    if (engine::Image* image = imageCharacter.get())
        if (auto icon = ResourceLoader::getHeroIcon(info->id)) image->setSprite(*icon);
    updateUi();
}

void ILvPanelCharacterSvv::updateUi() {
    const CharacterInfoSvv* info = playerInfo_;
    if (!info) return;
    if (ItemNode* node = nodeActive.get()) node->setPositive(info->id == CharacterHelperSvv::currentPlayerId());
    // A hero without a currency has no price to show, so it is handled like an owned one.
    if (!info->currency || CharacterHelperSvv::isOwned(info->id)) {
        show(groupPrice, false);
        return;
    }
    // Showing one group never shows the whole price group again: once hidden it stays hidden.
    if (info->currency->type == CurrencyType::SignIn) {
        show(groupPriceSignIn, true);
        show(groupPriceDiamond, false);
        show(groupPriceBiscuit, false);
    } else if (info->currency->type == CurrencyType::Diamond) {
        show(groupPriceSignIn, false);
        show(groupPriceDiamond, true);
        show(groupPriceBiscuit, false);
        if (engine::Text* t = textDiamondAmount.get()) t->setText(TUtils::FormatString(FORMAT_PRICE, info->currency->value));
    }
}
