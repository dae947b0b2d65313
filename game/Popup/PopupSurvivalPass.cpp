/*
 * Shows the tiers of a season pass with a free, a VIP and a premium track, and lets the player
 * claim rewards, buy the two paid tracks and reset the pass. Progress, claims and purchases live
 * in SurvivalPassHelper; the window keeps its rows and the measures needed to place the progress
 * line. start first builds a row per tier and then draws the state, an order that matters because
 * updateUi uses the measures taken by initUi. Each action changes the stored state first and then
 * calls refreshAll, which redraws the window and its rows. The second half builds the window and
 * row templates and registers them with their click actions.
 */
#include "Popup/PopupSurvivalPass.h"

#include <algorithm>
#include <string>

#include "Helper/CrystalHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiWidgets.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/RewardIcon.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

engine::Ref<PopupSurvivalPass> PopupSurvivalPass::instance_;

using UiWidgets::setShown;

namespace {

// Turns the helper's integer status into the enum of the cells. A value other than claimed or
// claimable counts as in progress.
PassRewardStatus toStatus(int32_t status) {
    switch (status) {
        case SurvivalPassHelper::STATUS_CLAIMED: return PassRewardStatus::Claimed;
        case SurvivalPassHelper::STATUS_CLAIMABLE: return PassRewardStatus::ReadyClaim;
        default: return PassRewardStatus::InProgress;
    }
}

// A tier's index in this list is the number used throughout: for row data, claim indices and
// reward status.
const std::vector<SurvivalPassAsset>& tiers() { return PersistenceAsset::instance().listSurvivalPass; }

// Gives 0 for a transform that is not a RectTransform, so the layout sums still work.
float heightOf(const engine::Transform* t) {
    const auto* rt = engine::RectTransform::cast(t);
    return rt ? rt->rect().height : 0.f;
}

}  // namespace

// ---- Window ----

PassRewardStatus PopupSurvivalPass::statusFree(int32_t tier) { return toStatus(SurvivalPassHelper::getPassFreeRewardStatus(tier)); }
PassRewardStatus PopupSurvivalPass::statusVip(int32_t tier) { return toStatus(SurvivalPassHelper::getPassVipRewardStatus(tier)); }
PassRewardStatus PopupSurvivalPass::statusPremium(int32_t tier) {
    return toStatus(SurvivalPassHelper::getPassPremiumRewardStatus(tier));
}

int32_t PopupSurvivalPass::completedTiers() { return SurvivalPassHelper::claimableLevelCount(); }

void PopupSurvivalPass::awake() {
    Popup::awake();
    instance_ = this;
}

// Clears the shared pointer only if it still points here. If a newer window has already taken it
// over, the late end of this one must not wipe it.
void PopupSurvivalPass::onDestroy() {
    if (instance_.get() == this) instance_ = {};
    Popup::onDestroy();
}

void PopupSurvivalPass::start() {
    initUi();
    updateUi();
}

// Makes the rows and measures them. Without a layout it leaves the list and the measures alone.
void PopupSurvivalPass::initUi() {
    engine::Transform* layout = layoutItem.get();
    if (!layout) return;
    listItem.clear();
    engine::GameObject* lastRow = nullptr;
    for (size_t i = 0; i < tiers().size(); ++i) {
        engine::GameObject* go = engine::Resources::instantiate(prefabItem, layout->gameObject());
        auto* row = go ? go->getComponent<ILvSurvivalPass>() : nullptr;
        // A row that cannot be made is skipped, but the next ones keep their own tier index,
        // because it comes from i and not from the size of listItem.
        if (!row) continue;
        row->setData(tiers()[i], static_cast<int32_t>(i));
        listItem.emplace_back(row);
        lastRow = go;
    }
    const auto* group = layout->gameObject()->getComponent<engine::VerticalLayoutGroup>();
    const float spacing = group ? group->spacing() : 0.f;
    const float rowHeight = lastRow ? heightOf(lastRow->transform()) : 0.f;
    // Distance from the top of one row to the top of the next: 190 + 14 = 204 with this file's
    // template sizes.
    rowPitch = rowHeight + spacing;
    // The line's centre in the gap under the last completed row (one row and half a gap below that
    // row's top), so the rows never cover it; with none complete, in the gap above the first row.
    const float top = group ? group->padding().top : 0.f;
    // Distance from the content's top to the line when one tier is complete: 14 + 190 + 7 = 211
    // with the same sizes. updateUi moves on from there by rowPitch per tier.
    lineOffset = top + rowHeight + 0.5f * spacing;
    // Drawn after the rows, so that a row's background never hides it either.
    if (engine::Transform* line = lineContainer.get()) line->setAsLastSibling();
}

