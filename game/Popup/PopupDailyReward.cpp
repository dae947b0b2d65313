/*
 * Draws the seven cells from two stored values, the claims left today and the running number of
 * signed days, and turns a tap on Get or a watched ad into one claim. Both ways end in grantClaim,
 * which is static and needs no window; showClaimed then changes only what is on screen. The claim
 * is counted and the new day stored before the reward is given. The builders below fill the fields
 * that the window's methods read, and registerTemplate ties the builder and the two button actions
 * to the class.
 */
#include "Popup/PopupDailyReward.h"

#include <string>

#include "Helper/AdHelper.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/CurrencyType.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Helper/HeroHelper.h"
#include "Helper/OnlineTimeHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/UiWidgets.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Kestrum/UI/ItemSprite.h"

engine::Ref<PopupDailyReward> PopupDailyReward::instance_;
// Indexed by day minus 1. The last value is paid only when the hero is already owned.
const std::array<int32_t, PopupDailyReward::DAYS> PopupDailyReward::listReward{20, 20, 30, 30, 30, 40, 50};

using UiWidgets::setShown;

namespace {

constexpr std::string_view ANALYTICS_ITEM_TYPE = "daily_reward";

}  // namespace

// ---- Window ----

void PopupDailyReward::awake() {
    Popup::awake();
    instance_ = this;
}

void PopupDailyReward::onDestroy() {
    // Another copy may have taken the slot since, so only the window that still holds it clears
    // it.
    if (instance_.get() == this) instance_ = {};
    Popup::onDestroy();
}

void PopupDailyReward::onEnable() {
    Popup::onEnable();
    // Taken again on each enable, so the window shown last is the one instance() returns.
    instance_ = this;
    updateGroupDailyReward();
}

void PopupDailyReward::updateGroupDailyReward() {
    const int32_t a = TimedRewardHelper::getRewardSnapshot(TimedRewardId::DailyReward).availableCount;
    const int32_t s = OnlineTimeHelper::getSignedDay();
    // t is the day in focus, from 1 to 7. With 9 signed days and a claim left it is 1 + 9 % 7 = 3:
    // days 1 and 2 are claimed, day 3 is ready, the rest are to come. After that claim it is 0 +
    // 10 % 7 = 3 again, and day 3 now falls to the last branch as claimed.
    const int32_t t = (a > 0 ? 1 : 0) + s % DAYS;
    for (int32_t d = 1; d <= DAYS && static_cast<size_t>(d - 1) < listItemDailyReward.size(); ++d) {
        ILvDailyReward* cell = listItemDailyReward[static_cast<size_t>(d - 1)].get();
        if (!cell) continue;
        cell->setData(d, listReward[static_cast<size_t>(d - 1)]);
        if (d < t) {
            cell->setClaimed();
        } else if (d > t) {
            cell->setUnclaimed();
        } else if (a > 0) {
            cell->setReadyClaim();
        } else {
            cell->setClaimed();
        }
        // Day 7 has two looks: the node's positive side is the diamond, its negative side the
        // hero. This runs after setData so that the hero's name is the last text written to the
        // amount.
        if (d == DAYS) {
            const bool heroOwned = HeroHelper::isOwned(HERO_ID);
            if (ItemNode* node = cell->nodeDiamondCharacter.get()) node->setPositive(heroOwned);
            // The hero is the whole reward while not owned: its name, not the diamonds' amount.
            if (!heroOwned) PopupKit::setText(cell->textAmount, HeroHelper::getCharacterName(HERO_ID));
        }
    }
    // The buttons and the come-back text share one strip of the window, so exactly one of the two
    // sides is shown.
    setShown(buttonGet, a > 0);
    setShown(buttonAdx3, a > 0);
    setShown(textComebackTmr, a <= 0);
}

