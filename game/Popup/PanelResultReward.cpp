#include "Popup/PanelResultReward.h"

#include <string>

#include "Kestrum/Utility/SaturatingMath.h"
#include "Kestrum/UI/UiBuild.h"
#include "Popup/RewardIcon.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"

namespace {

// A wait until `due` seconds of real time have passed since `start`. The steps of a paced reveal are
// reckoned from its start, so that frame rounding does not add up from one step to the next.
engine::WaitUntil dueAt(double start, double due) {
    return engine::WaitUntil([start, due] { return engine::Time::unscaledTimeAsDouble() - start >= due - 1e-6; });
}

}  // namespace

void PanelResultReward::showReward(const std::vector<PackageItem>& listReward) {
    startRoutine(reveal(engine::Ref<PanelResultReward>(this), listReward));
}

void PanelResultReward::showDoubleReward() { startRoutine(revealDouble(engine::Ref<PanelResultReward>(this))); }

void PanelResultReward::addItem(const PackageItem& reward) {
    engine::Transform* layout = layoutItemReward.get();
    engine::GameObject* go = engine::Resources::instantiate(itemReward, layout ? layout->gameObject() : gameObject());
    auto* item = go ? go->getComponent<ItemResultReward>() : nullptr;
    if (!item) return;
    item->setData(reward);
    listItemReward_.emplace_back(item);
}

engine::Routine PanelResultReward::reveal(engine::Ref<PanelResultReward> self, std::vector<PackageItem> listReward) {
    const double start = engine::Time::unscaledTimeAsDouble();
    double due = REVEAL_STEP_SECONDS;
    auto first = dueAt(start, due);
    co_await first;
    for (const PackageItem& reward : listReward) {
        PanelResultReward* panel = self.get();
        if (!panel) co_return;
        panel->addItem(reward);
        due += REVEAL_STEP_SECONDS;
        auto next = dueAt(start, due);
        co_await next;
    }
}

engine::Routine PanelResultReward::revealDouble(engine::Ref<PanelResultReward> self) {
    const double start = engine::Time::unscaledTimeAsDouble();
    double due = 0;
    // The items present now: a reveal still running doubles only what it has shown so far.
    const std::vector<engine::Ref<ItemResultReward>> items = self ? self->listItemReward_ : std::vector<engine::Ref<ItemResultReward>>{};
    for (const auto& ref : items) {
        ItemResultReward* item = ref.get();
        if (!item || item->isItemGem()) continue;
        item->showDouble();
        due += DOUBLE_STEP_SECONDS;
        auto next = dueAt(start, due);
        co_await next;
    }
}

// ---- Templates ----

namespace {

engine::GameObject* buildItem(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ItemResultReward", parent, ItemResultReward::CELL);
    auto* item = root->addComponent<ItemResultReward>();
    engine::GameObject* back = UiBuild::element("Back", root, {180, 250});
    UiBuild::image(back, "night-windows/RewardCell")->setRaycastTarget(false);
    item->iconHolder = UiBuild::element("IconHolder", root, RewardIcon::SIZE, {0, 20})->transform();
    return root;
}

engine::GameObject* buildPanel(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("PanelResultReward", parent, {860, 260});
    auto* panel = root->addComponent<PanelResultReward>();
    auto* layout = root->addComponent<engine::HorizontalLayoutGroup>();
    layout->setSpacing(14);
    layout->setChildAlignment(engine::TextAnchor::MiddleCenter);
    // The entries keep their own size: sized by the row they would report none and lie on top of
    // one another.
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    panel->layoutItemReward = root->transform();
    return root;
}

}  // namespace

void PanelResultReward::registerTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Resources::registerTemplate(std::string(ItemResultReward::TEMPLATE), buildItem);
    engine::Resources::registerTemplate(std::string(TEMPLATE), buildPanel);
}
