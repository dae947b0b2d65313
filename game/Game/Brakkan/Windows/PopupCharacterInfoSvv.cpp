/*
 * Shows one hero of the roster at a time and offers the action that fits its price and ownership.
 * setData is the centre: it picks the hero, fills the card and chooses the button, and the arrows
 * just call it with a neighbouring index. The click handlers work on the hero it stored, so they
 * do nothing before it has run. Buying and selecting both end in OnHeroChangedEvent for the
 * listeners. The lower part builds the window's template and connects its buttons to the handlers
 * by action name.
 */
#include "Game/Brakkan/Windows/PopupCharacterInfoSvv.h"

#include <algorithm>
#include <string>

#include "Helper/CharacterHelperSvv.h"
#include "Helper/CharacterInfoSvv.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/BiscuitHelper.h"
#include "Helper/CurrencyType.h"
#include "Helper/DamagedDataGate.h"
#include "Helper/DiamondHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupKit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiActions.h"

namespace {
constexpr float SLIDE_FROM_X = 1080.f;
void setShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->setActive(on);
}
}  // namespace

void PopupCharacterInfoSvv::start() {
    if (engine::Transform* r = root.get()) {
        // The card is put 1080 units to the right first, so the tween to 0 has a distance to
        // cover. Only the card moves, not the window object around it.
        r->setLocalPosition({SLIDE_FROM_X, 0, 0});
        engine::Tween::localMove(r, {0, 0, 0}, 0.5f).setEase(engine::Ease::OutElastic).setUpdate(true).setLink(gameObject());
    }
}

void PopupCharacterInfoSvv::setData(int32_t index) {
    const auto& roster = CharacterHelperSvv::listPlayerInfo();
    // The arrows add or take 1 without a check, so the range is kept here: with five heroes, 5
    // becomes 4 and -1 becomes 0. The roster must hold at least one hero, as the clamp needs an
    // upper bound no lower than 0.
    index = std::clamp(index, 0, static_cast<int32_t>(roster.size()) - 1);
    characterIndex_ = index;
    // This points at the roster's own entry and copies nothing, so the roster must stay in place
    // while the window uses it.
    playerInfo_ = &roster[static_cast<size_t>(index)];
    const CharacterInfoSvv& info = *playerInfo_;
    if (engine::Text* t = textName.get()) t->setText(LocalizationHelper::getLocalizedText(info.name));
    if (engine::Text* t = textEffect.get()) t->setText(CharacterHelperSvv::getHeroTalentLocalized(info));
    // Each arrow is hidden at its end of the roster: with five heroes, index 4 hides the right one
    // and index 0 the left one.
    setShown(buttonArrowRight, index < static_cast<int32_t>(roster.size()) - 1);
    setShown(buttonArrowLeft, index > 0);
    // When no icon is found for the id, the picture already showing stays.
    if (engine::Image* image = imageCharacter.get())
        if (auto icon = ResourceLoader::getHeroIcon(info.id)) image->setSprite(*icon);

    const bool owned = CharacterHelperSvv::isOwned(info.id);
    // Sets all three buttons together, so none is left over from the hero shown before.
    auto only = [this](bool select, bool diamond) {
        setShown(buttonSelect, select);
        setShown(buttonDiamond, diamond);
        setShown(buttonBiscuit, false);
    };
    // A hero without a price is free and can be selected without asking whether it is owned.
    if (!info.currency) {
        only(true, false);
    } else if (info.currency->type == CurrencyType::SignIn) {
        // A sign-in hero is not sold here: until it is owned, neither button shows.
        only(owned, false);
    } else if (owned) {
        // Ownership is asked before the diamond price, so a hero already bought offers selection
        // and not a second purchase.
        only(true, false);
    } else if (info.currency->type == CurrencyType::Diamond) {
        only(false, true);
        if (engine::Text* t = textPriceDiamond.get()) t->setText(TUtils::FormatString(FORMAT_PRICE, info.currency->value));
    }
    // Another price type, not owned: the buttons stay as they were.
}

// Switches the buttons directly, without filling the card again, since only ownership has changed.
// The callers mark the hero as owned first, so listeners to the event already find it so.
void PopupCharacterInfoSvv::showOwned() {
    setShown(buttonSelect, true);
    setShown(buttonDiamond, false);
    setShown(buttonBiscuit, false);
    EventManager::TriggerEvent(OnHeroChangedEvent{});
}

void PopupCharacterInfoSvv::onClickButtonBuyWithDiamond() {
    // A second tap after a purchase finds the hero owned and stops here, before paying again.
    if (!playerInfo_ || !playerInfo_->currency || CharacterHelperSvv::isOwned(playerInfo_->id)) return;
    const int32_t price = playerInfo_->currency->value;
    // Payment comes before ownership: when it is refused, the hero stays unowned and nothing is
    // logged.
    if (!DiamondHelper::tryToConsume(price)) return;
    CharacterHelperSvv::setOwned(playerInfo_->id);
    showOwned();
    AnalyticHelper::logEventResourceFlowTypeSink(enumName(CurrencyType::Diamond), price, ITEM_TYPE,
                                                 "svv_hero_" + std::to_string(playerInfo_->id));
}

