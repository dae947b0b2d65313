/*
 * Builds the workshop upgrade window, fills it for one machine and takes the payment. The builder
 * leaves the value labels empty and stores references to them in the window, and setData later
 * writes through those references. setData must run before the button is used, because the click
 * handler charges the price and starts the upgrade of the machine that setData stored. A
 * successful payment closes the window and hands the stored callback to Close.
 */
#include "Popup/PopupWorkshopUpgrade.h"

#include <string>
#include <vector>

#include "Helper/DiamondHelper.h"
#include "Helper/WorkshopHelper.h"
#include "Helper/WorkshopInfo.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Meta/ItemWorkshop.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupWorkshop.h"
#include "Popup/RewardIcon.h"
#include "engine/render/Palette.h"

namespace {

constexpr engine::Vector2 kUpgradePanel{900, 1100};

// One compared row: a label, the current value, an arrow and the next value.
void compareRow(engine::GameObject* root, const std::string& name, const std::string& label, float y,
                engine::Ref<engine::Text>& prev, engine::Ref<engine::Text>& next) {
    // The four pieces share y and keep fixed x positions, so the columns line up from row to row.
    // The two value labels go back through prev and next.
    PopupKit::text(name + "Label", root, label, {260, 80}, {-290, y}, 40, UiBuild::textDimColor());
    prev = PopupKit::text(name + "Prev", root, "", {220, 80}, {-50, y}, 44, UiBuild::textColor(), true);
    PopupKit::picture(name + "Arrow", root, "UI/Arrow", {56, 56}, {100, y});
    next = PopupKit::text(name + "Next", root, "", {220, 80}, {260, y}, 44, engine::Palette::get("success"), true);
}

engine::GameObject* buildUpgrade(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupWorkshopUpgrade>(parent, kUpgradePanel, PopupKit::localizedOr("workshop_upgrade_title", "Upgrade"), &root);
    engine::GameObject* holder = UiBuild::element("IconRewardHolder", root, RewardIcon::SIZE, {0, 280});
    window->iconRewardHolder = holder->transform();
    compareRow(root, "Level", "Level", 110, window->textPrevLevel, window->textNextLevel);
    compareRow(root, "Cooldown", "Per batch", 10, window->textPrevCdTime, window->textNextCdTime);
    compareRow(root, "Limit", "Storage", -90, window->textPrevLimit, window->textNextLimit);
    PopupKit::picture("IconTime", root, "Popup/Clock", {56, 56}, {-150, -220});
    window->textUpgradeTime = PopupKit::text("TextUpgradeTime", root, "", {300, 70}, {30, -220}, 44);
    // The button's own text is empty because the price is a separate label beside the diamond
    // picture, which setData can rewrite alone.
    ButtonText* upgrade = PopupKit::button("ButtonUpgrade", root, "UI/ButtonGreen", "", {420, 130}, {0, -400},
                                           PopupWorkshopUpgrade::ACTION_UPGRADE);
    PopupKit::picture("IconDiamond", upgrade->gameObject(), "Icons/Reward/Diamond", {70, 70}, {-140, 0});
    window->textUpgradePrice =
        PopupKit::text("TextUpgradePrice", upgrade->gameObject(), "", {260, 100}, {40, 0}, 44, UiBuild::textColor(), true);
    return root;
}

}  // namespace

// With the fallback text, 5 minutes reads "5 min"; a localized text has to keep the [VALUE] mark
// for the number to appear.
std::string PopupWorkshopUpgrade::formatCooldown(int32_t minutes) {
    return PopupKit::localizedOr("workshop_cooldown", "{[VALUE]} min", {std::to_string(minutes)});
}

void PopupWorkshopUpgrade::setData(PackageRewardType type, const WorkshopInfo& info, std::function<void()> callback) {
    rewardType = type;
    workshopInfo = info;
    upgradeCallback = std::move(callback);
    // Filling the window arms the button again, so a window that has already sold one upgrade can
    // sell the next.
    paid_ = false;
    // The next level's figures are worked out here while the current ones come from info, so info
    // must belong to the same machine as type, or the two columns compare different machines.
    const WorkshopInfo next = WorkshopHelper::buildWorkshopInfo(type, info.level + 1);
    PopupKit::setText(textPrevLevel, UiHelper::getFormattedLevel(info.level));
    PopupKit::setText(textNextLevel, UiHelper::getFormattedLevel(next.level));
    PopupKit::setText(textPrevCdTime, formatCooldown(info.cooldownMinutes));
    PopupKit::setText(textNextCdTime, formatCooldown(next.cooldownMinutes));
    PopupKit::setText(textPrevLimit, std::to_string(info.stepLimit));
    PopupKit::setText(textNextLimit, std::to_string(next.stepLimit));
    if (engine::Transform* holder = iconRewardHolder.get()) {
        // The list of children is copied before the loop, since destroying a child may change the
        // holder's own list. Clearing first keeps a second setData from stacking a new icon on the
        // old one.
        const std::vector<engine::Transform*> old = holder->children();
        for (engine::Transform* c : old) engine::destroy(c->gameObject());
        RewardIcon::place(holder, type, info.rewardAmount);
    }
    PopupKit::setText(textUpgradePrice, UiHelper::getFormattedRelativePrice(DiamondHelper::value(), info.upgradePriceDiamond));
    PopupKit::setText(textUpgradeTime, TUtils::formatTimerHours(static_cast<int64_t>(info.upgradeHours * 3600.f)));
}

void PopupWorkshopUpgrade::onClickButtonUpgrade() {
    if (paid_) return;
    // A refused payment returns before paid_ is set, so the window stays open and a later tap can
    // try again.
    if (!DiamondHelper::tryToConsume(workshopInfo.upgradePriceDiamond)) return;
    paid_ = true;
    // The upgrade starts in the frame of the payment, so both reach the disk in one write; the
    // after-close callback only redraws.
    WorkshopHelper::setStartUpgradingTime(rewardType);
    Close(upgradeCallback);
}

void PopupWorkshopUpgrade::registerTemplate() {
    if (!firstCall<&PopupWorkshopUpgrade::registerTemplate>()) return;
    PopupKit::registerWindow<PopupWorkshopUpgrade>(buildUpgrade);
    // The click is matched by the ACTION_UPGRADE name, the same constant the builder gave the
    // button; the two have to stay equal.
    PopupKit::registerClick<PopupWorkshopUpgrade, &PopupWorkshopUpgrade::onClickButtonUpgrade>(ACTION_UPGRADE);
}
