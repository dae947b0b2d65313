/*
 * Shows one hero card for the night mode and handles selecting or buying that hero. setData is the
 * centre: it clamps the index, sets the arrows and texts, replaces the preview and picks the
 * action button from the hero's price and ownership. The arrows call it with a neighbouring index.
 * Select and a completed purchase both raise OnHeroChangedEvent, after the change is made, so that
 * listeners read the new state.
 */
#include "Game/Home/Windows/PopupCharacterInfoVc.h"

#include <algorithm>
#include <string>

#include "Game/Home/HeroActions.h"
#include "Game/Home/HeroTexts.h"
#include "Helper/CurrencyType.h"
#include "Helper/Device.h"
#include "Helper/HeroHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/CardTemplates.h"
#include "Kestrum/UI/ItemSprite.h"

namespace {
void setShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->setActive(on);
}
}  // namespace

// Half the adaptive width is the distance of the entrance.
void PopupCharacterInfoVc::start() { CardTemplates::playEntrance(root.get(), Device::adaptiveWidth / 2, gameObject()); }

// Returns a pointer into the persistent hero list, which the caller does not own. The bounds test
// also covers an empty list, where index 0 is already outside.
const HeroAsset* PopupCharacterInfoVc::heroAsset() const {
    const auto& heroes = PersistenceAsset::instance().listHero;
    if (characterIndex_ < 0 || characterIndex_ >= static_cast<int32_t>(heroes.size())) return nullptr;
    return &heroes[static_cast<size_t>(characterIndex_)];
}

void PopupCharacterInfoVc::setData(int32_t index) {
    const auto& heroes = PersistenceAsset::instance().listHero;
    const int32_t count = static_cast<int32_t>(heroes.size());
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs its high
    // bound not to lie below the low one. With four heroes, index 9 becomes 3 and -1 becomes 0.
    characterIndex_ = std::clamp(index, 0, std::max(count - 1, 0));
    const HeroAsset* hero = heroAsset();
    // In an empty list the count is 0, so 0 < -1 and 0 > 0 both fail and no arrow shows.
    setShown(buttonArrowRight, characterIndex_ < count - 1);
    setShown(buttonArrowLeft, characterIndex_ > 0);
    // Without a hero both actions are hidden, while the texts and preview stay untouched.
    if (!hero) {
        setActiveButton(nullptr);
        return;
    }
    if (engine::Text* t = textName.get()) t->setText(LocalizationHelper::getLocalizedText(hero->displayName));
    if (engine::Text* t = textEffect.get()) t->setText(HeroHelper::getHeroDescription(*hero, GameMode::Night));
    rebuildPreview(hero->id);

    // A hero without a currency record is free. This test comes first because the branches below
    // read through hero->currency.
    if (!hero->currency || HeroHelper::isOwned(hero->id)) {
        setActiveButton(buttonSelect.get());
    } else if (hero->currency->type == CurrencyType::SignIn) {
        setActiveButton(nullptr);
    } else if (hero->currency->type == CurrencyType::Diamond) {
        setActiveButton(buttonDiamond.get());
        if (engine::Text* t = textPriceDiamond.get())
            t->setText(TUtils::FormatString(HeroTexts::FORMAT_PRICE_DIAMOND, hero->currency->value));
    }
    // Not owned with another price type: the buttons stay as they are.
}

// The old preview goes before the new one is placed; otherwise each arrow tap would add another
// figure to the container.
void PopupCharacterInfoVc::rebuildPreview(int32_t heroId) {
    if (engine::GameObject* old = heroPreview.get()) engine::destroy(old);
    heroPreview = nullptr;
    heroPreview = HeroActions::placePreview(heroPreviewContainer.get(), heroId);
}

// The button is matched by identity against the two stored ones, so a pointer to anything else
// hides both, just as null does.
void PopupCharacterInfoVc::setActiveButton(engine::GameObject* button) {
    setShown(buttonSelect, button && button == buttonSelect.get());
    setShown(buttonDiamond, button && button == buttonDiamond.get());
}