// Redraws all that lies outside the rows from the helper's current values. It can be called at any
// time after initUi.
void PopupSurvivalPass::updateUi() {
    // The bar gets what remains of the fractional index after its rounded value is taken off, so
    // it shows progress within the current level and not over the whole pass.
    const int32_t reached = SurvivalPassHelper::nextPassIndexRounded();
    if (auto* bar = progressBarStamina.get())
        bar->setValueWithoutNotify(SurvivalPassHelper::nextPassIndex() - static_cast<float>(reached));
    PopupKit::setText(textStamina,
                      PopupKit::localizedOr("pass_stamina_progress", "{[VALUE]}/{[VALUE2]}",
                                            {std::to_string(SurvivalPassHelper::currentLevelStaminaProgress()),
                                             std::to_string(SurvivalPassHelper::STAMINA_PER_LEVEL)}));
    setShown(buttonVip, !SurvivalPassHelper::isPurchasedVipPack());
    setShown(buttonPremium, !SurvivalPassHelper::isPurchasedPremiumPack());
    const int32_t tierCount = static_cast<int32_t>(tiers().size());
    // The reset button appears once the free track is claimed to its last tier, which for 20 tiers
    // is index 19. The paid tracks do not count here.
    setShown(buttonReset, SurvivalPassHelper::lastClaimedPassFreeIndex() >= tierCount - 1);

    // The line and the scroll follow the completed tiers the pass has, never past its last row.
    const int32_t completed = completedTiers();
    // Down is negative here. With 211 and 204 from above, no completed tier gives -7, the middle
    // of the 14 unit gap over the first row; one gives -211, and three give -619.
    if (auto* line = engine::RectTransform::cast(lineContainer.get()))
        line->setAnchoredPositionY(-lineOffset - rowPitch * static_cast<float>(completed - 1));
    // Below this count the scroll position is left as it is. From there on the content moves up so
    // that the last four completed rows stay above the line: six completed tiers move it by 2 *
    // 204 = 408, just past the first two rows.
    if (completed >= SCROLL_FROM_TIERS) {
        if (auto* content = engine::RectTransform::cast(layoutItem.get()))
            content->setAnchoredPositionY(rowPitch * static_cast<float>(completed - 4));
    }
}

// Redraws the existing rows without making new ones, so the scroll content and row order stay the
// same.
void PopupSurvivalPass::updateGeneratedUi() {
    for (const auto& row : listItem)
        if (ILvSurvivalPass* r = row.get()) r->updateUi();
}

void PopupSurvivalPass::refreshAll() {
    updateUi();
    updateGeneratedUi();
}

