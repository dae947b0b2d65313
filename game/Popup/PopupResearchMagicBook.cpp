/*
 * Offers the unlocked skills that share the lowest magic book level and raises one of them, drawn
 * at random, for scrolls. start() lists the candidates and keeps their level in researchLevel,
 * from which updatePrice() derives the cost. A research tap pays, raises the level, shows the
 * result and closes the window, so one opening gives at most one level. The free button leads
 * through a rewarded video to one scroll, after which the window stays open with its price and
 * button refreshed.
 */
#include "Popup/PopupResearchMagicBook.h"

#include <string>

#include "Helper/AdHelper.h"
#include "Helper/DamagedDataGate.h"
#include "Helper/MagicBookHelper.h"
#include "Records/PackageItem.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/StageHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupListPackageReward.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupKit.h"
#include "Popup/RewardIcon.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"

// ---- The window ----

std::vector<std::shared_ptr<const SkillAsset>> PopupResearchMagicBook::candidates(int32_t& level) {
    // Searches upward from level 0 and stops at the first level that has a match. With unlocked
    // skills at levels 2, 1 and 1, pass 0 finds none and pass 1 returns the two at level 1 with
    // level = 1. A skill whose unlockLevel lies above the reached day is left out, even at level
    // 0. If no pass matches, the list is empty and level stays 0.
    std::vector<std::shared_ptr<const SkillAsset>> out;
    level = 0;
    const int32_t reachedDay = StageHelper::reachedDayNumber();
    // The limit itself is still searched; a skill above it is never offered.
    for (int32_t i = 0; i <= LEVEL_SEARCH_LIMIT; ++i) {
        for (const std::shared_ptr<SkillAsset>& skill : PersistenceAsset::instance().listSkill)
            if (skill && skill->unlockLevel <= reachedDay && MagicBookHelper::getMagicBookLevel(skill->skillId) == i)
                out.push_back(skill);
        if (!out.empty()) {
            level = i;
            break;
        }
    }
    return out;
}

// candidates() sets researchLevel as a side effect, so it must run before updatePrice().
void PopupResearchMagicBook::start() {
    if (engine::Transform* parent = layout.get())
        for (std::shared_ptr<const SkillAsset>& skill : candidates(researchLevel)) {
            // The returned vector lives until the loop ends, so each pointer can be moved into its
            // item.
            ILvResearchMagicBook* item = ILvResearchMagicBook::build(parent->gameObject());
            item->setData(std::move(skill));
            listItem.emplace_back(item);
        }
    if (auto* rt = engine::RectTransform::cast(layout.get())) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rt);
    updatePrice();
}

void PopupResearchMagicBook::updatePrice() {
    if (engine::GameObject* free = buttonGetFree.get())
        free->setActive(TimedRewardHelper::getRewardSnapshot(TimedRewardId::MagicScrollFree).availableCount > 0);
    // The price follows the shared level: skills at level 0 cost 1 scroll, skills at level 3 cost
    // 4.
    priceScroll = researchLevel + 1;
    PopupKit::setText(textPriceScroll, UiHelper::getFormattedRelativePrice(MagicBookHelper::value(), priceScroll));
}

void PopupResearchMagicBook::onClickButtonResearch() {
    if (refusedForDamagedData("a magic book research")) return;
    // A second tap while the window closes researches nothing.
    if (researched_ || listItem.empty()) return;
    if (MagicBookHelper::value() < priceScroll) {
        MagicBookHelper::showInsufficientToast();
        return;
    }
    // Drawn from the items on show, so the skill raised is one the user could see.
    ILvResearchMagicBook* item = CollectionX::sampleOne(listItem).get();
    if (!item || !item->skillAsset()) return;
    // Set only after the refusals above, so a tap with too few scrolls leaves the window usable.
    researched_ = true;
    // A shared pointer of its own keeps the skill alive for the result window, whatever closing
    // does to the items.
    const std::shared_ptr<const SkillAsset> skill = item->skillAsset();
    // The scrolls leave in memory; raising the level saves both together.
    MagicBookHelper::update(-priceScroll, false);
    MagicBookHelper::increaseMagicBookLevel(skill->skillId);
    MagicBookHelper::refreshUi();
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupUpgradedMagicBook(skill);
    Close();
    // Raised last, when the scrolls are paid and the level is up, so listeners read the new state.
    EventManager::TriggerEvent(OnMagicBookLevelUpdated{});
}