void PopupCharacterInfoVc::onClickButtonSelect() {
    const HeroAsset* hero = heroAsset();
    if (!hero) return;
    // The id is stored before the event is raised, so a listener that asks for the current hero
    // gets this one.
    HeroHelper::setCurrentPlayerId(hero->id);
    Close();
    EventManager::TriggerEvent(OnHeroChangedEvent{});
}

// A refused purchase changes nothing on the card. After a successful one the card stays open with
// the select button in place of the price; this handler does not itself make the hero the current
// one.
void PopupCharacterInfoVc::onClickButtonBuyWithDiamond() {
    const HeroAsset* hero = heroAsset();
    if (!hero || !HeroActions::buyWithDiamonds(*hero)) return;
    setActiveButton(buttonSelect.get());
    EventManager::TriggerEvent(OnHeroChangedEvent{});
}

// ---- Template ----

namespace {

constexpr engine::Vector2 kCardSize{900, 1300};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* card = nullptr;
    auto* w = CardTemplates::cardWindow<PopupCharacterInfoVc>(parent, kCardSize, &card);
    w->root = card->transform();
    engine::GameObject* stage = UiBuild::element("HeroPreviewContainer", card, {300, 340}, {0, 340});
    UiBuild::image(UiBuild::element("Floor", card, {360, 60}, {0, 170}), "UI/Circle", engine::Color(0, 0, 0, 0.35f), false)
        ->setRaycastTarget(false);
    w->heroPreviewContainer = stage->transform();
    w->textName = CardTemplates::titleText("TextName", card, {760, 110}, {0, 80});
    // The name and description stay as built until setData fills them.
    w->textEffect = CardTemplates::bodyText("TextEffect", card, {760, 300}, {0, -130});
    using W = PopupCharacterInfoVc;
    w->buttonArrowLeft =
        CardTemplates::button<W, &W::onClickButtonArrowLeft>(card, "ButtonArrowLeft", "UI/Button", "<", {120, 120}, {-360, 340})
            ->gameObject();
    w->buttonArrowRight =
        CardTemplates::button<W, &W::onClickButtonArrowRight>(card, "ButtonArrowRight", "UI/Button", ">", {120, 120}, {360, 340})
            ->gameObject();
    w->buttonSelect = CardTemplates::button<W, &W::onClickButtonSelect>(card, "ButtonSelect", "UI/ButtonGreen",
                                                                        HomeTexts::text(HeroTexts::SELECT), {420, 130}, {0, -500})
                          ->gameObject();
    // Has the same size and place as the select button, so the two would cover each other if both
    // were shown. setActiveButton keeps at most one visible.
    ButtonText* diamond = CardTemplates::button<W, &W::onClickButtonBuyWithDiamond>(card, "ButtonDiamond", "UI/ButtonOrange", "",
                                                                                   {420, 130}, {0, -500});
    w->buttonDiamond = diamond->gameObject();
    // The button's own label doubles as the price text, which is why it is built empty.
    w->textPriceDiamond = diamond->uiText();
    engine::GameObject* mark = UiBuild::element("IconDiamond", diamond->gameObject(), {64, 64}, {-150, 0});
    // The diamond mark ignores raycasts, so a tap on it is left to the button beneath.
    ItemSprite::paint(UiBuild::image(mark, "", engine::Color::white(), false), PackageRewardType::Diamond)->setRaycastTarget(false);
    CardTemplates::closeButton(card, kCardSize);
    return w->gameObject();
}

}  // namespace

void PopupCharacterInfoVc::registerTemplate() {
    if (!firstCall<&PopupCharacterInfoVc::registerTemplate>()) return;
    engine::Resources::registerTemplate(ResourceLoader::getPathPopup<PopupCharacterInfoVc>(), build);
}
