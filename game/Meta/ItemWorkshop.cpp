/*
 * Draws one workshop tile from stored state and turns its taps into collecting, upgrading or
 * accelerating. The helpers hold the level, the upgrade start and the reward counts, so the tile
 * itself keeps little more than its countdown handle, and refresh() can rebuild the view at any
 * moment. Actions change the helpers first and redraw afterwards. Callbacks from ads, dialogs and
 * windows may outlive the tile, so they check a reference before touching it.
 */
#include "Meta/ItemWorkshop.h"

#include <cmath>
#include <string>

#include "Helper/AdHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GameToast.h"
#include "Helper/ProductPackageHelper.h"
#include "Kestrum/Utility/SaturatingCast.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Meta/MetaConstants.h"

namespace {

int32_t available(TimedRewardId id) { return TimedRewardHelper::getRewardSnapshot(id).availableCount; }

// The day test is strict: with requiredDay 5 the upgrade opens at day 6, not at day 5. Diamonds
// equal to the price are enough.
bool canUpgrade(const WorkshopInfo& info) {
    return info.requiredDay < StageHelper::reachedDayNumber() && DiamondHelper::value() >= info.upgradePriceDiamond;
}

}  // namespace

void ItemWorkshop::start() {
    isStarted = true;
    refresh();
}

void ItemWorkshop::onEnable() {
    // An enable that comes before start() draws nothing, because build() assigns rewardType and
    // the widgets only after adding the component. Later enables redraw, which catches up with
    // time passed while hidden.
    if (isStarted) refresh();
}

void ItemWorkshop::refresh() {
    WorkshopInfo info = WorkshopHelper::getWorkshopInfo(rewardType);
    bool upgrading = WorkshopHelper::isUpgrading(rewardType);
    if (upgrading) {
        const float elapsed = WorkshopHelper::getElapsedTimeHourFromStartUpgrading(rewardType);
        if (elapsed >= info.upgradeHours) {
            // The returned info replaces the old one, so the headline, price and button below are
            // drawn for the new level.
            info = WorkshopHelper::increaseWorkshopLevel(rewardType);
            upgrading = false;
        } else {
            // Each refresh during an upgrade restarts the countdown; without this stop, two
            // routines would write the same label.
            if (countdown_) stopRoutine(countdown_);
            // With upgradeHours 2 and 1.5 hours elapsed, 0.5 * 3600 gives a countdown of 1800
            // seconds.
            const double secondsLeft = (static_cast<double>(info.upgradeHours) - elapsed) * 3600.0;
            countdown_ = startRoutine(countdown(truncateToInt64(secondsLeft)));
        }
    }
    if (ItemNode* side = nodeUpgrade_Acceleration.get()) side->setPositive(!upgrading);

    if (engine::Text* headline = textHeadLine.get())
        headline->setText(TUtils::FormatString(MetaText::FORMAT_WORKSHOP_HEADLINE, WorkshopHelper::getWorkshopName(rewardType),
                                               UiHelper::getFormattedLevel(info.level)));
    if (ItemNode* button = nodeButtonUpgrade.get()) button->setPositive(canUpgrade(info));
    if (engine::Text* price = textUpgradePrice.get())
        price->setText(UiHelper::getFormattedRelativePrice(DiamondHelper::value(), info.upgradePriceDiamond));
    if (engine::GameObject* ad = buttonCollectAd.get()) ad->setActive(available(WorkshopHelper::getTimedIdFree(rewardType)) > 0);
    refreshProduction();
}

// Also called alone after a collect and by the slots, so it reads the info and snapshot itself.
// All slots and the collect button are drawn from one snapshot and therefore agree with each
// other.
void ItemWorkshop::refreshProduction() {
    const WorkshopInfo info = WorkshopHelper::getWorkshopInfo(rewardType);
    const RewardSnapshot snapshot = TimedRewardHelper::getRewardSnapshot(WorkshopHelper::getTimedIdInterval(rewardType));
    if (ItemNode* collect = nodeButtonCollect.get()) collect->setPositive(snapshot.availableCount > 0);
    engine::Ref<ItemWorkshop> self(this);
    for (size_t i = 0; i < listItemReward.size(); ++i) {
        WorkshopRewardSlot* slot = listItemReward[i].get();
        if (!slot) continue;
        slot->setData(info, static_cast<int32_t>(i), snapshot);
        // When one slot's countdown ends, the whole production row is redrawn, since the collect
        // button and the other slots depend on the same count.
        slot->setRewardCountdownEndedCallback([self] {
            if (self) self->refreshProduction();
        });
    }
}

engine::Routine ItemWorkshop::countdown(int64_t seconds) {
    // Zero is shown for a second too: 3 displays 3, 2, 1, 0 and takes four waits. The extra second
    // covers the fraction cut off when the time left was truncated.
    for (int64_t left = seconds; left >= 0; --left) {
        if (engine::Text* text = textUpgradeTimeleft.get()) text->setText(TUtils::formatTimerHours(left));
        co_await GameConfig::waitOneSecond();
    }
    co_await engine::nextFrame();
    // The handle is cleared first because refresh() stops whatever it holds, which would be this
    // very routine if the upgrade were not yet due and a new countdown had to start.
    countdown_ = {};
    refresh();  // completes the upgrade
}