// Collects the open rewards of each owned track into one list, stores the new claim indices, and
// then shows the list.
void PopupSurvivalPass::onClickButtonClaimAll() {
    // Claims stop at the last tier of the pass, however far the spent stamina reaches.
    const int32_t lastIndex = completedTiers() - 1;
    std::vector<PackageItem> list;
    // One routine for three tracks: the member pointer picks the reward field and the function
    // pointer stores the index. With index 1 claimed last and five tiers completed, lastIndex is
    // 4, so tiers 2, 3 and 4 are added and 4 is stored.
    auto claimTrack = [&](int32_t lastClaimed, PackageItem SurvivalPassAsset::*reward, void (*store)(int32_t)) {
        for (int32_t tier = lastClaimed + 1; tier <= lastIndex; ++tier)
            ProductPackageHelper::addUniqueRewardToList(tiers()[static_cast<size_t>(tier)].*reward, list);
        store(lastIndex);
    };
    claimTrack(SurvivalPassHelper::lastClaimedPassFreeIndex(), &SurvivalPassAsset::rewardFree,
               &SurvivalPassHelper::setLastClaimedPassFreeIndex);
    // A track that is not owned keeps its claim index. If its pack is bought later, the next claim
    // starts from there and includes the tiers completed before the purchase.
    if (SurvivalPassHelper::isPurchasedVipPack())
        claimTrack(SurvivalPassHelper::lastClaimedPassVipIndex(), &SurvivalPassAsset::rewardVip,
                   &SurvivalPassHelper::setLastClaimedPassVipIndex);
    if (SurvivalPassHelper::isPurchasedPremiumPack())
        claimTrack(SurvivalPassHelper::lastClaimedPassPremiumIndex(), &SurvivalPassAsset::rewardPremium,
                   &SurvivalPassHelper::setLastClaimedPassPremiumIndex);
    // With nothing new to claim there is no reward window, no redraw and no notification check.
    if (list.empty()) return;
    PopupListPackageReward* rewards =
        PopupListPackageReward::show(list, PopupKit::localizedOr("pass_claim_desc", "Season pass rewards"), true);
    if (rewards) {
        // The reward list may outlive this window, so the listener tests its reference before it
        // redraws.
        engine::Ref<PopupSurvivalPass> self(this);
        rewards->setOnClosedListener([self] {
            if (PopupSurvivalPass* w = self.get()) w->refreshAll();
        });
    }
    // The claims are stored already: the rows show them at once, whatever the reward list does.
    refreshAll();
    // Triggered after the indices are stored, so that listeners checking for open claims see the
    // new state.
    CheckNotificationEvent::trigger();
}

// The price is taken first, and a failed payment leaves the pass unchanged. After a purchase,
// refreshAll hides the button and updates the track's cells.
void PopupSurvivalPass::onClickButtonPurchaseVipPack() {
    if (!CrystalHelper::tryToConsume(PRICE_VIP)) return;
    SurvivalPassHelper::setPurchasedVipPack();
    refreshAll();
}

void PopupSurvivalPass::onClickButtonPurchasePremiumPack() {
    if (!CrystalHelper::tryToConsume(PRICE_PREMIUM)) return;
    SurvivalPassHelper::setPurchasedPremiumPack();
    refreshAll();
}

// The rows are kept and redrawn, since a reset changes the progress and not the list of tiers.
void PopupSurvivalPass::onClickButtonReset() {
    SurvivalPassHelper::resetSurvivalPass();
    refreshAll();
}

// ---- Templates ----