void PopupCharacterInfoSvv::onClickButtonBuyWithBiscuit() {
    // Asked before anything else, so a refusal leaves both the balance and the ownership as they
    // were.
    if (refusedForDamagedData("a hero")) return;
    if (!playerInfo_ || !playerInfo_->currency || CharacterHelperSvv::isOwned(playerInfo_->id)) return;
    const int32_t price = playerInfo_->currency->value;
    // A balance equal to the price is enough: with a price of 50, 50 biscuits buy the hero and 49
    // bring up the toast.
    if (BiscuitHelper::biscuits() < price) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance())
            canvas->showToast(LocalizationHelper::getLocalizedText(TERM_NOT_ENOUGH_BISCUIT), TOAST_SECONDS);
        return;
    }
    BiscuitHelper::update(-price);
    CharacterHelperSvv::setOwned(playerInfo_->id);
    showOwned();
}

void PopupCharacterInfoSvv::onClickButtonSelect() {
    if (!playerInfo_) return;
    // The choice is stored before the event is raised, so a listener that reads the current hero
    // gets the new one.
    CharacterHelperSvv::setCurrentPlayerId(playerInfo_->id);
    Close();
    EventManager::TriggerEvent(OnHeroChangedEvent{});
}

// ---- Template ----

namespace {

// Makes a button and connects it to a handler through a name built from the type and the button,
// such as "PopupCharacterInfoSvv.ButtonSelect". Registering and binding use the same string, which
// is what joins them.
template <void (PopupCharacterInfoSvv::*Click)()>
engine::GameObject* button(engine::GameObject* parent, const std::string& name, std::string_view sprite, const std::string& label,
                           engine::Vector2 size, engine::Vector2 pos) {
    ButtonText* b = UiBuild::textButton(name, parent, sprite, label, size, pos);
    const std::string action = std::string(PopupCharacterInfoSvv::TYPE_NAME) + "." + name;
    // The handler is a template argument, so each one has its own first call and is registered
    // once, however many windows are built.
    if (firstCall<Click>()) PopupKit::registerClick<PopupCharacterInfoSvv, Click>(action);
    engine::bindClick(b, {action, ""});
    return b->gameObject();
}

// The window object carries the popup component, while everything visible sits on the "Root" card
// below it; that lets start slide the card alone.
engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element(std::string(PopupCharacterInfoSvv::TYPE_NAME), parent, {900, 1300});
    go->addComponent<engine::CanvasGroup>();
    auto* w = go->addComponent<PopupCharacterInfoSvv>();
    engine::GameObject* card = UiBuild::element("Root", go, {900, 1300}, {0, 0});
    UiBuild::image(card, "UI/Panel");
    w->root = card->transform();
    engine::GameObject* picture = UiBuild::element("ImageCharacter", card, {360, 360}, {0, 330});
    // This picture only fills the place until setData puts in the hero's own.
    w->imageCharacter = UiBuild::image(picture, "Icons/Hero/1", engine::Color::white(), false);
    UiBuild::LabelStyle title;
    title.size = 68;
    title.bold = true;
    title.color = UiBuild::titleColor();
    w->textName = UiBuild::label("TextName", card, "", {800, 110}, {0, 80}, title);
    UiBuild::LabelStyle body;
    body.size = 40;
    body.color = UiBuild::textColor();
    w->textEffect = UiBuild::label("TextEffect", card, "", {780, 260}, {0, -110}, body);
    w->textEffect.get()->setWrapping(true);
    w->buttonArrowLeft = button<&PopupCharacterInfoSvv::onClickButtonArrowLeft>(card, "ButtonArrowLeft", "UI/Button", "<", {120, 120}, {-360, 330});
    w->buttonArrowRight = button<&PopupCharacterInfoSvv::onClickButtonArrowRight>(card, "ButtonArrowRight", "UI/Button", ">", {120, 120}, {360, 330});
    // The select, diamond and biscuit buttons share one position and size, so they rely on setData
    // to keep them from covering each other.
    w->buttonSelect = button<&PopupCharacterInfoSvv::onClickButtonSelect>(card, "ButtonSelect", "UI/ButtonGreen", "Select", {420, 130}, {0, -450});
    w->buttonDiamond = button<&PopupCharacterInfoSvv::onClickButtonBuyWithDiamond>(card, "ButtonDiamond", "UI/ButtonOrange", "", {420, 130}, {0, -450});
    // The button is made with an empty label, and that label is kept as the price text for setData
    // to fill.
    w->textPriceDiamond = w->buttonDiamond.get()->getComponentInChildren<engine::Text>();
    w->buttonBiscuit = button<&PopupCharacterInfoSvv::onClickButtonBuyWithBiscuit>(card, "ButtonBiscuit", "UI/ButtonOrange", "", {420, 130}, {0, -450});
    w->textPriceBiscuit = w->buttonBiscuit.get()->getComponentInChildren<engine::Text>();
    w->buttonBiscuit.get()->setActive(false);
    UiBuild::applyPopupRecord(w, PopupCharacterInfoSvv::TYPE_NAME);
    return go;
}

}  // namespace

void PopupCharacterInfoSvv::registerTemplate() {
    // Later calls stop here, so callers may register before every opening.
    if (!firstCall<&PopupCharacterInfoSvv::registerTemplate>()) return;
    engine::Resources::registerTemplate(ResourceLoader::getPathPopup<PopupCharacterInfoSvv>(), build);
}
