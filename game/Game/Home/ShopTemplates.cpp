/*
 * Builds the node trees of the shop and feature tiles in code and registers each builder under its
 * template path. Small helpers make the shared parts (the button card, the price row, the package
 * and pass layouts); each build function adds what differs and stores the nodes in the tile
 * component's fields. A path can be instantiated only after registerAll, which the place functions
 * call themselves before they create a tile and write its authored field.
 */
#include "Game/Home/ShopTemplates.h"

#include <string>

#include "Game/Home/ItemGetFreePerDay.h"
#include "Game/Home/ItemMagicBook.h"
#include "Game/Home/ItemPackageGemSupplyBox.h"
#include "Game/Home/ItemPackageNonIapDailyLimit.h"
#include "Game/Home/ItemPackageNonIapDiamond.h"
#include "Game/Home/ItemPrivilegeMonthlyPass.h"
#include "Game/Home/ItemStageProgression.h"
#include "Game/Home/ItemValueMonthlyPass.h"
#include "Game/Home/ItemValuePack.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/ItemText.h"
#include "Kestrum/UI/UiBuild.h"
#include "Popup/RewardIcon.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiActions.h"

namespace {

// Offsets in the builders are measured from the tile's centre, so a shop tile reaches 150 to each
// side and 220 up and down.
constexpr engine::Vector2 kTileSize = ShopTemplates::TILE_SIZE;
// Pass tiles reach 480 to each side and 150 up and down.
constexpr engine::Vector2 kWideTileSize{960, 300};

UiBuild::LabelStyle style(float size, engine::Color color, bool bold = false) {
    UiBuild::LabelStyle s;
    s.size = size;
    s.color = color;
    s.bold = bold;
    return s;
}

// A card that is one button.
engine::GameObject* card(const std::string& name, engine::GameObject* parent, engine::Vector2 size, std::string_view sprite = "UI/Tile") {
    // The background is the button's target graphic. Images laid over a card switch their raycast
    // target off, so they don't take the tap in its place.
    engine::GameObject* root = UiBuild::element(name, parent, size);
    engine::Image* back = UiBuild::image(root, sprite);
    root->addComponent<engine::Button>()->setTargetGraphic(back);
    return root;
}

// Returns the text rather than the row, because callers keep it as the tile's textPrice; it stays
// empty until a price is written to it. The position is relative to the parent given.
engine::Text* priceRow(engine::GameObject* parent, engine::Vector2 pos) {
    engine::GameObject* row = UiBuild::element("Price", parent, {260, 80}, pos);
    UiBuild::image(row, "UI/PanelDark")->setRaycastTarget(false);
    return UiBuild::label("TextPrice", row, "", {240, 70}, {0, 0}, style(44, engine::Palette::get("diamond"), true));
}

// The parts every package tile has: its title, the headline reward's holder and the price.
template <class T>
T* packageTile(engine::GameObject* root, const std::string& title) {
    // T must have the fields iconHolder and textPrice. The holder is an empty node of a reward
    // icon's size.
    auto* tile = root->addComponent<T>();
    UiBuild::label("Title", root, title, {300, 70}, {0, 170}, style(40, UiBuild::titleColor(), true));
    tile->iconHolder = UiBuild::element("IconHolder", root, RewardIcon::SIZE, {0, 40})->transform();
    tile->textPrice = priceRow(root, {0, -160});
    return tile;
}

// The package type is not set here: placePackageTile writes it on the new tile.
engine::GameObject* buildPackage(engine::GameObject* parent) {
    engine::GameObject* root = card("ItemPackageNonIap", parent, kTileSize);
    packageTile<ItemPackageNonIap>(root, "Offer");
    return root;
}

// The limit line fits exactly above the price: 50 high at -95 it ends at -120, where the price
// row, 80 high at -160, begins.
engine::GameObject* buildDailyLimit(engine::GameObject* parent) {
    engine::GameObject* root = card("ItemPackageNonIapDailyLimit", parent, kTileSize);
    auto* tile = packageTile<ItemPackageNonIapDailyLimit>(root, "Daily offer");
    tile->textLimit = UiBuild::label("TextLimit", root, "", {300, 50}, {0, -95}, style(32, UiBuild::textDimColor()));
    return root;
}

engine::GameObject* buildDiamond(engine::GameObject* parent) {
    engine::GameObject* root = card("ItemPackageNonIapDiamond", parent, kTileSize);
    auto* tile = packageTile<ItemPackageNonIapDiamond>(root, "Diamonds");
    // A corner mark that overhangs the tile: its top is at 215 + 30 = 245 against the tile's 220,
    // its right edge at 120 + 48 = 168 against 150.
    engine::GameObject* mark = UiBuild::element("GroupX2", root, {96, 60}, {120, 215});
    UiBuild::image(mark, "UI/ButtonRed")->setRaycastTarget(false);
    UiBuild::label("Label", mark, "x2", {90, 56}, {0, 0}, style(36, engine::Color::white(), true));
    tile->groupX2 = mark;
    return root;
}

// Doesn't go through packageTile, because here the price row belongs inside one of two alternative
// faces instead of directly under the root.
engine::GameObject* buildFreePerDay(engine::GameObject* parent) {
    engine::GameObject* root = card("ItemGetFreePerDay", parent, kTileSize);
    auto* tile = root->addComponent<ItemGetFreePerDay>();
    UiBuild::label("Title", root, "Gold", {300, 70}, {0, 170}, style(40, UiBuild::titleColor(), true));
    tile->iconHolder = UiBuild::element("IconHolder", root, RewardIcon::SIZE, {0, 40})->transform();
    // Positive: the free claim by ad; negative: the price.
    engine::GameObject* free = UiBuild::element("WatchAd", root, {260, 80}, {0, -160});
    UiBuild::image(free, "UI/ButtonOrange")->setRaycastTarget(false);
    UiBuild::label("Label", free, "Free", {240, 70}, {0, 0}, style(44, engine::Color::white(), true));
    // Has the same size and place as the WatchAd face, since the two are alternatives held by one
    // ItemNode.
    engine::GameObject* priced = UiBuild::element("Priced", root, {260, 80}, {0, -160});
    // No offset here: the Priced node already sits at -160, and a second -160 would put the row at
    // -320, below the tile's edge at -220.
    tile->textPrice = priceRow(priced, {0, 0});
    auto* node = root->addComponent<ItemNode>();
    node->itemPositive = free;
    node->itemNegative = priced;
    tile->nodeWatchAd = node;
    tile->textLimit = UiBuild::label("TextLimit", root, "", {300, 50}, {0, -95}, style(32, UiBuild::textDimColor()));
    engine::Text* count = UiBuild::label("TextFreeCount", root, "", {200, 44}, {80, 205}, style(30, engine::Palette::get("success"), true));
    // The tile's field takes an ItemText, so the plain label is wrapped: the component sits on the
    // label's own object and is pointed at its text.
    auto* countText = count->gameObject()->addComponent<ItemText>();
    countText->textContent = count;
    tile->itemTextFreeCount = countText;
    return root;
}

// The active and inactive faces of a pass tile: the time left, or the price.
template <class T>
T* passTile(engine::GameObject* root, const std::string& title, const std::string& perks) {
    // T must have the fields iconHolder, textTimeLeft, textPrice and nodeActivated.
    auto* tile = root->addComponent<T>();
    UiBuild::label("Title", root, title, {900, 70}, {0, 105}, style(48, UiBuild::titleColor(), true));
    // The perks span -260 to 140 (400 wide around -60), which leaves 10 before the faces, whose
    // left edge is at 300 - 150 = 150. A wider text would run into them.
    UiBuild::label("Perks", root, perks, {400, 150}, {-60, -20}, style(32, UiBuild::textColor()));
    tile->iconHolder = UiBuild::element("IconHolder", root, RewardIcon::SIZE, {-360, -10})->transform();
    engine::GameObject* active = UiBuild::element("Activated", root, {300, 120}, {300, -40});
    UiBuild::label("Label", active, "Active", {300, 60}, {0, 30}, style(40, engine::Palette::get("success"), true));
    tile->textTimeLeft = UiBuild::label("TextTimeLeft", active, "", {300, 50}, {0, -30}, style(32, UiBuild::textDimColor()));
    // Same rectangle as the active face; the node below holds both, with the running pass as the
    // positive side.
    engine::GameObject* inactive = UiBuild::element("Inactive", root, {300, 120}, {300, -40});
    tile->textPrice = priceRow(inactive, {0, 0});
    auto* node = root->addComponent<ItemNode>();
    node->itemPositive = active;
    node->itemNegative = inactive;
    tile->nodeActivated = node;
    return tile;
}

// The perks are fixed text, not read from the pass's data, so a change to what the pass grants has
// to be repeated here. The same holds for the value pass.
engine::GameObject* buildPrivilegePass(engine::GameObject* parent) {
    engine::GameObject* root = card("ItemPrivilegeMonthlyPass", parent, kWideTileSize, "UI/PanelLight");
    passTile<ItemPrivilegeMonthlyPass>(root, "Privilege Pass",
                                       "30 days: stamina limit 50, unlimited raids, faster days, no ads");
    return root;
}

engine::GameObject* buildValuePass(engine::GameObject* parent) {
    engine::GameObject* root = card("ItemValueMonthlyPass", parent, kWideTileSize, "UI/PanelLight");
    auto* tile = passTile<ItemValueMonthlyPass>(root, "Value Pass", "30 days: diamonds, gold, blueprints and runes every day");
    // Sits inside the top right corner: it spans 426 to 474 across and 96 to 144 up, within the
    // tile's 480 and 150.
    engine::GameObject* ready = UiBuild::element("MarkerReadyClaim", root, {48, 48}, {450, 120});
    UiBuild::image(ready, "UI/Badge")->setRaycastTarget(false);
    ready->setActive(false);  // shown while an active pass has today's reward waiting
    tile->listMarkerReadyClaim.emplace_back(ready);
    return root;
}

// A smaller square tile without a price row; its icon and title are fixed, so no nodes are handed
// to the component.
engine::GameObject* buildValuePack(engine::GameObject* parent) {
    engine::GameObject* root = card("ItemValuePack", parent, {300, 300});
    root->addComponent<ItemValuePack>();
    UiBuild::image(UiBuild::element("Icon", root, {160, 160}, {0, 30}), "Icons/Reward/ValuePack")->setRaycastTarget(false);
    UiBuild::label("Title", root, "Value Packs", {280, 60}, {0, -100}, style(38, UiBuild::titleColor(), true));
    return root;
}

// The root is a plain image instead of a card, because the tile has two separate buttons: the
// chest and the free claim by ad.
engine::GameObject* buildGemSupplyBox(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ItemPackageGemSupplyBox", parent, kTileSize);
    UiBuild::image(root, "UI/Tile");
    auto* tile = root->addComponent<ItemPackageGemSupplyBox>();
    // The click handlers capture this Ref by value and test it before the call, so a click that
    // finds no tile does nothing.
    engine::Ref<ItemPackageGemSupplyBox> ref(tile);

    ButtonText* chest = UiBuild::textButton("ButtonChest", root, "UI/PanelDark", "", {240, 220}, {0, 60});
    // The chest picture covers much of its button, so it must not catch the taps meant for the
    // button.
    tile->iconChest = UiBuild::image(UiBuild::element("Chest", chest->gameObject(), {170, 170}), "Icons/Reward/GemChest");
    tile->iconChest->setRaycastTarget(false);
    chest->onClick().add([ref] {
        if (ref) ref->onClickChest();
    });
    tile->textCountLeft = UiBuild::label("TextCountLeft", root, "{0} more for a better gem", {300, 50}, {0, -85},
                                         style(30, UiBuild::textDimColor()));
    tile->textPrice = priceRow(root, {0, -160});
    ButtonText* ad = UiBuild::textButton("ButtonGetFreeAd", root, "UI/ButtonOrange", "Free", {150, 70}, {90, 195}, 36);
    ad->onClick().add([ref] {
        if (ref) ref->onClickFreeAd();
    });
    tile->buttonGetFreeAd = ad->gameObject();
    return root;
}

engine::GameObject* buildMagicBook(engine::GameObject* parent) {
    engine::GameObject* root = card("ItemMagicBook", parent, {300, 360});
    auto* item = root->addComponent<ItemMagicBook>();
    // The locked and unlocked groups both fill the whole card and neither is switched off here.
    // The item gets both, so that it can show the one that applies.
    engine::GameObject* locked = UiBuild::stretched("GroupLocked", root);
    UiBuild::image(locked, "UI/TileLocked")->setRaycastTarget(false);
    item->textLocked = UiBuild::label("TextLocked", locked, "", {280, 80}, {0, -120}, style(32, UiBuild::textDimColor()));
    engine::GameObject* unlocked = UiBuild::stretched("GroupUnlocked", root);
    auto* skill = UiBuild::image(UiBuild::element("ImageSkill", unlocked, {160, 160}, {0, 60}), "Icons/Skill/None");
    skill->setRaycastTarget(false);
    item->imageSkill = skill;
    item->textLevel = UiBuild::label("TextLevel", unlocked, "", {280, 60}, {0, -55}, style(40, UiBuild::textColor(), true));
    UiBuild::image(UiBuild::element("BarBack", unlocked, {240, 30}, {0, -120}), "UI/Bar/Back")->setRaycastTarget(false);
    // Lies exactly over BarBack with the same size. As a horizontally filled image it shows
    // progress by its fill amount, so its width never has to change.
    auto* bar = UiBuild::image(UiBuild::element("BarRune", unlocked, {240, 30}, {0, -120}), "UI/Bar/Fill", engine::Color::white(), false);
    bar->setType(engine::Image::Type::Filled);
    bar->setFillMethod(engine::Image::FillMethod::Horizontal);
    bar->setRaycastTarget(false);
    item->barRune = bar;
    item->groupLocked = locked;
    item->groupUnlocked = unlocked;
    return root;
}

engine::GameObject* buildStageProgression(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ItemStageProgression", parent, {960, 220});
    UiBuild::image(root, "UI/PanelLight");
    auto* item = root->addComponent<ItemStageProgression>();
    engine::Ref<ItemStageProgression> ref(item);
    // The three chest looks share one place and size, so switching between them doesn't move the
    // chest.
    auto chest = [root](const char* name, const char* sprite) {
        engine::GameObject* go = UiBuild::element(name, root, {150, 150}, {-370, 20});
        UiBuild::image(go, sprite);
        return go;
    };
    item->chestClosed = chest("ChestClosed", "Icons/Reward/ChestClosed");
    item->chestOpened = chest("ChestOpened", "Icons/Reward/ChestOpened");
    engine::GameObject* opening = chest("ChestOpening", "Icons/Reward/ChestReady");
    // Only this look gets a button; the closed and the opened chest have no click handler.
    opening->addComponent<engine::Button>()->onClick().add([ref] {
        if (ref) ref->onClickChestOpening();
    });
    item->chestOpening = opening;
    item->textClearance = UiBuild::label("TextClearance", root, "", {220, 44}, {-370, -82}, style(28, UiBuild::textDimColor()));
    // Four rewards right of the chest, the last one ending inside the tile.
    for (int i = 0; i < 4; ++i) {
        // The centres are 180 apart: -160, 20, 200 and 380. The first lies clear of the chest,
        // whose right edge is at -370 + 75 = -295.
        engine::GameObject* slot = UiBuild::element("Reward" + std::to_string(i), root, RewardIcon::SIZE, {-160.f + 180.f * i, 10});
        auto* reward = slot->addComponent<ItemStageProgressionReward>();
        // The slot is its own icon holder, and the list keeps the slots in order from left to
        // right.
        reward->iconHolder = slot->transform();
        item->listItemReward.emplace_back(reward);
    }
    return root;
}

// Copies the path into an owned string for the registry call and moves the builder on.
void put(std::string_view path, engine::TemplateBuilder builder) {
    engine::Resources::registerTemplate(std::string(path), std::move(builder));
}

}  // namespace

