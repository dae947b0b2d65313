/*
 * Offers the user's monster a choice of powers on cards and grants the one picked. setData starts
 * each pick: it draws from the candidates, fills the cards and sets whether the pick may be
 * declined. A pick ends by a chosen card, a refusal, the monster's death or an empty draw, and
 * chosen_ makes sure that just one of these takes effect. The death arrives as an event, which the
 * window listens for only while it is enabled.
 */
#include "Game/Night/Windows/PopupReaperBuff.h"

#include <string>

#include "Game/Night/Boss.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/AdHelper.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"

// ---- the pick -------------------------------------------------------------------------------

std::vector<ReaperBuffAsset> PopupReaperBuff::listCandidates() {
    // Keeps the unclaimed powers whose precondition holds at this moment. Without a main monster
    // the list is empty, which setData treats as nothing to offer.
    std::vector<ReaperBuffAsset> candidates;
    const Boss* boss = Boss::main();
    if (!boss) return candidates;
    for (const ReaperBuffAsset& asset : boss->listUnclaimedBuff())
        if (VessimCitadelController::isReaperBuffPassPrecondition(asset.buffType)) candidates.push_back(asset);
    return candidates;
}

void PopupReaperBuff::onEnable() {
    // The base is enabled before listening starts, and onDisable undoes the two in reverse, so an
    // event never meets a half-enabled window.
    Popup::onEnable();
    EventRegister::StartEventListener<OnMainBossDie>(this);
}

void PopupReaperBuff::onDisable() {
    EventRegister::StopEventListener<OnMainBossDie>(this);
    Popup::onDisable();
}

void PopupReaperBuff::setData(bool isInitial) {
    isInitial_ = isInitial;
    chosen_ = false;
    // Positive shows the ribbon, negative the refusal button. The initial pick can thus be
    // declined, while a later one shows the level-up ribbon in its place.
    if (ItemNode* node = nodeRibbon_ButtonNo.get()) node->setPositive(!isInitial);
    // The draw asks for one power per card but may bring fewer: with two candidates and three
    // cards, two powers are dealt.
    std::vector<ReaperBuffAsset> sample = CollectionX::sample(listCandidates(), static_cast<int32_t>(listItem.size()));
    if (sample.empty()) {
        // Nothing may be offered: the pick goes at once, and the monster's next pick can follow.
        chosen_ = true;
        Close();
        return;
    }
    // The cards keep this callback, so it holds a Ref and checks it in case the window is gone
    // when a tap comes.
    const engine::Ref<PopupReaperBuff> self(this);
    for (const engine::Ref<ILvReaperBuff>& ref : listItem) {
        ILvReaperBuff* card = ref.get();
        if (!card || sample.empty()) continue;
        // Each call takes a power out of the sample, so no drawn power lands on two cards; the
        // empty test above stops the dealing when none are left.
        card->setData(CollectionX::takeOne(sample), isInitial, [self](const ReaperBuffAsset& asset) {
            if (PopupReaperBuff* popup = self.get()) popup->selectBuff(asset);
        });
    }
}

void PopupReaperBuff::selectBuff(const ReaperBuffAsset& asset) {
    // One card per pick: a second tap while the window closes gives nothing.
    if (chosen_) return;
    // The flag is set before Close and before the grant, so a death event or another tap arriving
    // meanwhile finds the pick already settled.
    chosen_ = true;
    Close();
    // The monster is fetched anew, as the one present when the cards were dealt may be gone by the
    // tap.
    if (Boss* boss = Boss::main()) boss->giveReaperBuff(asset);
    AnalyticHelper::logEventIngameUpgrade(ANALYTICS_MODE, enumName(asset.buffType));
}

void PopupReaperBuff::onClickButtonNo() {
    // The button is hidden on later picks, and this test holds the same rule in code: only the
    // initial pick can be refused.
    if (!isInitial_ || chosen_) return;
    chosen_ = true;
    Close();
}

// The monster's death ends an open pick without granting or logging anything. If a card was chosen
// just before, that choice stands.
void PopupReaperBuff::OnEvent(OnMainBossDie) {
    if (chosen_) return;
    chosen_ = true;
    Close();
}

