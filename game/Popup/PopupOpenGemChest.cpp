/*
 * Plays a timed chest opening and then hands the stored items to the reward list. setData picks
 * the chest picture and keeps the items, start() launches the opening routine, and that routine
 * swaps the effects, closes the window and shows the list.
 */
#include "Popup/PopupOpenGemChest.h"

#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/RewardIcon.h"
#include "engine/render/Palette.h"
#include "engine/tween/Tween.h"

// The items are copied because the list needs them only after the animation. Any supply type other
// than Common shows the sparkling chest.
void PopupOpenGemChest::setData(GemSupplyType supplyType, const std::vector<PackageItem>& items) {
    listItem = items;
    if (ItemNode* node = nodeChestCommon_Sparkling.get()) node->setPositive(supplyType == GemSupplyType::Common);
}

void PopupOpenGemChest::start() { startRoutine(opening()); }

// The burst appears at 2 s over the chest, and 0.2 s later the chest is hidden and the window
// gives way to the list, about 2.2 s after the start.
engine::Routine PopupOpenGemChest::opening() {
    co_await engine::seconds(OPEN_SECONDS);
    if (engine::GameObject* fx = fxExplosion.get()) fx->setActive(true);
    co_await engine::seconds(BURST_SECONDS);
    if (engine::GameObject* c = chest.get()) c->setActive(false);
    Close();
    PopupListPackageReward::show(listItem, PopupKit::localizedOr("gem_chest_opened", "Gems from the chest"), false);
}

namespace {

constexpr engine::Vector2 kPanel{900, 1000};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupOpenGemChest>(parent, kPanel, &root);
    // With the back key refused as well, closing is left to the opening routine.
    window->hideOnTouchOut = false;
    PopupKit::title(root, PopupKit::localizedOr("gem_chest_opening", "Opening..."), kPanel.y / 2 - 90);
    engine::GameObject* chest = UiBuild::element("Chest", root, {420, 420}, {0, -20});
    window->chest = chest;
    engine::Image* common = RewardIcon::picture("ChestCommon", chest, PackageRewardType::GemRandomCommon, {420, 420}, {0, 0});
    engine::Image* sparkling = RewardIcon::picture("ChestSparkling", chest, PackageRewardType::GemRandomSparkling, {420, 420}, {0, 0});
    // Both chest pictures fill the same rectangle; the node shows one of them, the common one
    // until setData chooses.
    auto* node = chest->addComponent<ItemNode>();
    node->itemPositive = common->gameObject();
    node->itemNegative = sparkling->gameObject();
    node->setPositive(true);
    window->nodeChestCommon_Sparkling = node;
    // A gentle shake while the chest opens.
    engine::Tween::scale(chest->transform(), 1.08f, 0.25f).setLoops(-1, engine::LoopType::Yoyo).setLink(chest).setUpdate(true);
    engine::Image* burst = PopupKit::picture("FxExplosion", root, "Gems/Burst", {700, 700}, {0, -20});
    // Stays off until opening() turns it on.
    burst->gameObject()->setActive(false);
    window->fxExplosion = burst->gameObject();
    return root;
}

}  // namespace

void PopupOpenGemChest::registerTemplate() {
    if (!firstCall<&PopupOpenGemChest::registerTemplate>()) return;
    PopupKit::registerWindow<PopupOpenGemChest>(build);
}