namespace ShopTemplates {

// The flag makes repeated calls cheap, so the place functions can call this each time without
// relying on a start-up order. A new tile needs a line here as well as its path constant.
void registerAll() {
    static bool done = false;
    if (done) return;
    done = true;
    put(PATH_PACKAGE, buildPackage);
    put(PATH_FREE_PER_DAY, buildFreePerDay);
    put(PATH_DAILY_LIMIT, buildDailyLimit);
    put(PATH_DIAMOND, buildDiamond);
    put(PATH_PRIVILEGE_PASS, buildPrivilegePass);
    put(PATH_VALUE_PASS, buildValuePass);
    put(PATH_VALUE_PACK, buildValuePack);
    put(PATH_GEM_SUPPLY_BOX, buildGemSupplyBox);
    put(PATH_MAGIC_BOOK, buildMagicBook);
    put(PATH_STAGE_PROGRESSION, buildStageProgression);
}

engine::GameObject* placePackageTile(std::string_view path, engine::GameObject* parent, PackageType packageType) {
    registerAll();
    // Stays open until the function returns, so packageType is written before the tile wakes.
    // Closing it right after instantiate would let the tile wake with its default type.
    engine::Engine::BuildScope build;
    engine::GameObject* go = engine::Resources::instantiate(std::string(path), parent);
    if (!go) return nullptr;
    // A template without this component is still returned, and packageType is then ignored.
    if (auto* tile = go->getComponent<ItemPackageNonIap>()) tile->packageType = packageType;
    return go;
}

// Works as placePackageTile does, with the path fixed and the chest kind as the authored field;
// the scope must likewise outlast that write.
engine::GameObject* placeGemSupplyBox(engine::GameObject* parent, GemSupplyType type) {
    registerAll();
    engine::Engine::BuildScope build;
    engine::GameObject* go = engine::Resources::instantiate(std::string(PATH_GEM_SUPPLY_BOX), parent);
    if (!go) return nullptr;
    if (auto* tile = go->getComponent<ItemPackageGemSupplyBox>()) tile->gemSupplyType = type;
    return go;
}

}  // namespace ShopTemplates