namespace {

constexpr engine::Vector2 kPanel{1000, 1760};
constexpr engine::Vector2 kRow{900, 190};
constexpr engine::Vector2 kCell{200, 170};
constexpr float kSpacing = 14;
// Shared by the column headers, the buy buttons and the cells of each row, so that the three
// tracks line up. Change the columns here and not in one of the builders.
constexpr float kColumnX[3] = {-150, 90, 330};

// The children are created from back to front: frame, icon, locked marker, claimed marker. The
// markers therefore cover the reward. Their images ignore raycasts, so they do not take taps meant
// for the cell.
CellSurvivalPassReward* buildCell(const std::string& name, engine::GameObject* parent, float x) {
    engine::GameObject* go = UiBuild::element(name, parent, kCell, {x, 0});
    UiBuild::image(go, "UI/PanelDark");
    auto* cell = go->addComponent<CellSurvivalPassReward>();
    engine::GameObject* frame = UiBuild::stretched("FrameActive", go, -6);
    UiBuild::image(frame, "Popup/Pass/FrameActive", engine::Color::white(), true)->setRaycastTarget(false);
    cell->frameActive = frame;
    // The reward's picture and its amount under it both inside the cell, clear of its border.
    engine::GameObject* icon = UiBuild::element("IconContainer", go, {150, 150}, {0, 22});
    // The container is 150 units wide but is drawn at 108. Centred at 22 it reaches from -32 to
    // 76, inside the cell's half height of 85, with room for the amount below.
    icon->transform()->setLocalScale({0.72f, 0.72f, 1});
    cell->iconContainer = icon->transform();
    engine::GameObject* locked = UiBuild::stretched("MarkerLocked", go);
    UiBuild::image(locked, "Popup/Pass/Locked", engine::Color::white(), true)->setRaycastTarget(false);
    PopupKit::picture("Lock", locked, "Popup/Lock", {72, 72}, {0, 0});
    cell->markerLocked = locked;
    engine::GameObject* claimed = UiBuild::stretched("MarkerClaimed", go);
    UiBuild::image(claimed, "Popup/Pass/Claimed", engine::Color::white(), true)->setRaycastTarget(false);
    PopupKit::picture("Check", claimed, "UI/Check", {80, 80}, {0, 0});
    cell->markerClaimed = claimed;
    return cell;
}

// Template for one tier. The texts and states here are placeholders until initUi calls setData on
// the copy.
engine::GameObject* buildRow(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ILvSurvivalPass", parent, kRow);
    UiBuild::image(root, "UI/PanelLight");
    auto* row = root->addComponent<ILvSurvivalPass>();
    // The level number over a bar, both in the colour of the free track's state.
    engine::GameObject* frame = UiBuild::element("FrameLevel", root, {110, 16}, {-370, -48});
    row->frameLevel = UiBuild::image(frame, "Popup/Pass/Level", engine::Color::white(), false);
    row->textLevel = PopupKit::text("TextLevel", root, "1", {120, 100}, {-370, 12}, 64, UiBuild::textColor(), true);
    row->cellFree = buildCell("CellFree", root, kColumnX[0]);
    row->cellVip = buildCell("CellVip", root, kColumnX[1]);
    row->cellPremium = buildCell("CellPremium", root, kColumnX[2]);
    return root;
}

engine::GameObject* buildSlider(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos, PopupSurvivalPass* window) {
    engine::GameObject* go = UiBuild::element("ProgressBarStamina", parent, size, pos);
    UiBuild::image(go, "UI/Bar/Back");
    engine::GameObject* fill = UiBuild::stretched("Fill", go, 4);
    UiBuild::image(fill, "UI/Bar/Fill")->setRaycastTarget(false);
    auto* slider = go->addComponent<engine::Slider>();
    // The bar is a display: the player cannot drag it, and its value comes from updateUi.
    slider->setInteractable(false);
    slider->setFillRect(engine::RectTransform::cast(fill->transform()));
    window->progressBarStamina = slider;
    return go;
}

// Puts the window together and stores in its fields the parts that the update methods need later.
// No tier rows are made here.
engine::GameObject* buildWindow(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupSurvivalPass>(parent, kPanel, PopupKit::localizedOr("pass_title", "Survival Pass"), &root);

    buildSlider(root, {620, 44}, {-110, 690}, window);
    window->textStamina = PopupKit::text("TextStamina", root, "0/30", {220, 70}, {330, 690}, 46, UiBuild::textColor(), true);

    const char* headers[3] = {"Free", "VIP", "Premium"};
    for (int i = 0; i < 3; ++i)
        PopupKit::staticText(std::string("Header") + headers[i], root, headers[i], {240, 60}, {kColumnX[i], 500}, 38,
                             UiBuild::titleColor(), true);
    window->buttonVip = PopupKit::button("ButtonVip", root, "UI/ButtonOrange",
                                         std::to_string(PopupSurvivalPass::PRICE_VIP), {230, 90},
                                         {kColumnX[1], 590}, PopupSurvivalPass::ACTION_BUY_VIP)
                            ->gameObject();
    window->buttonPremium = PopupKit::button("ButtonPremium", root, "UI/ButtonOrange",
                                             std::to_string(PopupSurvivalPass::PRICE_PREMIUM), {230, 90},
                                             {kColumnX[2], 590}, PopupSurvivalPass::ACTION_BUY_PREMIUM)
                                ->gameObject();

    // The list: a mask over a content column laid out from its top edge.
    engine::GameObject* content = PopupKit::column(root, "LayoutItem", {920, 1060}, {0, -70}, kRow.x, kSpacing, true);
    // The currency's icon at the button's left end, the price in the rest of it.
    for (const auto& buy : {window->buttonVip, window->buttonPremium}) {
        RewardIcon::picture("IconCrystal", buy.get(), PackageRewardType::Crystal, {60, 60}, {-78, 0});
        // The button is 230 wide, so its half is 115. The icon covers -108 to -48 and the price
        // -38 to 102, so the two do not overlap.
        if (auto* button = buy->getComponent<ButtonText>())
            if (engine::Text* price = button->uiText()) {
                price->rectTransform()->setSizeDelta({140, 80});
                price->rectTransform()->setAnchoredPosition({32, 0});
            }
    }
    // The column call returns the content, whose parent is the masking object.
    window->layoutMasking = content->transform()->parent();
    window->layoutItem = content->transform();

    // A gap above the first row too, where the line stands before any tier is complete.
    if (auto* group = content->getComponent<engine::VerticalLayoutGroup>()) group->setPadding({0, 0, kSpacing, 0});
    // A child of the content, so it scrolls with the rows. It is anchored to the top edge, from
    // which updateUi measures its position.
    engine::GameObject* line = UiBuild::element("LineContainer", content, {kRow.x, 10}, {0, 0}, {0.5f, 1});
    if (auto* rt = engine::RectTransform::cast(line->transform())) rt->setPivot({0.5f, 0.5f});  // placed by its centre
    // Without this the layout group would place the line as if it were another row and override
    // the position set in updateUi.
    line->addComponent<engine::LayoutElement>()->setIgnoreLayout(true);
    UiBuild::image(line, "Popup/Pass/Line")->setRaycastTarget(false);
    window->lineContainer = line->transform();
    engine::GameObject* inactive = UiBuild::element("LineInactive", line, {kRow.x, 4});
    UiBuild::image(inactive, "UI/PanelDark")->setRaycastTarget(false);
    inactive->setActive(false);
    window->lineInactive = inactive;

    PopupKit::button("ButtonClaimAll", root, "UI/ButtonGreen", "Claim all", {380, 120}, {-210, -730},
                     PopupSurvivalPass::ACTION_CLAIM_ALL);
    window->buttonReset = PopupKit::button("ButtonReset", root, "UI/ButtonRed", "New season", {380, 120}, {210, -730},
                                           PopupSurvivalPass::ACTION_RESET)
                              ->gameObject();
    return root;
}

}  // namespace

// Registers once what the window needs to open: the reward list, the window itself, the row and
// the button actions.
void PopupSurvivalPass::registerTemplate() {
    if (!firstCall<&PopupSurvivalPass::registerTemplate>()) return;
    PopupListPackageReward::registerTemplates();
    PopupKit::registerWindow<PopupSurvivalPass>(buildWindow);
    // The row is a template apart from the window because the number of copies depends on the tier
    // list.
    engine::Resources::registerTemplate(std::string(ILvSurvivalPass::TEMPLATE), buildRow);
    PopupKit::registerClick<PopupSurvivalPass, &PopupSurvivalPass::onClickButtonClaimAll>(ACTION_CLAIM_ALL);
    PopupKit::registerClick<PopupSurvivalPass, &PopupSurvivalPass::onClickButtonPurchaseVipPack>(ACTION_BUY_VIP);
    PopupKit::registerClick<PopupSurvivalPass, &PopupSurvivalPass::onClickButtonPurchasePremiumPack>(ACTION_BUY_PREMIUM);
    PopupKit::registerClick<PopupSurvivalPass, &PopupSurvivalPass::onClickButtonReset>(ACTION_RESET);
}
