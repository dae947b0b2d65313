/*
 * Draws one hero tile from a stored hero id and turns a tap into a choice of hero. setData keeps
 * the id and fills the icon and name, then updateUi sets the price marks, and runs again on
 * enabling and on OnHeroChangedEvent. A tap on a selectable hero ends in that same event, so the
 * enabled tiles refresh without knowing of each other. The file-local build makes the object tree
 * and fills the Refs that these methods read.
 */
#include "Game/Home/ILvPanelCharacterVc.h"

#include "Game/Home/HeroTexts.h"
#include "Game/Home/PanelLobbyHero.h"
#include "Helper/CurrencyType.h"
#include "Helper/HeroHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/UI/ItemSprite.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"

namespace {
void setShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->setActive(on);
}
}  // namespace

// Looks the record up by id at each call, so the tile keeps no pointer to it. Callers must test
// for null, which an unfilled tile (id 0) gives.
const HeroAsset* ILvPanelCharacterVc::hero() const { return heroId_ == 0 ? nullptr : HeroHelper::getPlayerInfo(heroId_); }

void ILvPanelCharacterVc::onEnable() {
    EventRegister::StartEventListener<OnHeroChangedEvent>(this);
    // Makes up for events missed while disabled. The id is still 0 when enabling comes before
    // setData, and then there is nothing to draw.
    if (heroId_ != 0) updateUi();
}

void ILvPanelCharacterVc::onDisable() { EventRegister::StopEventListener<OnHeroChangedEvent>(this); }

void ILvPanelCharacterVc::setData(const HeroAsset& playerInfo) {
    // Stored first, because updateUi finds its record through this id.
    heroId_ = playerInfo.id;
    if (engine::Image* image = imageCharacter.get())
        if (auto icon = ResourceLoader::getHeroIcon(playerInfo.id)) image->setSprite(*icon);
    if (engine::Text* t = textName.get()) t->setText(LocalizationHelper::getLocalizedText(playerInfo.displayName));
    updateUi();
}

void ILvPanelCharacterVc::updateUi() {
    const HeroAsset* h = hero();
    if (!h) return;
    // The null test also guards the reads of currency further down. Hiding the group hides both
    // marks under it, so they can keep their last state.
    if (!h->currency || HeroHelper::isOwned(h->id)) {
        setShown(groupPrice, false);
        return;
    }
    const CurrencyType type = h->currency->type;
    // A price of another kind cannot be paid on this page: no mark.
    setShown(groupPrice, type == CurrencyType::SignIn || type == CurrencyType::Diamond);
    // At most one mark shows: a diamond price of 500 turns the group and the diamond mark on, the
    // sign-in mark off, and puts 500 into the amount text.
    setShown(groupPriceSignIn, type == CurrencyType::SignIn);
    setShown(groupPriceDiamond, type == CurrencyType::Diamond);
    if (type == CurrencyType::Diamond)
        if (engine::Text* t = textDiamondAmount.get())
            t->setText(TUtils::FormatString(HeroTexts::FORMAT_PRICE_DIAMOND, h->currency->value));
}

// The test for 0 keeps an unfilled tile without a frame even when the id passed in is 0.
void ILvPanelCharacterVc::setStatusSelected(int32_t id) { setShown(frameSelected, heroId_ != 0 && id == heroId_); }

// The info panel is filled for locked heroes too; a tap on a priced hero that is not owned stops
// there and leaves the current hero as it was.
void ILvPanelCharacterVc::onClick() {
    const HeroAsset* h = hero();
    if (!h) return;
    if (PanelLobbyHero* panel = PanelLobbyHero::instance())
        if (PanelLobbyHeroInfo* info = panel->panelHeroInfo.get()) info->setData(h);
    // A free hero (no price) is as selectable as an owned one, the same rule the hero card keeps.
    if (!h->currency || HeroHelper::isOwned(h->id)) {
        // Set before the event, so that listeners asking for the current hero get the new one.
        HeroHelper::setCurrentPlayerId(h->id);
        EventManager::TriggerEvent(OnHeroChangedEvent{});
    }
}

// ---- Template ----

namespace {

engine::GameObject* build(engine::GameObject* parent) {
    const engine::Vector2 size = ILvPanelCharacterVc::SIZE;
    engine::GameObject* go = UiBuild::element("ILvPanelCharacterVc", parent, size);
    UiBuild::image(go, "", engine::Color(0, 0, 0, 0), false);  // the tap area
    auto* item = go->addComponent<ILvPanelCharacterVc>();
    // The click handler holds a Ref, not the raw pointer, so it can test whether the tile still
    // exists.
    engine::Ref<ILvPanelCharacterVc> ref(item);
    go->addComponent<engine::Button>()->onClick().add([ref] {
        if (ref) ref->onClick();
    });

    // With SIZE 230 by 280 the frame is 242 by 292, which leaves a rim of 6 units on each side.
    engine::GameObject* frame = UiBuild::element("FrameSelected", go, {size.x + 12, size.y + 12});
    UiBuild::image(frame, "Heroes/FrameSelected")->setRaycastTarget(false);
    frame->setActive(false);
    item->frameSelected = frame;
    // Drawn after the frame, so the frame shows as a rim around the tile.
    UiBuild::image(UiBuild::element("Back", go, size), "Heroes/Tile")->setRaycastTarget(false);

    engine::GameObject* icon = UiBuild::element("ImageCharacter", go, {150, 150}, {0, 35});
    item->imageCharacter = UiBuild::image(icon, "Icons/Hero/1", engine::Color::white(), false);
    item->imageCharacter.get()->setRaycastTarget(false);
    UiBuild::LabelStyle name;
    name.size = 32;
    name.bold = true;
    name.color = UiBuild::textColor();
    item->textName = UiBuild::label("TextName", go, "", {220, 44}, {0, -65}, name);

    engine::GameObject* price = UiBuild::element("GroupPrice", go, {size.x - 20, 50}, {0, -110});
    UiBuild::image(price, "Heroes/PriceBar")->setRaycastTarget(false);
    item->groupPrice = price;
    engine::GameObject* diamond = UiBuild::element("GroupPriceDiamond", price, {size.x - 20, 50});
    ItemSprite::paint(UiBuild::image(UiBuild::element("Icon", diamond, {40, 40}, {-60, 0}), "", engine::Color::white(), false),
                      PackageRewardType::Diamond)
        ->setRaycastTarget(false);
    UiBuild::LabelStyle amount;
    amount.size = 32;
    amount.bold = true;
    amount.color = engine::Palette::get("diamond");
    item->textDiamondAmount = UiBuild::label("TextDiamondAmount", diamond, "", {130, 50}, {20, 0}, amount);
    item->groupPriceDiamond = diamond;
    engine::GameObject* signIn = UiBuild::element("GroupPriceSignIn", price, {size.x - 20, 50});
    UiBuild::LabelStyle gift;
    gift.size = 28;
    gift.bold = true;
    gift.color = engine::Palette::get("reward");
    UiBuild::label("Text", signIn, HomeTexts::text(HeroTexts::SIGN_IN), {size.x - 20, 50}, {0, 0}, gift);
    item->groupPriceSignIn = signIn;
    return go;
}

}  // namespace

void ILvPanelCharacterVc::registerTemplate() {
    // Later calls return here, so the template is registered a single time.
    if (!firstCall<&ILvPanelCharacterVc::registerTemplate>()) return;
    engine::Resources::registerTemplate(std::string(TEMPLATE), build);
}
