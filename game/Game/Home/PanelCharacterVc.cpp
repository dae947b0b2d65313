/*
 * Fills characterLayout once, at start, with one item per entry of PersistenceAsset's listHero.
 * The template is registered before the loop because the items are instantiated by its name;
 * without a layout nothing is registered or built.
 */
#include "Game/Home/PanelCharacterVc.h"

#include "Game/Home/HeroTexts.h"
#include "Game/Home/ILvPanelCharacterVc.h"
#include "Game/Home/PanelLobbyHero.h"
#include "Helper/CurrencyType.h"
#include "Helper/HeroHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/UI/ItemSprite.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"

void PanelCharacterVc::start() {
    engine::Transform* layout = characterLayout.get();
    if (!layout) return;
    ILvPanelCharacterVc::registerTemplate();
    const auto& heroes = PersistenceAsset::instance().listHero;
    for (size_t i = 0; i < heroes.size(); ++i) {
        engine::GameObject* go = engine::Resources::instantiate(itemTemplate, layout->gameObject());
        auto* item = go ? go->getComponent<ILvPanelCharacterVc>() : nullptr;
        if (!item) continue;
        // Places the item at its hero's index, so that the list keeps database order even if the
        // layout already has other children.
        go->transform()->setSiblingIndex(static_cast<int32_t>(i));
        item->setData(heroes[i]);
    }
}
