/*
 * Shows a list of rewards one after another in a grid and, when asked, credits them. Callers go
 * through show, which hands over to the global canvas or, when there is none, credits without a
 * window. setData saves before it starts the reveal, so the animation and the claim button have no
 * part in the crediting. The resource counters on screen are refreshed when the window has closed.
 */
#include "Popup/PopupListPackageReward.h"

#include "Helper/ProductPackageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiResourceCrystal.h"
#include "Kestrum/UI/UiResourceDiamond.h"
#include "Kestrum/UI/UiResourceFreeAdTicket.h"
#include "Kestrum/UI/UiResourceGold.h"
#include "Kestrum/UI/UiResourceMagicBook.h"
#include "Kestrum/UI/UiResourceRefiningStone.h"
#include "Kestrum/UI/UiResourceStamina.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/RewardIcon.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiActions.h"

void PopupListPackageReward::setData(const std::vector<PackageItem>& rewards, const std::string& description,
                                     bool alsoSaveReward) {
    listReward = rewards;
    // An empty description keeps the default that the template wrote.
    if (!description.empty())
        if (engine::Text* text = textDescription.get()) text->setText(description);
    // Crediting comes before the reveal, so closing the window halfway through the animation costs
    // no reward.
    if (alsoSaveReward) ProductPackageHelper::saveReward(listReward);
    startRoutine(reveal(listReward));
}

// Takes the list by value because the routine goes on after setData has returned; a reference
// could outlive the caller's list.
engine::Routine PopupListPackageReward::reveal(std::vector<PackageItem> rewards) {
    auto step = engine::seconds(REVEAL_STEP_SECONDS);
    // The step is awaited once ahead of the loop and again for each reward, so the first entry
    // appears after two waits and each later one after one more. Entries are awaited in turn,
    // which keeps them in list order.
    co_await step;
    for (const PackageItem& reward : rewards) {
        co_await step;
        co_await showReward(reward);
    }
}

engine::Routine PopupListPackageReward::showReward(PackageItem reward) {
    co_await engine::nextFrame();
    // Without a grid the entry goes directly under the window. If the template yields no object,
    // this reward is just not drawn, and the reveal moves on to the next.
    engine::GameObject* entry = engine::Resources::instantiate(itemPrefab, gridLayout ? gridLayout->gameObject() : gameObject());
    if (!entry) co_return;
    if (auto* item = entry->getComponent<ILvPackageReward>()) item->setData(reward);
}

PopupListPackageReward* PopupListPackageReward::show(const std::vector<PackageItem>& rewards, const std::string& description,
                                                     bool alsoSaveReward) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        return canvas->showPopupListPackageReward(rewards, description, alsoSaveReward);
    // With no canvas the rewards must still reach the player. When alsoSaveReward is false nothing
    // is credited here, so that stays with the caller, who also has to expect a null window.
    if (alsoSaveReward) creditWithoutWindow(rewards);
    return nullptr;
}

PopupListPackageReward* PopupListPackageReward::show(PackageRewardType rewardType, int32_t amount, const std::string& description,
                                                     bool alsoSaveReward) {
    return show(std::vector<PackageItem>{PackageItem(rewardType, amount)}, description, alsoSaveReward);
}

// Logs an error with the number of rewards, because the player gets them without seeing anything,
// and then saves them just as setData would.
void PopupListPackageReward::creditWithoutWindow(const std::vector<PackageItem>& rewards) {
    engine::Log::error("the reward window cannot be shown; its " + std::to_string(rewards.size()) +
                       " rewards are credited without it");
    ProductPackageHelper::saveReward(rewards);
}

void PopupListPackageReward::onPopupAction(PopupState action) {
    // Other states are ignored, so the counters are refreshed once per closing, after the player
    // has seen what was won.
    if (action != PopupState::Closed) return;
    InstanceStack<UiResourceDiamond>::refreshAll();
    InstanceStack<UiResourceGold>::refreshAll();
    InstanceStack<UiResourceCrystal>::refreshAll();
    InstanceStack<UiResourceMagicBook>::refreshAll();
    InstanceStack<UiResourceRefiningStone>::refreshAll();
    InstanceStack<UiResourceStamina>::refreshAll();
    InstanceStack<UiResourceFreeAdTicket>::refreshAll();
}

// ---- templates -----------------------------------------------------------------------------------

namespace {

constexpr engine::Vector2 kPanelSize{920, 1180};
constexpr engine::Vector2 kCellSize{200, 250};

engine::GameObject* buildEntry(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ILvPackageReward", parent, kCellSize);
    auto* entry = root->addComponent<ILvPackageReward>();
    engine::GameObject* holder = UiBuild::element("IconHolder", root, RewardIcon::SIZE, {0, 25});
    entry->iconHolder = holder->transform();
    return root;
}

engine::GameObject* buildWindow(engine::GameObject* parent) {
    const std::string id(PopupListPackageReward::TYPE_NAME);
    engine::GameObject* root = UiBuild::element(id, parent, kPanelSize);
    UiBuild::image(root, "UI/Panel");
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupListPackageReward>();
    root->addComponent<engine::Animator>()->setController(std::string(UiConstants::PATH_ANIMATOR_POPUP));
    // The record may supply its own title, content and button text; each falls back to the English
    // default below when absent.
    const UiBuild::PopupRecord record = UiBuild::applyPopupRecord(window, id);

    UiBuild::LabelStyle titleStyle;
    titleStyle.size = 68;
    titleStyle.bold = true;
    titleStyle.color = UiBuild::titleColor();
    UiBuild::label("Title", root, record.title.value_or("Rewards"), {840, 110}, {0, 505}, titleStyle);

    UiBuild::LabelStyle descriptionStyle;
    descriptionStyle.size = 44;
    descriptionStyle.color = UiBuild::textDimColor();
    window->textDescription =
        UiBuild::label("TextDescription", root, record.content.value_or("You received"), {840, 90}, {0, 410}, descriptionStyle);

    engine::GameObject* grid = UiBuild::element("GridLayout", root, {840, 760}, {0, -10});
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize(kCellSize);
    layout->setSpacing({12, 12});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Four cells of 200 with three gaps of 12 take 836 of the grid's 840, so a wider cell or gap
    // needs fewer columns or a wider grid.
    layout->setConstraintCount(4);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    window->gridLayout = grid->transform();

    ButtonText* claim =
        UiBuild::textButton("ButtonClaim", root, "UI/ButtonGreen", record.buttonLeft.value_or("Claim"), {420, 130}, {0, -480});
    // Claiming merely closes the window, the same action as a close button; the rewards do not
    // depend on it.
    engine::bindClick(claim, {std::string(UiConstants::ACTION_POPUP_CLOSE), ""});
    return root;
}

}  // namespace

void PopupListPackageReward::registerTemplates() {
    // Both templates are registered under one flag, so a repeated call registers neither again.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Resources::registerTemplate(ResourceLoader::join(ResourceLoader::FOLDER_POPUP, TYPE_NAME), buildWindow);
    engine::Resources::registerTemplate(std::string(ILvPackageReward::TEMPLATE), buildEntry);
}