int32_t PopupDailyReward::grantClaim(int32_t multiply) {
    // One claim a day, however many taps or ads reach here.
    if (TimedRewardHelper::getRewardSnapshot(TimedRewardId::DailyReward).availableCount <= 0) return -1;
    // Used up before anything is granted, so a second call that arrives later stops at the check
    // above.
    TimedRewardHelper::countToNextReward(TimedRewardId::DailyReward, 1);
    const int32_t s = OnlineTimeHelper::getSignedDay();
    OnlineTimeHelper::setSignedDay(s + 1);
    // Taken from the day count as it was before this claim, so it is the zero-based index of the
    // day being paid. With s = 9 it is 2: 30 diamonds, or 90 when tripled, logged as "day_3".
    const int32_t i = s % DAYS;
    // The hero branch is reached only on index 6 while the hero is not owned. The multiplier has
    // no effect there, though the claim event below still logs it.
    if (i != DAYS - 1 || HeroHelper::isOwned(HERO_ID)) {
        const int32_t amount = multiply * listReward[static_cast<size_t>(i)];
        const std::string description = PopupKit::localizedOr("daily_reward_desc", "Daily reward");
        PopupListPackageReward::show(PackageRewardType::Diamond, amount, description, true);
        AnalyticHelper::logEventResourceFlowTypeSource(enumName(CurrencyType::Diamond), amount, ANALYTICS_ITEM_TYPE,
                                                       "day_" + std::to_string(i + 1));
    } else {
        HeroHelper::setOwned(HERO_ID);
        HeroHelper::setCurrentPlayerId(HERO_ID);
        EventManager::TriggerEvent(OnHeroChangedEvent{});
    }
    AnalyticHelper::logEventClaimDailyReward(std::to_string(i + 1), std::to_string(multiply));
    // Sent last, when the counter and the signed day already hold the new state.
    CheckNotificationEvent::trigger();
    return i;
}

// Touches only the claimed cell and the bottom strip. A full update right after the seventh claim
// would compute t = 0 and draw all seven cells as unclaimed; this way day 7 stays marked as
// claimed until the window is enabled again.
void PopupDailyReward::showClaimed(int32_t dayIndex) {
    if (dayIndex >= 0 && static_cast<size_t>(dayIndex) < listItemDailyReward.size())
        if (ILvDailyReward* cell = listItemDailyReward[static_cast<size_t>(dayIndex)].get()) cell->setClaimed();
    setShown(buttonGet, false);
    setShown(buttonAdx3, false);
    setShown(textComebackTmr, true);
}

void PopupDailyReward::claimTheReward(int32_t multiply) {
    const int32_t claimed = grantClaim(multiply);
    // A refused claim gives -1 and leaves the window as it was.
    if (claimed >= 0) showClaimed(claimed);
}

void PopupDailyReward::onClickButtonGet() { claimTheReward(1); }

void PopupDailyReward::onClickButtonGetX3() {
    // The ad's callback can run long after the tap, so it holds a Ref it can test instead of a
    // bare this.
    engine::Ref<PopupDailyReward> self(this);
    AdHelper::showRewardedVideoValidated(
        AD_PLACEMENT,
        [self] {
            // The ad was watched: the tripled claim is made even when the window has gone meanwhile.
            if (PopupDailyReward* window = self.get()) {
                window->claimTheReward(3);
            } else {
                grantClaim(3);
            }
        },
        nullptr);
}

// ---- Templates ----

