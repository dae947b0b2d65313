/*
 * Pays out an airdrop once, either on a free tap or after a rewarded ad. setData() must come
 * first: it sets the reward, chooses which of the two buttons shows and clears the received mark.
 * Both click handlers end in receive(), which closes the window, pays the current run's player
 * through grant(), opens the claim window with the amount and counts the claim. The amounts come
 * from small tables indexed by the band of the player's bed level.
 */
#include "Popup/PopupAirdrop.h"

#include <string>

#include "Helper/AdHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/RunRewardReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiActions.h"

namespace {

// The reward band of a bed level index: 0-3, 4-5, 6-7, 8 and above.
int32_t bandOf(int32_t level) {
    // Levels below 0 also land in band 0, so the result is always a valid index into the tables
    // below.
    if (level <= 3) return 0;
    if (level <= 5) return 1;
    if (level <= 7) return 2;
    return 3;
}

// Both tables need one entry for each band. Bed level 6 is band 2, which gives 640 gold or 320
// energy.
constexpr int32_t GOLD_BY_BAND[] = {200, 320, 640, 1280};
constexpr int32_t ENERGY_BY_BAND[] = {100, 160, 320, 640};

}  // namespace

int32_t PopupAirdrop::goldByBedLevel(int32_t level) { return GOLD_BY_BAND[bandOf(level)]; }
int32_t PopupAirdrop::energyByBedLevel(int32_t level) { return ENERGY_BY_BAND[bandOf(level)]; }

void PopupAirdrop::setData(AirdropKind kind, bool willGetFree) {
    // The cast carries the number over unchanged, so the values of AirdropKind have to match those
    // of ClaimRewardType.
    reward = static_cast<ClaimRewardType>(kind);
    willGetFree_ = willGetFree;
    received_ = false;
    if (ItemNode* node = nodeButtonReceive.get()) node->setPositive(willGetFree);
}

void PopupAirdrop::onClickButtonReceive() {
    if (!willGetFree_) return;  // the free button only shows on a free airdrop
    receive();
}

void PopupAirdrop::onClickButtonReceiveAd() {
    if (received_) return;
    // The window may be gone by the time the ad ends. The callback therefore holds a reference and
    // looks the window up again instead of capturing this.
    engine::Ref<PopupAirdrop> self(this);
    AdHelper::showRewardedVideoValidated(
        AD_ITEM_ID,
        [self] {
            if (PopupAirdrop* window = self.get()) window->receive();
        },
        nullptr);
}

void PopupAirdrop::receive() {
    // One grant per airdrop: a second tap while the window closes must not pay twice.
    if (received_) return;
    // Set before anything else happens, so that a free tap and an ad callback, or two callbacks,
    // can't both get past the test above.
    received_ = true;
    Close();
    RunRewardReceiver* player = RunRewardReceiver::current();
    // With no run player the window has already closed, and nothing is paid, shown or counted.
    if (!player) return;
    // At bed level 4 a gold airdrop calls receiveRewardCurrency(true, 320), and the same 320 goes
    // on to the claim window.
    const int32_t amount = grant(player->rewardBedLevel(), [player](bool gold, int32_t value) {
        player->receiveRewardCurrency(gold, value);
    });
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupClaimReward(reward, amount);
    player->countRewardAirdrop();
}

int32_t PopupAirdrop::grant(int32_t bedLevel, const std::function<void(bool gold, int32_t amount)>& pay) const {
    switch (reward) {
        case ClaimRewardType::IngameGold: {
            const int32_t amount = goldByBedLevel(bedLevel);
            pay(true, amount);
            return amount;
        }
        case ClaimRewardType::IngameEnergy: {
            const int32_t amount = energyByBedLevel(bedLevel);
            pay(false, amount);
            return amount;
        }
        // The turret's level index; the claim window places it.
        case ClaimRewardType::Turret: return engine::Random::range(1, 4);
        // Leaves the switch for the 0 below, without a call to pay.
        case ClaimRewardType::Diamond: break;
    }
    return 0;
}

// ---- Template ----

namespace {

constexpr std::string_view TITLE = "Supply airdrop";
constexpr std::string_view BUTTON_FREE = "Receive";
constexpr std::string_view BUTTON_AD = "Watch ad to receive";

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element(std::string(PopupAirdrop::TYPE_NAME), parent, {760, 700});
    UiBuild::image(root, "UI/Panel");
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupAirdrop>();
    root->addComponent<engine::Animator>()->setController(std::string(UiConstants::PATH_ANIMATOR_POPUP));

    UiBuild::LabelStyle titleStyle;
    titleStyle.size = 64;
    titleStyle.bold = true;
    titleStyle.color = UiBuild::titleColor();
    UiBuild::label("Title", root, std::string(TITLE), {680, 110}, {0, 250}, titleStyle);
    engine::GameObject* icon = UiBuild::element("IconAirdrop", root, {240, 240}, {0, 50});
    UiBuild::image(icon, "night/airdrop", engine::Color::white(), false)->setRaycastTarget(false);

    engine::GameObject* buttons = UiBuild::element("NodeButtonReceive", root, {460, 140}, {0, -200});
    // The node holds both buttons, which share one centre, and setData() switches between them:
    // positive is the free one, negative the one by ad.
    auto* node = buttons->addComponent<ItemNode>();
    ButtonText* free = UiBuild::textButton("ButtonReceive", buttons, "UI/ButtonGreen", std::string(BUTTON_FREE),
                                           {420, 130}, {0, 0});
    engine::bindClick(free, {std::string(PopupAirdrop::ACTION_RECEIVE), ""});
    ButtonText* ad = UiBuild::textButton("ButtonReceiveAd", buttons, "UI/ButtonGreen", std::string(BUTTON_AD),
                                         {460, 130}, {0, 0});
    engine::bindClick(ad, {std::string(PopupAirdrop::ACTION_RECEIVE_AD), ""});
    node->itemPositive = engine::Ref<engine::GameObject>(free->gameObject());
    node->itemNegative = engine::Ref<engine::GameObject>(ad->gameObject());
    window->nodeButtonReceive = engine::Ref<ItemNode>(node);
    UiBuild::applyPopupRecord(window, PopupAirdrop::TYPE_NAME);
    return root;
}

// The handler is a template argument, so the lambda needs no capture and the same code serves both
// buttons. The window is found from the tapped button, which lets one registration work for every
// window opened later.
template <void (PopupAirdrop::*Click)()>
void registerClick(std::string_view name) {
    engine::UiActions::registerAction(std::string(name), [](engine::GameObject* sender, const std::string&) {
        if (!sender) return;
        if (auto* window = sender->getComponentInParent<PopupAirdrop>()) (window->*Click)();
    });
}

}  // namespace

void PopupAirdrop::registerTemplate() {
    if (!firstCall<&PopupAirdrop::registerTemplate>()) return;
    engine::Resources::registerTemplate(ResourceLoader::getPathPopup<PopupAirdrop>(), build);
    registerClick<&PopupAirdrop::onClickButtonReceive>(ACTION_RECEIVE);
    registerClick<&PopupAirdrop::onClickButtonReceiveAd>(ACTION_RECEIVE_AD);
}
