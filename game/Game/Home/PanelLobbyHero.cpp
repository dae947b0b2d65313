#include "Game/Home/PanelLobbyHero.h"

#include "Game/Home/HeroActions.h"
#include "Game/Home/HeroTexts.h"
#include "Helper/HeroHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/TUtils.h"

// ---- Info panel ----

const HeroAsset* PanelLobbyHeroInfo::hero() const { return heroId_ == 0 ? nullptr : HeroHelper::getPlayerInfo(heroId_); }

void PanelLobbyHeroInfo::onEnable() { EventRegister::StartEventListener<OnGameModeChangedEvent>(this); }
void PanelLobbyHeroInfo::onDisable() { EventRegister::StopEventListener<OnGameModeChangedEvent>(this); }

void PanelLobbyHeroInfo::updateTextEffect() {
    const HeroAsset* h = hero();
    if (engine::Text* t = textEffect.get()) t->setText(h ? HeroHelper::getHeroDescription(*h, StageHelper::selectingGameMode()) : "");
}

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

// ---- Hero tab ----

engine::Ref<PanelLobbyHero> PanelLobbyHero::instance_;

void PanelLobbyHero::awake() {
    instance_ = this;
    listItemHero.clear();
    ILvPanelCharacterVc::registerTemplate();
    engine::Transform* layout = layoutItemHero.get();
    const auto& heroes = PersistenceAsset::instance().listHero;
    for (size_t i = 0; layout && i < heroes.size(); ++i) {
        engine::GameObject* go = engine::Resources::instantiate(itemTemplate, layout->gameObject());
        auto* item = go ? go->getComponent<ILvPanelCharacterVc>() : nullptr;
        if (!item) continue;
        go->transform()->setSiblingIndex(static_cast<int32_t>(i));
        item->setData(heroes[i]);
        listItemHero.emplace_back(item);
    }
    updateHeroPreview(HeroHelper::currentPlayerId());
}

void PanelLobbyHero::onDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void PanelLobbyHero::onEnable() { EventRegister::StartEventListener<OnHeroChangedEvent>(this); }
void PanelLobbyHero::onDisable() { EventRegister::StopEventListener<OnHeroChangedEvent>(this); }

void PanelLobbyHero::OnEvent(OnHeroChangedEvent) { updateHeroPreview(HeroHelper::currentPlayerId()); }

void PanelLobbyHero::updateHeroPreview(int32_t heroId) {
    if (engine::GameObject* old = heroPreview.get()) engine::destroy(old);
    heroPreview = nullptr;
    heroPreviewId_ = heroId;
    heroPreview = HeroActions::placePreview(heroPreviewContainer.get(), heroId);
    for (const auto& ref : listItemHero)
        if (ILvPanelCharacterVc* item = ref.get()) item->setStatusSelected(heroId);
}

void PanelLobbyHero::onSwitchTabGemHero(bool isTabGem) {
    engine::Transform* container = heroPreviewContainer.get();
    engine::Transform* stage = container ? container->parent() : nullptr;
    engine::Transform* point = isTabGem ? previewPointGem.get() : previewPointHero.get();
    if (stage && point) stage->setPosition(point->position());
    if (isTabGem) {
        updateHeroPreview(HeroHelper::currentPlayerId());
    } else if (PanelLobbyHeroInfo* info = panelHeroInfo.get()) {
        info->setData(HeroHelper::getPlayerInfo(HeroHelper::currentPlayerId()));
    }
}
