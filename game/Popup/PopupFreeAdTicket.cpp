/*
 * Shows the ticket balance, the two daily tasks and the ticket packs, and pays out tickets for a
 * finished task or for diamonds. awake fills all texts and task states once; the click handlers do
 * not rely on those states but read the counters again. A claim takes its step from the
 * timed-reward counter first, then claimTask switches the row off, grants the tickets and
 * refreshes the balance. The pack rows, their button arguments and the pack list share one index,
 * so their order must stay the same.
 */
#include "Popup/PopupFreeAdTicket.h"

#include <algorithm>
#include <string>

#include "Helper/DateTimeHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/FreeAdTicketPack.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiWidgets.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/RewardIcon.h"

using UiWidgets::setShown;

namespace {

// The counter runs down: 4 left means no ad watched, 1 left means only the claim remains, 0 means
// claimed.
constexpr int32_t AD_STEPS_A_DAY = 4;  // three ads watched leave the one step that is the claim

// Reads a fresh snapshot at each call, so a check made right after a claim sees the lowered count.
int32_t available(TimedRewardId id) { return TimedRewardHelper::getRewardSnapshot(id).availableCount; }

void grant(PackageRewardType type, int32_t amount, const std::string& description) {
    PopupListPackageReward::show(type, amount, description, true);
}

// A row that is not there is skipped.
void setButton(const engine::Ref<ILvFreeAdTicket>& item, bool interactable) {
    if (ILvFreeAdTicket* row = item.get()) PopupKit::setInteractable(row->button, interactable);
}

}  // namespace

// ---- PopupFreeAdTicket ----

bool PopupFreeAdTicket::isAdTaskClaimable() { return available(TimedRewardId::TicketAd) == 1; }

// Both parts are needed: the time played stays above the limit after the claim, and only the
// counter then tells that the reward is gone.
bool PopupFreeAdTicket::is30MinsTaskClaimable() {
    return DateTimeHelper::getNowOnlineTimeInDay() >= SECONDS_FOR_TASK && available(TimedRewardId::Ticket30Mins) > 0;
}

void PopupFreeAdTicket::awake() {
    Popup::awake();
    refreshTicketAmount();
    const auto& packs = FreeAdTicketHelper::ticketPacks();
    // Bounded by both lists, so a pack without a row or a row without a pack is left alone.
    for (size_t i = 0; i < packs.size() && i < listItemPack.size(); ++i) {
        ILvFreeAdTicket* row = listItemPack[i].get();
        if (!row) continue;
        PopupKit::setText(row->textAmount, UiHelper::shortenAmount1K(packs[i].amount, "x"));
        PopupKit::setText(row->textPrice, UiHelper::shortenAmount10K(packs[i].price, ""));
        // The pack rows built below have no condition text, so this finds nothing in them; it
        // hides the text in a row that does have one.
        if (engine::Text* condition = row->textCondition.get()) condition->gameObject()->setActive(false);
    }
    PopupKit::setText(textRewardAmountAd, PopupKit::amountText(TASK_REWARD));
    PopupKit::setText(textRewardAmount30Mins, PopupKit::amountText(TASK_REWARD));
    setUpTasks();
}

// Writes the progress, button and alarm of both tasks. Only awake calls it, so a window left open
// does not follow later progress.
void PopupFreeAdTicket::setUpTasks() {
    const int32_t a = available(TimedRewardId::TicketAd);
    // Progress is 4 minus the steps left: 4 left gives 0/3 and 2 left gives 2/3. The max keeps a
    // claimed task, with 0 left, at 3/3 instead of 4/3.
    if (ILvFreeAdTicket* row = itemAd.get())
        PopupKit::setText(row->textCondition,
                          PopupKit::localizedOr("ticket_task_ads", "Ads watched {[VALUE]}/{[VALUE2]}",
                                                {std::to_string(AD_STEPS_A_DAY - std::max(a, 1)), std::to_string(ADS_FOR_TASK)}));
    setButton(itemAd, a == 1);
    setShown(alarmClaimAd, a == 1);

    const int32_t t = DateTimeHelper::getNowOnlineTimeInDay();
    // Whole minutes, rounded down and held at the goal: 1000 seconds show 16, 1799 show 29, and
    // anything from 1800 on shows 30.
    const int32_t minutes = t < SECONDS_FOR_TASK ? t / 60 : SECONDS_FOR_TASK / 60;
    if (ILvFreeAdTicket* row = item30Mins.get())
        PopupKit::setText(row->textCondition,
                          PopupKit::localizedOr("ticket_task_time", "Played {[VALUE]}/{[VALUE2]} min",
                                                {std::to_string(minutes), std::to_string(SECONDS_FOR_TASK / 60)}));
    const bool timeClaimable = is30MinsTaskClaimable();
    setButton(item30Mins, timeClaimable);
    setShown(alarmClaim30Mins, timeClaimable);
}

