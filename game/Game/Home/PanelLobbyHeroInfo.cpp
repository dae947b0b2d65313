/*
 * Shows one hero's name, mode-dependent description and diamond offer, and carries out the
 * purchase. setData() stores only the hero's id, and the other methods look the record up again
 * through hero(), so id 0 means an empty panel. Showing a hero also updates the stage preview
 * through PanelLobbyHero, and a successful purchase is announced with OnHeroChangedEvent.
 */
#include "Game/Home/PanelLobbyHeroInfo.h"

#include "Game/Home/HeroActions.h"
#include "Game/Home/HeroTexts.h"
#include "Game/Home/PanelLobbyHero.h"
#include "Helper/HeroHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/TUtils.h"

const HeroAsset* PanelLobbyHeroInfo::hero() const { return heroId_ == 0 ? nullptr : HeroHelper::getPlayerInfo(heroId_); }

void PanelLobbyHeroInfo::onEnable() { EventRegister::StartEventListener<OnGameModeChangedEvent>(this); }
void PanelLobbyHeroInfo::onDisable() { EventRegister::StopEventListener<OnGameModeChangedEvent>(this); }

void PanelLobbyHeroInfo::updateTextEffect() {
    const HeroAsset* h = hero();
    if (engine::Text* t = textEffect.get()) t->setText(h ? HeroHelper::getHeroDescription(*h, StageHelper::selectingGameMode()) : "");
}

// Null empties both texts and hides the buy button but leaves the stage preview as it was. The
// price is written only for a hero on sale; otherwise the old text stays behind the hidden button.
void PanelLobbyHeroInfo::setData(const HeroAsset* playerInfo) {
    heroId_ = playerInfo ? playerInfo->id : 0;
    const HeroAsset* h = hero();
    if (engine::Text* t = textName.get()) t->setText(h ? LocalizationHelper::getLocalizedText(h->displayName) : "");
    updateTextEffect();
    const bool forSale = h && HeroActions::isForSaleWithDiamonds(*h);
    if (engine::GameObject* button = buttonDiamond.get()) button->setActive(forSale);
    if (forSale)
        if (engine::Text* t = textPriceDiamond.get())
            t->setText(TUtils::FormatString(HeroTexts::FORMAT_PRICE_DIAMOND, h->currency->value));
    if (h)
        if (PanelLobbyHero* panel = PanelLobbyHero::instance()) panel->updateHeroPreview(h->id);
}

void PanelLobbyHeroInfo::onClickButtonBuyWithDiamond() {
    const HeroAsset* h = hero();
    if (!h || !HeroActions::buyWithDiamonds(*h)) return;
    if (engine::GameObject* button = buttonDiamond.get()) button->setActive(false);
    EventManager::TriggerEvent(OnHeroChangedEvent{});
}