namespace {

constexpr engine::Vector2 kPanel{1000, 1200};
constexpr engine::Vector2 kCell{210, 280};
constexpr engine::Vector2 kBigCell{440, 280};

// Builds one day's cell. The background and the reward pictures go into listGrayscale, the marker
// does not. Only the day 7 cell is wide and gets the hero picture and the node that switches
// between hero and diamond.
ILvDailyReward* buildCell(engine::GameObject* root, int32_t day, engine::Vector2 pos) {
    const bool big = day == PopupDailyReward::DAYS;
    const engine::Vector2 size = big ? kBigCell : kCell;
    engine::GameObject* go = UiBuild::element("ILvDailyReward" + std::to_string(day), root, size, pos);
    auto* cell = go->addComponent<ILvDailyReward>();
    cell->itembg = UiBuild::image(go, "Popup/Daily/Cell");
    cell->listGrayscale.emplace_back(cell->itembg.get());
    engine::GameObject* marker = UiBuild::stretched("MarkerReadyClaim", go, -8);
    UiBuild::image(marker, "Popup/Daily/Today")->setRaycastTarget(false);
    marker->transform()->setSiblingIndex(0);
    cell->markerReadyClaim = marker;
    cell->textDay = PopupKit::text("TextDay", go, "", {size.x, 60}, {0, 100}, 38, UiBuild::textColor(), true);
    engine::GameObject* diamond = UiBuild::element("Diamond", go, {120, 120}, {0, 10});
    engine::Image* diamondImage = ItemSprite::paint(UiBuild::image(diamond, "", engine::Color::white(), false), PackageRewardType::Diamond);
    diamondImage->setRaycastTarget(false);
    cell->listGrayscale.emplace_back(diamondImage);
    if (big) {
        engine::GameObject* hero = UiBuild::element("Hero", go, {140, 140}, {0, 10});
        engine::Image* heroImage = UiBuild::image(hero, "Icons/Hero/" + std::to_string(PopupDailyReward::HERO_ID),
                                                  engine::Color::white(), false);
        heroImage->setRaycastTarget(false);
        cell->listGrayscale.emplace_back(heroImage);
        auto* node = go->addComponent<ItemNode>();
        // Matches setPositive(heroOwned) in the update: hero owned shows the diamond, not owned
        // shows the hero.
        node->itemPositive = diamond;
        node->itemNegative = hero;
        cell->nodeDiamondCharacter = node;
    }
    cell->textAmount = PopupKit::text("TextAmount", go, "", {size.x, 60}, {0, -95}, 42, UiBuild::titleColor(), true);
    return cell;
}

engine::GameObject* buildWindow(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupDailyReward>(parent, kPanel, PopupKit::localizedOr("daily_title", "Daily reward"), &root);
    // Columns are 230 apart, which leaves 20 between cells 210 wide. The wide cell covers the last
    // two columns: from 115 - 105 = 10 to 345 + 105 = 450 is 440 wide, with its centre at 230.
    const engine::Vector2 positions[PopupDailyReward::DAYS] = {{-345, 260}, {-115, 260}, {115, 260}, {345, 260},
                                                               {-345, -50}, {-115, -50}, {230, -50}};
    // Filled in day order, because the update and showClaimed find a cell by its day minus 1.
    for (int32_t d = 1; d <= PopupDailyReward::DAYS; ++d)
        window->listItemDailyReward.emplace_back(buildCell(root, d, positions[d - 1]));
    window->buttonGet = PopupKit::button("ButtonGet", root, "UI/ButtonGreen", "Claim", {380, 130}, {-210, -400},
                                         PopupDailyReward::ACTION_GET)
                            ->gameObject();
    ButtonText* x3 = PopupKit::button("ButtonAdx3", root, "UI/ButtonOrange", "Claim x3", {380, 130}, {210, -400},
                                      PopupDailyReward::ACTION_GET_X3);
    PopupKit::picture("IconAd", x3->gameObject(), "UI/Ad", {60, 60}, {-140, 0});
    window->buttonAdx3 = x3->gameObject();
    // Lies at the same height as the two buttons, which are hidden whenever this text is shown.
    window->textComebackTmr =
        PopupKit::text("TextComebackTmr", root,
                       PopupKit::localizedOr("comeback_tmr_more_reward", "Come back tomorrow for more rewards!"),
                       {900, 100}, {0, -400}, 44, UiBuild::textDimColor())
            ->gameObject();
    return root;
}

}  // namespace

void PopupDailyReward::registerTemplate() {
    if (!firstCall<&PopupDailyReward::registerTemplate>()) return;
    // grantClaim opens the reward list window, so its templates are registered along with this
    // one.
    PopupListPackageReward::registerTemplates();
    PopupKit::registerWindow<PopupDailyReward>(buildWindow);
    PopupKit::registerClick<PopupDailyReward, &PopupDailyReward::onClickButtonGet>(ACTION_GET);
    PopupKit::registerClick<PopupDailyReward, &PopupDailyReward::onClickButtonGetX3>(ACTION_GET_X3);
}
