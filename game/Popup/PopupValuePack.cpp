/*
 * Builds the window of four value packs and keeps each to one purchase a day. There is no timer: a
 * tile compares the stored day of its last purchase with today whenever showPackage runs, and
 * showRewardList stores today's date. The buy button and the bought mark share one ItemNode, whose
 * positive side is the button, so both methods switch them with a single call. The templates at
 * the end wire these parts into the tile's fields.
 */
#include "Popup/PopupValuePack.h"

#include "Game/Home/HomeTexts.h"
#include "Helper/DateTimeHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/RewardIcon.h"
#include "engine/anim/Animator.h"
#include "engine/render/Palette.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiActions.h"

// The comparison is strict: a pack bought on day 7 stays shut on day 7 and opens on day 8. It also
// stays shut if the clock is turned back to day 6.
bool ILvPopupValuePack::isAvailable() const {
    return ProductPackageHelper::getLastDayPurchasedPackage(packageType) < DateTimeHelper::getNowDateInt();
}

// The base class fills in the tile first; the day's state is then laid over it.
void ILvPopupValuePack::showPackage() {
    ItemPackageNonIap::showPackage();
    const bool available = isAvailable();
    if (ItemNode* node = nodeButtonBuy.get()) node->setPositive(available);
    if (engine::GameObject* alarm = iconAlarm.get()) alarm->setActive(available);
}

// Today is stored before the reward window opens, so a tile shown again meanwhile already counts
// as bought. The button and badge are switched here by hand, because showPackage isn't run again.
void ILvPopupValuePack::showRewardList() {
    ProductPackageHelper::setLastDayPurchasedPackage(DateTimeHelper::getNowDateInt(), packageType);
    if (ItemNode* node = nodeButtonBuy.get()) node->setPositive(false);
    if (engine::GameObject* alarm = iconAlarm.get()) alarm->setActive(false);
    PopupListPackageReward::show(ProductPackageHelper::getListPackageItem(packageType, 1),
                                 HomeTexts::text(HomeTexts::VALUE_PACK_DESCRIPTION), true);
}

// ---- templates -----------------------------------------------------------------------------------

namespace {

// The order here is the order on screen: left to right, upper row first.
constexpr PackageType kTiles[] = {PackageType::ValuePack1, PackageType::ValuePack2, PackageType::ValuePack3,
                                  PackageType::ValuePack4};

// A tile of one package: its headline reward, the price on the buy button, a bought mark.
void buildTile(engine::GameObject* parent, PackageType type, engine::Vector2 pos) {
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
    // The label is narrowed and moved right to make room for the icon. The icon covers -155 to -85
    // and the label -75 to 145, inside a button that reaches from -170 to 170.
    tile->textPrice->rectTransform()->setSizeDelta({220, 100});
    tile->textPrice->rectTransform()->setAnchoredPosition({35, 0});
    engine::Ref<ILvPopupValuePack> self(tile);
    buy->onClick().add([self] {
        if (self) self->onClick();
    });
    UiBuild::LabelStyle bought;
    bought.size = 44;
    bought.color = engine::Palette::get("success");
    engine::Text* boughtText = UiBuild::label("Bought", nodeGo, "Bought today", {340, 110}, {0, 0}, bought);
    // Both lie at the same place with the same size, so the mark appears exactly where the button
    // was.
    node->itemPositive = buy->gameObject();
    node->itemNegative = boughtText->gameObject();
    tile->nodeButtonBuy = node;

    engine::GameObject* alarm = UiBuild::element("IconAlarm", root, {48, 48}, {-24, -24}, {1, 1});
    UiBuild::image(alarm, "UI/Badge");
    tile->iconAlarm = alarm;
}

engine::GameObject* buildWindow(engine::GameObject* parent) {
    const std::string id(PopupValuePack::TYPE_NAME);
    engine::GameObject* root = UiBuild::element(id, parent, {940, 1240});
    UiBuild::image(root, "UI/Panel");
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupValuePack>();
    root->addComponent<engine::Animator>()->setController(std::string(UiConstants::PATH_ANIMATOR_POPUP));
    const UiBuild::PopupRecord record = UiBuild::applyPopupRecord(window, id);
    UiBuild::LabelStyle title;
    title.size = 68;
    title.bold = true;
    title.color = UiBuild::titleColor();
    UiBuild::label("Title", root, record.title.value_or("Daily value packs"), {860, 110}, {0, 540}, title);
    // Tiles of 400 by 440 at these centres leave gaps of 30 both ways. The formula knows two rows
    // only: a fifth tile would land on the third.
    for (size_t i = 0; i < std::size(kTiles); ++i) {
        const float x = i % 2 == 0 ? -215.f : 215.f;
        const float y = i < 2 ? 220.f : -250.f;
        buildTile(root, kTiles[i], {x, y});
    }
    engine::GameObject* close = UiBuild::element("ButtonClose", root, {96, 96}, {-30, -30}, {1, 1});
    auto* closeButton = close->addComponent<engine::Button>();
    UiBuild::image(close, "UI/Close");
    engine::bindClick(closeButton, {std::string(UiConstants::ACTION_POPUP_CLOSE), ""});
    return root;
}

}  // namespace

// The path is built from TYPE_NAME, which buildWindow also uses as the root's name and as the key
// of the popup record.
void PopupValuePack::registerTemplates() {
    engine::Resources::registerTemplate(ResourceLoader::join(ResourceLoader::FOLDER_POPUP, TYPE_NAME), buildWindow);
}
