/*
 * Shows one hero of the tower-defence table on a card that slides in, and lets the player browse,
 * select or buy. Everything visible follows from setData, which the arrows call again with a
 * neighbouring index and which picks the single action button that fits the hero. The click
 * handlers then work on the entry it stored, so it has to run before they can do anything.
 * Selecting and buying both announce a hero change through the event manager, but only selecting
 * closes the card.
 */
#include "Popup/PopupCharacterInfoTd.h"

#include <string>

#include "Helper/AnalyticHelper.h"
#include "Helper/CharacterHelperTd.h"
#include "Helper/CharacterInfoVc.h"
#include "Helper/CurrencyType.h"
#include "Helper/Device.h"
#include "Helper/DiamondHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupKit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PopupCharacterInfoTd::start() {
    if (engine::Transform* r = root.get()) {
        // In from the right edge: one adaptive screen width to the right of its place.
        const engine::Vector3 home = r->localPosition();
        // The resting place is read before this jump, because the tween needs it as its target.
        // With a home x of 0 and an adaptive width of 1080 the card starts at x 1080.
        r->setLocalPosition({home.x + Device::adaptiveWidth, home.y, home.z});
        engine::Tween::localMove(r, home, 0.5f).setEase(engine::Ease::OutElastic).setUpdate(true).setLink(gameObject());
    }
}

// An index outside the table returns before anything is changed, so stepping past either end
// leaves the current hero on the card.
void PopupCharacterInfoTd::setData(int32_t index) {
    const auto& table = CharacterHelperTd::listCharacter();
    if (index < 0 || index >= static_cast<int32_t>(table.size())) return;
    characterIndex = index;
    // The entry is pointed to, not copied, and the select and buy handlers read it later.
    characterInfo = &table[static_cast<size_t>(index)];
    const CharacterInfoVc& info = *characterInfo;
    PopupKit::setText(textName, LocalizationHelper::getLocalizedText(info.name));
    PopupKit::setText(textEffect, LocalizationHelper::getLocalizedText(info.description));
    // In a table of 5 heroes, index 4 hides the right arrow and index 0 hides the left one.
    if (engine::GameObject* g = buttonArrowRight.get()) g->setActive(index < static_cast<int32_t>(table.size()) - 1);
    if (engine::GameObject* g = buttonArrowLeft.get()) g->setActive(index > 0);
    if (engine::Image* image = imageCharacter.get())
        if (auto icon = ResourceLoader::getHeroIcon(info.id)) image->setSprite(*icon);

    // Ownership is tested before the kind of price. A hero without a price counts as free, and a
    // sign-in hero that is already owned can be selected like any other.
    if (!info.currency || CharacterHelperTd::isOwned(info.id)) {
        setActiveButton(buttonSelect.get());
    } else if (info.currency->type == CurrencyType::SignIn) {
        setActiveButton(nullptr);
    } else if (info.currency->type == CurrencyType::Diamond) {
        setActiveButton(buttonDiamond.get());
        PopupKit::setText(textPriceDiamond, TUtils::FormatString(FORMAT_PRICE, info.currency->value));
    }
    // Another price type, not owned: the buttons stay as they are.
}

// Passing null hides all three, because the comparison only counts when a button was given. A
// button reference that is empty is skipped.
void PopupCharacterInfoTd::setActiveButton(const engine::GameObject* button) {
    for (const engine::Ref<engine::GameObject>& each : {buttonDiamond, buttonBiscuit, buttonSelect})
        if (engine::GameObject* g = each.get()) g->setActive(button && g == button);
}

void PopupCharacterInfoTd::onClickButtonSelect() {
    if (!characterInfo) return;
    // The choice is stored before the event goes out, so listeners that ask for the current hero
    // get the new one.
    CharacterHelperTd::setCurrentPlayerId(characterInfo->id);
    Close();
    EventManager::TriggerEvent(OnHeroChangedEvent{});
}

void PopupCharacterInfoTd::onClickButtonBuyWithDiamond() {
    // Ownership is checked again at the tap, so a second tap after a purchase does not pay twice.
    if (!characterInfo || !characterInfo->currency || CharacterHelperTd::isOwned(characterInfo->id)) return;
    const int32_t amount = characterInfo->currency->value;
    // When the diamonds cannot be taken, nothing is unlocked, announced or logged.
    if (!DiamondHelper::tryToConsume(amount)) return;
    CharacterHelperTd::setOwned(characterInfo->id);
    // Buying does not select the hero: the card stays open with the select button in place of the
    // price, and a further tap is needed.
    setActiveButton(buttonSelect.get());
    EventManager::TriggerEvent(OnHeroChangedEvent{});
    // The item id carries the hero's id, so hero 3 is logged as "td_hero_3".
    AnalyticHelper::logEventResourceFlowTypeSink(enumName(CurrencyType::Diamond), amount, ITEM_TYPE,
                                                 "td_hero_" + std::to_string(characterInfo->id));
}

