/*
 * Ranks the achievements by state and fills the window with one row for each. On awake, initUi()
 * writes a sorting index into every shared record, sorts a copy by it and instantiates the rows in
 * that order. The builders below lay out the window and its rows, and one shared click action
 * leads a claim button back to its own row. registerTemplate() has to run before a window is
 * opened, because it supplies both templates and that action.
 */
#include "Popup/PopupAchievement.h"

#include <algorithm>
#include <vector>

#include "Helper/AchievementHelper.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/RewardIcon.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

engine::Ref<PopupAchievement> PopupAchievement::instance_;

// ---- Window ----

void PopupAchievement::awake() {
    Popup::awake();
    instance_ = this;
    initUi();
}

void PopupAchievement::onDestroy() {
    // Cleared only while it still points to this window, so that an old window destroyed late does
    // not wipe the reference to a newer one.
    if (instance_.get() == this) instance_ = {};
    Popup::onDestroy();
}

void PopupAchievement::initUi() {
    std::vector<AchievementAsset>& records = PersistenceAsset::instance().listAchievement;
    for (size_t i = 0; i < records.size(); ++i) {
        // Taken by reference: the index is stored in the shared record, where it stays after the
        // window closes.
        AchievementAsset& a = records[i];
        const auto position = static_cast<int32_t>(i) + 1;
        // Progress is tested before the claim, so a record below its complete value counts as in
        // progress whatever its claim state. The third record gets 300 in progress, 30000 when
        // claimed and 3 when ready. The bands stay apart for up to 99 records, as 99 in progress
        // gives 9900, still below the first claimed index of 10000.
        if (AchievementHelper::getCurrentStep(a.achievementId) < a.completeValue) {
            a.sortingIndex = BAND_IN_PROGRESS * position;
        } else if (AchievementHelper::isRewardClaimed(a.achievementId)) {
            a.sortingIndex = BAND_CLAIMED * position;
        } else {
            a.sortingIndex = position;
        }
    }
    // The copy is made after the indexes are set, so the rows receive them. Sorting the records
    // themselves would change the positions that the next opening reckons from.
    std::vector<AchievementAsset> sorted = records;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const AchievementAsset& l, const AchievementAsset& r) { return l.sortingIndex < r.sortingIndex; });
    engine::Transform* layout = layoutItem.get();
    if (!layout) return;
    for (const AchievementAsset& a : sorted) {
        engine::GameObject* go = engine::Resources::instantiate(prefabItem, layout->gameObject());
        if (auto* row = go ? go->getComponent<ILvAchievement>() : nullptr) row->setData(a);
    }
}

// ---- Templates ----

namespace {

constexpr engine::Vector2 kPanel{1000, 1700};
constexpr engine::Vector2 kRow{900, 200};

// The row's end buttons are narrow: their word stays on one line, clear of the button's rounded
// ends, set smaller where it is long.
constexpr float kButtonTextInset = 16;
// Takes the inset off both sides: a label 150 wide becomes 118. Call it once per label, as each
// call narrows it again.
engine::Text* oneLine(engine::Text* label) {
    label->setWrapping(false);
    label->setBestFit(true, 26);
    if (auto* rt = engine::RectTransform::cast(label->transform())) {
        const engine::Vector2 size = rt->sizeDelta();
        rt->setSizeDelta({size.x - 2 * kButtonTextInset, size.y});
    }
    return label;
}

engine::GameObject* buildRow(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ILvAchievement", parent, kRow);
    UiBuild::image(root, "UI/PanelLight");
    auto* row = root->addComponent<ILvAchievement>();
    row->icon = PopupKit::picture("Icon", root, "Popup/Achievement/Icon", {130, 130}, {-370, 0});
    row->textTitle = PopupKit::text("TextTitle", root, "", {440, 70}, {-60, 45}, 40, UiBuild::titleColor(), true);
    row->textContent = PopupKit::text("TextContent", root, "", {440, 90}, {-60, -40}, 32, UiBuild::textDimColor());
    engine::GameObject* holder = UiBuild::element("RewardIconContainer", root, RewardIcon::SIZE, {220, 10});
    holder->transform()->setLocalScale({0.6f, 0.6f, 1});
    row->rewardIconContainer = holder->transform();
    row->textRewardAmount = PopupKit::text("TextRewardAmount", root, "", {140, 50}, {220, -70}, 36, UiBuild::textColor(), true);
    // This button has an empty action name, unlike the claim button, which carries ACTION_CLAIM.
    // Both stand on the same spot as the claimed mark below, so only one of the three may be
    // active at a time.
    ButtonText* goOn = PopupKit::button("ButtonIncomplete", root, "UI/ButtonGrey", "Go on", {150, 90}, {365, 0}, "");
    oneLine(goOn->uiText());
    row->buttonIncomplete = goOn->gameObject();
    ButtonText* claim = PopupKit::button("ButtonComplete", root, "UI/ButtonGreen", "Claim", {150, 90}, {365, 0},
                                         ILvAchievement::ACTION_CLAIM);
    oneLine(claim->uiText());
    row->buttonComplete = claim->gameObject();
    engine::GameObject* claimed = UiBuild::element("ButtonClaimed", root, {150, 90}, {365, 0});
    UiBuild::image(claimed, "UI/ButtonDisabled");
    oneLine(PopupKit::text("Text", claimed, "Done", {150, 90}, {0, 0}, 38, UiBuild::textDimColor(), true));
    row->buttonClaimed = claimed;
    return root;
}

engine::GameObject* buildWindow(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupAchievement>(parent, kPanel, PopupKit::localizedOr("achievement_title", "Achievements"), &root);
    engine::GameObject* content = PopupKit::column(root, "LayoutItem", {920, 1480}, {0, -60}, kRow.x, 12, true);
    window->layoutItem = content->transform();
    return root;
}

// The action is registered once for all rows, so the row is found by walking up from the button
// that was tapped.
void claimFromRow(engine::GameObject* sender, const std::string&) {
    if (!sender) return;
    if (auto* row = sender->getComponentInParent<ILvAchievement>()) row->onClickButtonClaim();
}

}  // namespace

void PopupAchievement::registerTemplate() {
    if (!firstCall<&PopupAchievement::registerTemplate>()) return;
    // The claim shows its reward through this list, so its templates are registered along with the
    // window's own.
    PopupListPackageReward::registerTemplates();
    PopupKit::registerWindow<PopupAchievement>(buildWindow);
    engine::Resources::registerTemplate(std::string(ILvAchievement::TEMPLATE), buildRow);
    engine::UiActions::registerAction(std::string(ILvAchievement::ACTION_CLAIM), claimFromRow);
}