void PopupFreeAdTicket::refreshTicketAmount() {
    PopupKit::setText(textAmount, UiHelper::shortenAmount1K(FreeAdTicketHelper::value(), ""));
}

// The part both claims share. The caller has already checked the task and counted it. The button
// goes off before the reward window opens, and the balance is read only after the grant.
void PopupFreeAdTicket::claimTask(const engine::Ref<ILvFreeAdTicket>& item, const engine::Ref<engine::GameObject>& alarm) {
    setButton(item, false);
    setShown(alarm, false);
    grant(PackageRewardType::FreeAdTicket, TASK_REWARD, PopupKit::localizedOr("ticket_task_desc", "Daily task complete"));
    refreshTicketAmount();
    CheckNotificationEvent::trigger();
}

void PopupFreeAdTicket::onClickButtonClaimAd() {
    // Checked again at the tap: a window kept since another day or a second tap claims nothing.
    if (!isAdTaskClaimable()) return;
    // Takes the last step, 1 to 0, before the reward is given. isAdTaskClaimable wants exactly 1,
    // so the next tap is turned away.
    TimedRewardHelper::countToNextReward(TimedRewardId::TicketAd, 1);
    claimTask(itemAd, alarmClaimAd);
}

void PopupFreeAdTicket::onClickButtonClaim30Mins() {
    if (!is30MinsTaskClaimable()) return;
    // Counted before the grant, as for the ad task.
    TimedRewardHelper::countToNextReward(TimedRewardId::Ticket30Mins, 1);
    claimTask(item30Mins, alarmClaim30Mins);
}

void PopupFreeAdTicket::onClickButtonBuyWithDiamond(int32_t index) {
    const auto& packs = FreeAdTicketHelper::ticketPacks();
    // The index comes from the button's text argument, so it is checked against the pack list
    // before use.
    if (index < 0 || static_cast<size_t>(index) >= packs.size()) return;
    const FreeAdTicketPack& pack = packs[static_cast<size_t>(index)];
    // The price is taken first; when that fails the method ends with no tickets given and the
    // balance text unchanged.
    if (!DiamondHelper::tryToConsume(pack.price)) return;
    grant(PackageRewardType::FreeAdTicket, pack.amount, PopupKit::localizedOr("ticket_pack_desc", "Tickets bought"));
    refreshTicketAmount();
    CheckNotificationEvent::trigger();
}

// ---- Templates ----

