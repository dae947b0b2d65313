/*
 * Builds a value-pack tile and switches it between its buy button and its bought mark. build wires
 * the parts and the click but does not set the state; showPackage does that from isAvailable,
 * which compares the stored purchase day with today. showRewardList stamps today as the purchase
 * day, flips the tile to bought itself and opens the list of rewards.
 */
#include "Popup/ILvPopupValuePack.h"

#include "Helper/DateTimeHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/RewardIcon.h"
#include "engine/render/Palette.h"

bool ILvPopupValuePack::isAvailable() const {
    // Strictly before: a stamp of 100 is available on day 101 but not on day 100, and a stamp
    // later than today, as after the clock is set back, also counts as bought.
    return ProductPackageHelper::getLastDayPurchasedPackage(packageType) < DateTimeHelper::getNowDateInt();
}

void ILvPopupValuePack::showPackage() {
    ItemPackageNonIap::showPackage();
    const bool available = isAvailable();
    if (ItemNode* node = nodeButtonBuy.get()) node->setPositive(available);
    if (engine::GameObject* alarm = iconAlarm.get()) alarm->setActive(available);
}

void ILvPopupValuePack::showRewardList() {
    // Stamped first, so from here on isAvailable is false for this package until the date moves
    // on.
    ProductPackageHelper::setLastDayPurchasedPackage(DateTimeHelper::getNowDateInt(), packageType);
    if (ItemNode* node = nodeButtonBuy.get()) node->setPositive(false);
    if (engine::GameObject* alarm = iconAlarm.get()) alarm->setActive(false);
    PopupListPackageReward::show(ProductPackageHelper::getListPackageItem(packageType, 1),
                                 PopupKit::termText(PopupText::VALUE_PACK_DESCRIPTION), true);
}

ILvPopupValuePack* ILvPopupValuePack::build(engine::GameObject* parent, PackageType type, engine::Vector2 pos) {
    engine::GameObject* root = UiBuild::element("ILvPopupValuePack" + enumName(type), parent, {400, 440}, pos);
    UiBuild::image(root, "UI/Tile");
    auto* tile = root->addComponent<ILvPopupValuePack>();
    tile->packageType = type;
    engine::GameObject* holder = UiBuild::element("IconHolder", root, RewardIcon::SIZE, {0, 70});
    tile->iconHolder = holder->transform();

    engine::GameObject* nodeGo = UiBuild::element("NodeButtonBuy", root, {340, 110}, {0, -150});
    auto* node = nodeGo->addComponent<ItemNode>();
    ButtonText* buy = UiBuild::textButton("ButtonBuy", nodeGo, "UI/ButtonGreen", "", {340, 110}, {0, 0}, 44);
    tile->textPrice = buy->uiText();
    // The price's currency at the button's left end; the price beside it.
    tile->iconPrice = RewardIcon::picture("IconPrice", buy->gameObject(), PackageRewardType::Diamond, {70, 70}, {-120, 0});
    tile->iconPrice->setRaycastTarget(false);
    // Around the button's centre the picture spans -155 to -85 and the narrowed text -75 to 145,
    // so a gap of 10 keeps them apart.
    tile->textPrice->rectTransform()->setSizeDelta({220, 100});
    tile->textPrice->rectTransform()->setAnchoredPosition({35, 0});
    engine::Ref<ILvPopupValuePack> self(tile);
    // The handler holds a Ref and tests it, so a press after the tile is gone does nothing.
    buy->onClick().add([self] {
        if (self) self->onClick();
    });
    UiBuild::LabelStyle bought;
    bought.size = 44;
    bought.color = engine::Palette::get("success");
    engine::Text* boughtText = UiBuild::label("Bought", nodeGo, "Bought today", {340, 110}, {0, 0}, bought);
    node->itemPositive = buy->gameObject();
    node->itemNegative = boughtText->gameObject();
    tile->nodeButtonBuy = node;

    engine::GameObject* alarm = UiBuild::element("IconAlarm", root, {48, 48}, {-24, -24}, {1, 1});
    UiBuild::image(alarm, "UI/Badge");
    tile->iconAlarm = alarm;
    return tile;
}