void ItemWorkshop::onClickCollect() {
    const TimedRewardId production = WorkshopHelper::getTimedIdInterval(rewardType);
    // Everything produced is taken in one go: the same n is used up in the timed reward and
    // multiplied into the amount.
    const int32_t n = available(production);
    if (n <= 0) return;
    TimedRewardHelper::countToNextReward(production, n);
    // The product is formed in 64 bits, so it can't overflow before it is narrowed. With 3 batches
    // of 50 the grant is 150.
    const int64_t amount = static_cast<int64_t>(n) * WorkshopHelper::getWorkshopInfo(rewardType).rewardAmount;
    grant(rewardType, truncateToInt32(static_cast<double>(amount)));
    refreshProduction();
    CheckNotificationEvent::trigger();
}

void ItemWorkshop::onClickCollectAd() {
    engine::Ref<ItemWorkshop> self(this);
    // The type is copied because the ad callback needs it even when the tile is gone; the batch is
    // granted either way, and only hiding the button needs the tile.
    const PackageRewardType type = rewardType;
    const std::string itemId = std::string(MetaText::AD_ITEM_WORKSHOP_PREFIX) + enumName(type);
    AdHelper::showRewardedVideoValidated(itemId, [self, type] {
        TimedRewardHelper::countToNextReward(WorkshopHelper::getTimedIdFree(type), 1);
        if (self)
            if (engine::GameObject* ad = self->buttonCollectAd.get()) ad->setActive(false);
        // The workshop info is read when the reward arrives, so a level gained in the meantime
        // counts towards the batch.
        grant(type, WorkshopHelper::getWorkshopInfo(type).rewardAmount);
    }, {});
}

void ItemWorkshop::grant(PackageRewardType type, int32_t amount) {
    const std::vector<PackageItem> list = ProductPackageHelper::validateListPackageItem(
        {PackageItem(type, amount)}, 1.f, &WorkshopHelper::gemGradeWeights());
    CanvasGlobal::showRewardList(list, "", true);
}

void ItemWorkshop::onClickUpgrade() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    engine::Ref<ItemWorkshop> self(this);
    const PackageRewardType type = rewardType;
    // The window takes the price and starts the upgrade in one frame; the tile redraws after it closed.
    canvas->showPopupWorkshopUpgrade(type, WorkshopHelper::getWorkshopInfo(type), [self] {
        if (self) self->refresh();
    });
}

void ItemWorkshop::onClickDisabledUpgrade() {
    const WorkshopInfo info = WorkshopHelper::getWorkshopInfo(rewardType);
    // Tests the two conditions of canUpgrade in reverse, with the day first, so a player lacking
    // both hears only about the day. If both have been met since the tile was drawn, the tap shows
    // nothing.
    if (info.requiredDay >= StageHelper::reachedDayNumber()) {
        GameToast::show(TUtils::FormatString(MetaText::FORMAT_WORKSHOP_REQUIRED_DAY, info.requiredDay), MetaText::TOAST_SECONDS);
    } else if (DiamondHelper::value() < info.upgradePriceDiamond) {
        DiamondHelper::showInsufficientToast();
    }
}

int32_t ItemWorkshop::getAcceleratePrice(PackageRewardType type) {
    // With upgradeHours 2 and 0.5 hours elapsed, 1.5 * 30 gives 45 diamonds. Truncation makes the
    // price 0 once less than two minutes remain.
    const float hoursLeft =
        WorkshopHelper::getWorkshopInfo(type).upgradeHours - WorkshopHelper::getElapsedTimeHourFromStartUpgrading(type);
    return truncateToInt32(hoursLeft * 30.f);
}

void ItemWorkshop::onClickAccelerate() {
    if (!WorkshopHelper::isUpgrading(rewardType)) return;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    const auto listener = canvas->showDialogConfirmAccelerateUpgrade(getAcceleratePrice(rewardType));
    engine::Ref<ItemWorkshop> self(this);
    const PackageRewardType type = rewardType;
    // The price shown in the dialog is not captured: confirmAccelerate gets only the type and
    // works the price out again. The refresh runs whether or not the payment went through.
    listener->setActionOnRightButtonClick([self, type] {
        confirmAccelerate(type);
        if (self) self->refresh();
    });
}

void ItemWorkshop::confirmAccelerate(PackageRewardType type) {
    if (!WorkshopHelper::isUpgrading(type)) return;
    const WorkshopInfo info = WorkshopHelper::getWorkshopInfo(type);
    // Its time is up: the tile's refresh completes it, free of charge.
    if (WorkshopHelper::getElapsedTimeHourFromStartUpgrading(type) >= info.upgradeHours) return;
    // The level rises only if the diamonds were actually taken; a failed payment leaves the
    // upgrade running.
    if (DiamondHelper::tryToConsume(getAcceleratePrice(type))) WorkshopHelper::increaseWorkshopLevel(type);
}