// ---- Template ----

namespace {

constexpr engine::Vector2 SIZE{960, 1380};
constexpr engine::Vector2 CARD_SIZE{840, 280};
constexpr float CARD_STEP = 310.f;
// Cards run downwards: index 0 at y 330, 1 at 20, 2 at -290. With a height of 280 and a step of
// 310, 30 units stay free between them.
constexpr float FIRST_CARD_Y = 330.f;

ILvReaperBuff* buildCard(engine::GameObject* root, int32_t index) {
    const std::string name = "ItemReaperBuff" + std::to_string(index);
    ButtonText* button = PopupKit::button(name, root, "night/reaper/card", "", CARD_SIZE,
                                          {0, FIRST_CARD_Y - CARD_STEP * static_cast<float>(index)},
                                          PopupReaperBuff::ACTION_CARD);
    engine::GameObject* go = button->gameObject();
    // The card component sits on the button's own object, where the lookup in the card action
    // starts.
    auto* card = go->addComponent<ILvReaperBuff>();
    card->icon = PopupKit::picture("Icon", go, "Icons/Skill/None", {200, 200}, {-300, 0});
    card->textEffect = PopupKit::text("TextEffect", go, PopupKit::localizedOr("reaper_buff_none", "-"), {560, 240},
                                      {100, 0}, 38, UiBuild::textColor(), true);
    engine::GameObject* ad = UiBuild::element("IconAd", go, {90, 90}, {370, 90});
    // The ad mark lies over the card and is no raycast target, so a tap on it still reaches the
    // card.
    UiBuild::image(ad, "UI/Ad", engine::Color::white(), false)->setRaycastTarget(false);
    ad->setActive(false);
    card->iconAd = ad;
    return card;
}

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupReaperBuff>(parent, SIZE, &root);
    // Every opening is a fresh draw, and a queued pick never lands in a window still closing.
    window->preventCaching = true;
    PopupKit::title(root, PopupKit::localizedOr("reaper_buff_title", "Choose a power"), 590);
    for (int32_t i = 0; i < PopupReaperBuff::CARD_COUNT; ++i) window->listItem.emplace_back(buildCard(root, i));

    // Ribbon and refusal button share the same spot under one node; ItemNode shows one and hides
    // the other.
    engine::GameObject* node = UiBuild::element("NodeRibbon_ButtonNo", root, {600, 140}, {0, -590});
    auto* itemNode = node->addComponent<ItemNode>();
    engine::GameObject* ribbon = UiBuild::element("Ribbon", node, {600, 120});
    UiBuild::image(ribbon, "night-windows/CountBar")->setRaycastTarget(false);
    PopupKit::text("TextRibbon", ribbon, PopupKit::localizedOr("reaper_buff_level_up", "Level up!"), {580, 110}, {0, 0},
                   48, UiBuild::titleColor(), true);
    ButtonText* no = PopupKit::button("ButtonNo", node, "UI/ButtonRed", PopupKit::localizedOr("reaper_buff_no", "No thanks"),
                                      {420, 120}, {0, 0}, PopupReaperBuff::ACTION_DECLINE);
    itemNode->itemPositive = ribbon;
    itemNode->itemNegative = no->gameObject();
    // The ribbon is the starting state; setData sets the real one for each pick.
    itemNode->setPositive(true);
    window->nodeRibbon_ButtonNo = itemNode;
    return root;
}

}  // namespace

void PopupReaperBuff::registerTemplate() {
    if (!firstCall<&PopupReaperBuff::registerTemplate>()) return;
    PopupKit::registerWindow<PopupReaperBuff>(build);
    // All cards share one action name, so the sender tells which card was tapped.
    engine::UiActions::registerAction(std::string(ACTION_CARD), [](engine::GameObject* sender, const std::string&) {
        if (!sender) return;
        if (auto* card = sender->getComponentInParent<ILvReaperBuff>()) card->onClick();
    });
    PopupKit::registerClick<PopupReaperBuff, &PopupReaperBuff::onClickButtonNo>(ACTION_DECLINE);
}
