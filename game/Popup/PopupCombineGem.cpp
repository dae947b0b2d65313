/*
 * Lists the gems about to be combined and turns each group into a new gem after a tap. setData
 * stores the groups and fills the grid; the button then leads to combineGems, either directly or
 * through a confirmation when a gem is inlaid in another plan. Combining reports the new gems in a
 * reward list, closes the window and only then tells the caller. The groups shown and the groups
 * combined are the same stored list.
 */
#include "Popup/PopupCombineGem.h"

#include "Helper/GemHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

void PopupCombineGem::setData(const std::vector<std::vector<GemData>>& groups, std::function<void()> callback) {
    listGems = groups;
    combinedCallback = std::move(callback);
    combined_ = false;
    engine::Transform* parent = layoutGem.get();
    if (!parent) return;
    // The item template must be registered before the loop below creates items from it.
    ItemCombineGem::registerTemplate();
    for (const std::vector<GemData>& group : listGems) {
        for (const GemData& gem : group) {
            // Only the last item is compared, so equal gems share an item just when they follow
            // each other. Five gems with the same raw value give one item and four calls to
            // addCount; an equal run that continues into the next group is added to the same item.
            ItemCombineGem* last = listItem.empty() ? nullptr : listItem.back().get();
            if (last && last->gemData() && last->gemData()->rawData == gem.rawData) {
                last->addCount(1);
                continue;
            }
            engine::GameObject* go = engine::Resources::instantiate(prefabItem, parent->gameObject());
            auto* item = go ? go->getComponent<ItemCombineGem>() : nullptr;
            if (!item) continue;
            item->setData(gem);
            listItem.emplace_back(item);
        }
    }
}

void PopupCombineGem::onClickButtonCombine() {
    // One inlaid gem in any group is enough to ask for confirmation.
    bool inOtherPlan = false;
    for (const std::vector<GemData>& group : listGems)
        for (const GemData& gem : group) inOtherPlan = inOtherPlan || GemHelper::isAlreadyInlaidInOtherPlan(gem.rawData);
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // Without a canvas no dialog can be shown, so the gems are combined without asking.
    if (!inOtherPlan || !canvas) {
        combineGems();
        return;
    }
    // The dialog answers later, so it holds a reference that is checked before use, in case this
    // window has gone by then.
    engine::Ref<PopupCombineGem> self(this);
    canvas->showDialogTwoButton(PopupKit::localizedOr("confirm", "Confirm"),
                                PopupKit::localizedOr("confirm_combine_gem", "Some of these gems are inlaid in another plan. Combine them anyway?"),
                                PopupKit::localizedOr("cancel", "Cancel"), PopupKit::localizedOr("combine", "Combine"))
        ->setActionOnRightButtonClick([self] {
            if (self) self->combineGems();
        });
}

void PopupCombineGem::combineGems() {
    // A second tap while the window closes combines nothing more.
    if (combined_) return;
    combined_ = true;
    std::vector<PackageItem> rewards;
    for (const std::vector<GemData>& group : listGems) {
        std::vector<int32_t> values;
        values.reserve(group.size());
        for (const GemData& gem : group) values.push_back(gem.rawData);
        const int32_t made = GemHelper::combineGems(values);
        // A failed group is skipped and the others are still combined, so the reward list can be
        // shorter than the number of groups.
        if (made == 0) continue;  // the group is no longer owned as shown
        // The result is one gem: its reward type follows from the new gem's grade, and its raw
        // value tells which gem to show.
        rewards.emplace_back(ProductPackageHelper::gemGradeToRewardType(rawDataToGemId(made).grade), 1, made);
    }
    // The new gems are in the inventories already: the list only shows them.
    if (!rewards.empty())
        PopupListPackageReward::show(rewards, PopupKit::localizedOr("gem_combined", "New gems from combining"), false);
    // This part runs even when no group could be combined, so the caller's callback is not a sign
    // of success.
    Close();
    if (combinedCallback) combinedCallback();
    CheckNotificationEvent::trigger();
}

// ---- template ----

namespace {

constexpr engine::Vector2 kPanel{1000, 1300};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupCombineGem>(parent, kPanel, PopupKit::localizedOr("gem_combine_title", "Combine gems"), &root);
    PopupKit::text("TextHint", root, PopupKit::localizedOr("gem_combine_hint", "Every 5 gems become 1 gem of the next grade"),
                   {900, 70}, {0, kPanel.y / 2 - 190}, 38, UiBuild::textDimColor());
    // The viewport is 920 by 780 and centred at y 20, so it spans -370 to 410. That leaves room
    // for the hint at y 460 and the button at y -540.
    engine::GameObject* viewport = UiBuild::element("Viewport", root, {kPanel.x - 80, kPanel.y - 520}, {0, 20});
    viewport->addComponent<engine::RectMask2D>();
    engine::GameObject* grid = UiBuild::element("LayoutGem", viewport, {kPanel.x - 80, kPanel.y - 520}, {0, 0}, {0.5f, 1});
    if (auto* rt = engine::RectTransform::cast(grid->transform())) {
        // The pivot is at the top centre, so the grid hangs from the viewport's upper edge, where
        // its rows begin.
        rt->setPivot({0.5f, 1});
        rt->setAnchoredPosition({0, 0});
    }
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize(ItemCombineGem::SIZE);
    layout->setSpacing({20, 20});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Four columns have three gaps of 20 between them, so the 920 wide grid has room for cells up
    // to 215 wide.
    layout->setConstraintCount(4);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    layout->setPadding({0, 0, 10, 10});
    window->layoutGem = grid->transform();
    engine::Ref<PopupCombineGem> self(window);
    ButtonText* combine = UiBuild::textButton("ButtonCombine", root, "UI/ButtonGreen", PopupKit::localizedOr("combine", "Combine"),
                                              {420, 130}, {0, -kPanel.y / 2 + 110});
    // The listener stays with the button, so it too goes through a checked reference, not a bare
    // pointer.
    combine->onClick().add([self] {
        if (self) self->onClickButtonCombine();
    });
    return root;
}

}  // namespace

void PopupCombineGem::registerTemplate() {
    if (!firstCall<&PopupCombineGem::registerTemplate>()) return;
    PopupKit::registerWindow<PopupCombineGem>(build);
}