// ---- layout ------------------------------------------------------------------------------------------

namespace {

constexpr engine::Vector2 kTileSize{980, 380};
constexpr engine::Vector2 kButtonSize{300, 110};

// Takes the handler as a member function pointer and calls it through the tile's reference, so a
// click after the tile is gone does nothing.
template <class F>
ButtonText* button(engine::GameObject* parent, const std::string& name, std::string_view sprite, const std::string& label,
                   engine::Vector2 pos, engine::Ref<ItemWorkshop> tile, F onClick) {
    ButtonText* b = UiBuild::textButton(name, parent, sprite, label, kButtonSize, pos, 40);
    b->onClick().add([tile, onClick] {
        if (ItemWorkshop* t = tile.get()) (t->*onClick)();
    });
    return b;
}

// The ItemNode is put on the owner, which is the parent of both looks, so switching either look
// off leaves the node itself active.
ItemNode* twoState(engine::GameObject* owner, engine::GameObject* positive, engine::GameObject* negative) {
    auto* node = owner->addComponent<ItemNode>();
    node->itemPositive = positive;
    node->itemNegative = negative;
    return node;
}

}  // namespace

// Creates the objects and wires them to the tile, but fills in no values: texts start empty and
// the states are set by the first refresh().
ItemWorkshop* ItemWorkshop::build(engine::GameObject* parent, PackageRewardType type) {
    engine::GameObject* root = UiBuild::element("ItemWorkshop" + enumName(type), parent, kTileSize);
    UiBuild::image(root, "UI/PanelLight");
    auto* tile = root->addComponent<ItemWorkshop>();
    tile->rewardType = type;
    const engine::Ref<ItemWorkshop> ref(tile);

    UiBuild::LabelStyle headline;
    headline.size = 52;
    headline.bold = true;
    headline.color = UiBuild::titleColor();
    headline.alignment = engine::TextAnchor::MiddleLeft;
    tile->textHeadLine = UiBuild::label("Headline", root, "", {600, 80}, {-160, 130}, headline);
    UiBuild::element("Slots", root, {600, 200}, {-160, -40});

    UiBuild::LabelStyle small;
    small.size = 38;
    small.color = UiBuild::textColor();

    // The upgrade side and the acceleration side share the right column.
    engine::GameObject* upgradeSide = UiBuild::element("UpgradeSide", root, {320, 240}, {320, 60});
    engine::GameObject* accelerateSide = UiBuild::element("AccelerateSide", root, {320, 240}, {320, 60});
    tile->nodeUpgrade_Acceleration = twoState(root, upgradeSide, accelerateSide);

    tile->textUpgradePrice = UiBuild::label("Price", upgradeSide, "", {300, 60}, {0, 80}, small);
    // The enabled and disabled buttons share one position; the node below picks which is shown,
    // and each has its own tap handler.
    ButtonText* upgrade = button(upgradeSide, "ButtonUpgrade", "UI/ButtonGreen", "Upgrade", {0, -20}, ref, &ItemWorkshop::onClickUpgrade);
    ButtonText* disabled = button(upgradeSide, "ButtonUpgradeDisabled", "UI/ButtonDisabled", "Upgrade", {0, -20}, ref,
                                  &ItemWorkshop::onClickDisabledUpgrade);
    tile->nodeButtonUpgrade = twoState(upgradeSide, upgrade->gameObject(), disabled->gameObject());

    tile->textUpgradeTimeleft = UiBuild::label("TimeLeft", accelerateSide, "", {300, 60}, {0, 80}, small);
    button(accelerateSide, "ButtonAccelerate", "UI/ButtonOrange", "Speed up", {0, -20}, ref, &ItemWorkshop::onClickAccelerate);

    engine::GameObject* collectRow = UiBuild::element("CollectRow", root, {320, 120}, {320, -120});
    ButtonText* collect = button(collectRow, "ButtonCollect", "UI/Button", "Collect", {0, 0}, ref, &ItemWorkshop::onClickCollect);
    engine::GameObject* idle = UiBuild::element("CollectIdle", collectRow, kButtonSize);
    UiBuild::image(idle, "UI/ButtonGrey");
    UiBuild::label("Label", idle, "Producing", kButtonSize, {0, 0}, small);
    tile->nodeButtonCollect = twoState(collectRow, collect->gameObject(), idle);

    // Parented to the root and not to either side, so the ad batch stays reachable while an
    // upgrade runs.
    ButtonText* ad = button(root, "ButtonCollectAd", "UI/Ad", "", {-430, -130}, ref, &ItemWorkshop::onClickCollectAd);
    // The shared helper builds 300 by 110 buttons, so the square icon is resized afterwards.
    engine::RectTransform::of(ad->gameObject())->setSizeDelta({100, 100});
    tile->buttonCollectAd = ad->gameObject();
    return tile;
}