// Nothing is credited here; the scroll comes only from the reward callback. That runs after the
// video, hence the Ref and its test.
void PopupResearchMagicBook::onClickButtonGetFree() {
    engine::Ref<PopupResearchMagicBook> self(this);
    AdHelper::showRewardedVideoValidated(AD_PLACEMENT, [self] {
        if (PopupResearchMagicBook* popup = self.get()) popup->onFreeScrollRewarded();
    }, nullptr);
}

void PopupResearchMagicBook::onFreeScrollRewarded() {
    TimedRewardHelper::countToNextReward(TimedRewardId::MagicScrollFree, 1);
    // Credited even when no window can show it: the free step is spent already.
    PopupListPackageReward::show({PackageItem(PackageRewardType::MagicScroll, 1, 0)},
                                 PopupKit::localizedOr("magic_scroll_free_reward", "A free magic scroll"), true);
    // After the claim and the credit, so that the free button hides if no claim is left and the
    // price shows the new scroll count.
    updatePrice();
    CheckNotificationEvent::trigger();
}

// ---- Template ----

namespace {

// Tall enough for the three rows of four skills between the hint and the buttons.
constexpr engine::Vector2 kPanel{1000, 1400};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* popup = PopupKit::titledWindow<PopupResearchMagicBook>(parent, kPanel, PopupKit::localizedOr("magic_book_research_title", "Research"), &root);
    PopupKit::staticText("TextHint", root, "One of these skills gains a level", {880, 70}, {0, 480}, 38, UiBuild::textDimColor());
    engine::GameObject* grid = UiBuild::element("Layout", root, {920, 880}, {0, -5});
    // Four columns take 4 * 220 + 3 * 12 = 916 of the 920 width; three rows take 3 * 280 + 2 * 16
    // = 872 of the 880 height. A thirteenth skill would start a row below the area.
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize({220, 280});
    layout->setSpacing({12, 16});
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(4);
    popup->layout = grid->transform();
    // Created without a label: the scroll icon and the price text are added as its children, and
    // updatePrice() fills the text.
    ButtonText* research = PopupKit::button("ButtonResearch", root, "UI/ButtonGreen", "", {420, 140}, {-220, -565},
                                            "PopupResearchMagicBook.onClickButtonResearch");
    RewardIcon::picture("IconScroll", research->gameObject(), PackageRewardType::MagicScroll, {80, 80}, {-130, 0});
    popup->textPriceScroll = PopupKit::text("TextPriceScroll", research->gameObject(), "", {260, 100}, {50, 0}, 42, UiBuild::textColor(), true);
    ButtonText* free = PopupKit::button("ButtonGetFree", root, "UI/ButtonOrange", "Free", {360, 140}, {240, -565},
                                        "PopupResearchMagicBook.onClickButtonGetFree");
    PopupKit::picture("IconAd", free->gameObject(), "UI/Ad", {70, 70}, {-120, 0});
    popup->buttonGetFree = free->gameObject();
    return root;
}

}  // namespace

// Binds the two action names used in build(); a name changed in one place must change in the
// other, or the tap finds no handler.
void PopupResearchMagicBook::registerTemplate() {
    if (!firstCall<&PopupResearchMagicBook::registerTemplate>()) return;
    PopupKit::registerWindow<PopupResearchMagicBook>(build);
    PopupKit::registerClick<PopupResearchMagicBook, &PopupResearchMagicBook::onClickButtonResearch>("PopupResearchMagicBook.onClickButtonResearch");
    PopupKit::registerClick<PopupResearchMagicBook, &PopupResearchMagicBook::onClickButtonGetFree>("PopupResearchMagicBook.onClickButtonGetFree");
}
