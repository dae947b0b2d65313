/*
 * Decides whether a hero can be bought with diamonds, carries out the purchase, and creates hero
 * previews from templates. A purchase runs from the sale check through the payment to ownership
 * and then the log entry, and stops at the first step that fails.
 */
#include "Game/Home/HeroActions.h"

#include "Game/Home/HeroTexts.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/CurrencyType.h"
#include "Helper/DiamondHelper.h"
#include "Helper/HeroAsset.h"
#include "Helper/HeroHelper.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TUtils.h"

namespace HeroActions {

bool isForSaleWithDiamonds(const HeroAsset& hero) {
    // The currency pointer is tested first, so a hero without a price is simply not for sale.
    return hero.currency && hero.currency->type == CurrencyType::Diamond && !HeroHelper::isOwned(hero.id);
}

bool buyWithDiamonds(const HeroAsset& hero) {
    // A second tap after the purchase finds the hero owned: it cannot pay twice.
    if (!isForSaleWithDiamonds(hero)) return false;
    const int32_t id = hero.id;
    const int32_t price = hero.currency->value;
    // Payment precedes ownership: a refused payment returns before the hero is granted or anything
    // is logged.
    if (!DiamondHelper::tryToConsume(price)) return false;
    HeroHelper::setOwned(id);
    AnalyticHelper::logEventResourceFlowTypeSink(enumName(CurrencyType::Diamond), price, HeroTexts::ANALYTICS_ITEM_TYPE,
                                                 TUtils::FormatString(HeroTexts::FORMAT_ANALYTICS_ITEM_ID, id));
    return true;
}

engine::GameObject* placePreview(engine::Transform* container, int32_t heroId) {
    // HomeLobby::registerTemplates builds its path from the same folder and id; the two must stay
    // alike.
    const auto path = ResourceLoader::templateAt(ResourceLoader::pathOf(ResourceLoader::FOLDER_HERO_PREVIEW_ANIMATED, heroId));
    if (!container || !path) return nullptr;
    return engine::Resources::instantiate(*path, container->gameObject());
}

}  // namespace HeroActions