// ---- Template ----

namespace {

constexpr engine::Vector2 kCard{900, 1300};
// These names tie the buttons made in build to the handlers in registerTemplate; both places must
// use the same constant.
constexpr const char* kActionLeft = "PopupCharacterInfoTd.onClickButtonArrowLeft";
constexpr const char* kActionRight = "PopupCharacterInfoTd.onClickButtonArrowRight";
constexpr const char* kActionSelect = "PopupCharacterInfoTd.onClickButtonSelect";
constexpr const char* kActionDiamond = "PopupCharacterInfoTd.onClickButtonBuyWithDiamond";

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element(std::string(PopupCharacterInfoTd::TYPE_NAME), parent, kCard);
    go->addComponent<engine::CanvasGroup>();
    auto* w = go->addComponent<PopupCharacterInfoTd>();
    // The card is a child of the window object, so the slide in start moves the card while the
    // window itself stays put.
    engine::GameObject* card = UiBuild::element("Root", go, kCard, {0, 0});
    UiBuild::image(card, "UI/Panel");
    w->root = card->transform();
    PopupKit::closeButton(card, kCard);
    // This picture is only a first one; setData replaces it when an icon is found for the hero,
    // and otherwise leaves the picture as it is.
    w->imageCharacter = PopupKit::picture("ImageCharacter", card, "Icons/Hero/2", {360, 360}, {0, 330});
    w->textName = PopupKit::text("TextName", card, "", {800, 110}, {0, 80}, 68, UiBuild::titleColor(), true);
    w->textEffect = PopupKit::text("TextEffect", card, "", {780, 260}, {0, -110}, 40);
    w->textEffect.get()->setWrapping(true);
    w->buttonArrowLeft = PopupKit::button("ButtonArrowLeft", card, "UI/Button", "<", {120, 120}, {-360, 330}, kActionLeft)->gameObject();
    w->buttonArrowRight = PopupKit::button("ButtonArrowRight", card, "UI/Button", ">", {120, 120}, {360, 330}, kActionRight)->gameObject();
    // The select, diamond and biscuit buttons share one position, which is why setActiveButton
    // shows at most one of them.
    w->buttonSelect = PopupKit::button("ButtonSelect", card, "UI/ButtonGreen", "Select", {420, 130}, {0, -450}, kActionSelect)->gameObject();
    ButtonText* diamond = PopupKit::button("ButtonDiamond", card, "UI/ButtonOrange", "", {420, 130}, {0, -450}, kActionDiamond);
    PopupKit::picture("IconDiamond", diamond->gameObject(), "Icons/Reward/Diamond", {80, 80}, {-140, 0});
    w->buttonDiamond = diamond->gameObject();
    w->textPriceDiamond = diamond->uiText();
    // The third price button of the layout: no hero is sold for it.
    ButtonText* biscuit = UiBuild::textButton("ButtonBiscuit", card, "UI/ButtonOrange", "", {420, 130}, {0, -450});
    w->buttonBiscuit = biscuit->gameObject();
    w->textPriceBiscuit = biscuit->uiText();
    biscuit->gameObject()->setActive(false);
    UiBuild::applyPopupRecord(w, PopupCharacterInfoTd::TYPE_NAME);
    return go;
}

}  // namespace

void PopupCharacterInfoTd::registerTemplate() {
    if (!firstCall<&PopupCharacterInfoTd::registerTemplate>()) return;
    PopupKit::registerClick<PopupCharacterInfoTd, &PopupCharacterInfoTd::onClickButtonArrowLeft>(kActionLeft);
    PopupKit::registerClick<PopupCharacterInfoTd, &PopupCharacterInfoTd::onClickButtonArrowRight>(kActionRight);
    PopupKit::registerClick<PopupCharacterInfoTd, &PopupCharacterInfoTd::onClickButtonSelect>(kActionSelect);
    PopupKit::registerClick<PopupCharacterInfoTd, &PopupCharacterInfoTd::onClickButtonBuyWithDiamond>(kActionDiamond);
    PopupKit::registerWindow<PopupCharacterInfoTd>(build);
}