namespace {

constexpr engine::Vector2 kPanel{960, 1560};
constexpr engine::Vector2 kRow{880, 180};

// Builds one row for a task or a pack. Tasks have a condition line, and their amount moves up by
// 35 to make room for it; packs keep the amount centred.
ILvFreeAdTicket* row(engine::GameObject* parent, const std::string& name, float y, std::string_view action,
                     const std::string& argument, const std::string& buttonLabel, bool withCondition) {
    engine::GameObject* go = UiBuild::element(name, parent, kRow, {0, y});
    UiBuild::image(go, "UI/PanelLight");
    auto* item = go->addComponent<ILvFreeAdTicket>();
    RewardIcon::picture("Icon", go, PackageRewardType::FreeAdTicket, {120, 120}, {-360, 0});
    item->textAmount = PopupKit::text("TextAmount", go, "", {200, 70}, {-190, withCondition ? 35.f : 0.f}, 48,
                                      UiBuild::titleColor(), true);
    if (withCondition)
        item->textCondition = PopupKit::text("TextCondition", go, "", {420, 60}, {-80, -40}, 34, UiBuild::textDimColor());
    ButtonText* b = PopupKit::button("Button", go, "UI/ButtonGreen", buttonLabel, {260, 110}, {290, 0}, action, argument);
    item->button = b;
    // The price is the button's own label. The task rows keep "Claim" there, since awake writes
    // prices only to the pack rows.
    item->textPrice = b->uiText();
    return item;
}

// The red-dot object of a task row. At (410, 60) with a size of 44 it reaches 432 and 82, just
// inside the top right corner of a row whose half size is 440 by 90.
engine::GameObject* alarm(engine::GameObject* rowObject) {
    engine::GameObject* dot = UiBuild::element("Alarm", rowObject, {44, 44}, {410, 60});
    UiBuild::image(dot, "UI/Badge", engine::Color::white(), false)->setRaycastTarget(false);
    return dot;
}

engine::GameObject* buildTicket(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupFreeAdTicket>(parent, kPanel, PopupKit::localizedOr("ticket_title", "Free-ad tickets"), &root);
    RewardIcon::picture("IconBalance", root, PackageRewardType::FreeAdTicket, {80, 80}, {-80, 590});
    window->textAmount = PopupKit::text("TextAmount", root, "0", {200, 80}, {60, 590}, 52, UiBuild::textColor(), true);

    PopupKit::text("HeaderTasks", root, "Daily tasks", {800, 70}, {0, 480}, 44, UiBuild::titleColor(), true);
    ILvFreeAdTicket* ad = row(root, "ItemAd", 360, PopupFreeAdTicket::ACTION_CLAIM_AD, "", "Claim", true);
    window->itemAd = ad;
    // The same text object as the row's amount, so awake can write the task reward through the
    // window's own field.
    window->textRewardAmountAd = ad->textAmount;
    window->alarmClaimAd = alarm(ad->gameObject());
    ILvFreeAdTicket* time = row(root, "Item30Mins", 160, PopupFreeAdTicket::ACTION_CLAIM_30_MINS, "", "Claim", true);
    window->item30Mins = time;
    window->textRewardAmount30Mins = time->textAmount;
    window->alarmClaim30Mins = alarm(time->gameObject());

    PopupKit::text("HeaderPacks", root, "Ticket packs", {800, 70}, {0, 20}, 44, UiBuild::titleColor(), true);
    // Rows lie at -110, -310 and -510; at 180 high they leave gaps of 20. The number passed as the
    // argument is the pack index that the buy handler receives.
    for (int i = 0; i < 3; ++i) {
        ILvFreeAdTicket* pack = row(root, "ItemPack" + std::to_string(i), -110.f - 200.f * i, PopupFreeAdTicket::ACTION_BUY,
                                    std::to_string(i), "", false);
        RewardIcon::picture("IconDiamond", pack->button->gameObject(), PackageRewardType::Diamond, {56, 56}, {-90, 0});
        window->listItemPack.emplace_back(pack);
    }
    return root;
}

}  // namespace

void PopupFreeAdTicket::registerTemplate() {
    if (!firstCall<&PopupFreeAdTicket::registerTemplate>()) return;
    PopupListPackageReward::registerTemplates();
    PopupKit::registerWindow<PopupFreeAdTicket>(buildTicket);
    PopupKit::registerClick<PopupFreeAdTicket, &PopupFreeAdTicket::onClickButtonClaimAd>(ACTION_CLAIM_AD);
    PopupKit::registerClick<PopupFreeAdTicket, &PopupFreeAdTicket::onClickButtonClaim30Mins>(ACTION_CLAIM_30_MINS);
    // The indexed form hands the button's argument to the handler as a number; the two claim
    // buttons carry none.
    PopupKit::registerIndexedClick<PopupFreeAdTicket, &PopupFreeAdTicket::onClickButtonBuyWithDiamond>(ACTION_BUY);
}
