/*
 * Runs the hero tab: a list of hero items beside a preview of one hero. awake() fills the list,
 * and updateHeroPreview then sets the preview and the selection marks together, both at first and
 * on each OnHeroChangedEvent while enabled.
 */
#include "Game/Home/PanelLobbyHero.h"

#include "Game/Home/HeroActions.h"
#include "Helper/HeroHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/Utility/EventRegister.h"

// ---- Hero tab ----

engine::Ref<PanelLobbyHero> PanelLobbyHero::instance_;

void PanelLobbyHero::awake() {
    instance_ = this;
    listItemHero.clear();
    ILvPanelCharacterVc::registerTemplate();
    engine::Transform* layout = layoutItemHero.get();
    const auto& heroes = PersistenceAsset::instance().listHero;
    // Without a layout the loop does not run and the list stays empty, but the preview is still
    // set below.
    for (size_t i = 0; layout && i < heroes.size(); ++i) {
        engine::GameObject* go = engine::Resources::instantiate(itemTemplate, layout->gameObject());
        auto* item = go ? go->getComponent<ILvPanelCharacterVc>() : nullptr;
        if (!item) continue;
        go->transform()->setSiblingIndex(static_cast<int32_t>(i));
        item->setData(heroes[i]);
        listItemHero.emplace_back(item);
    }
    // Comes after the loop, since the selection mark is set on the items already in listItemHero.
    updateHeroPreview(HeroHelper::currentPlayerId());
}

void PanelLobbyHero::onDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void PanelLobbyHero::onEnable() { EventRegister::StartEventListener<OnHeroChangedEvent>(this); }
void PanelLobbyHero::onDisable() { EventRegister::StopEventListener<OnHeroChangedEvent>(this); }

void PanelLobbyHero::OnEvent(OnHeroChangedEvent) { updateHeroPreview(HeroHelper::currentPlayerId()); }

// Rebuilds the preview even for an unchanged id, so a repeated call gives a fresh object.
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
    // Moves the container's parent, so whatever else stands on that stage moves along with the
    // preview.
    if (stage && point) stage->setPosition(point->position());
    if (isTabGem) {
        updateHeroPreview(HeroHelper::currentPlayerId());
    } else if (PanelLobbyHeroInfo* info = panelHeroInfo.get()) {
        info->setData(HeroHelper::getPlayerInfo(HeroHelper::currentPlayerId()));
    }
}
