/*
 * Draws one ordinary and one rare buff, offers them on two cards and gives the picked one to the
 * night controller. start() filters each list to the buffs that can act now, and a card with
 * nothing to draw is hidden. A card reports its pick through the callback set in fill, which ends
 * in selectBuff. The second part builds the window: the cards are made empty there and get their
 * buffs only in start().
 */
#include "Game/Night/Windows/PopupEndlessBuff.h"

#include <string>
#include <utility>

#include "Game/Night/AssetHolderVc.h"
#include "Game/Night/EndlessBuffRules.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/AdHelper.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "engine/core/Log.h"
#include "engine/render/Palette.h"

// ---- the window -----------------------------------------------------------------------------------

std::vector<EndlessBuffAsset> PopupEndlessBuff::offerable(const std::vector<EndlessBuffAsset>& list) {
    // Asks the rules at the moment of the draw; the result is not updated if the user's room
    // changes while the window is open.
    return CollectionX::filter(list, [](const EndlessBuffAsset& a) { return EndlessBuffRules::canApply(a.buffType); });
}

void PopupEndlessBuff::start() {
    const AssetHolderVc* holder = AssetHolderVc::instance();
    // A named empty list of the same type lets the conditional yield a reference, so the scene's
    // list is passed on without a copy. Without a holder both cards get this list and the window
    // closes.
    static const std::vector<EndlessBuffAsset> none;
    fill(itemOrdinary.get(), holder ? holder->listEndlessBuffOrdinary : none);
    fill(itemRare.get(), holder ? holder->listEndlessBuffRare : none);
    // Nothing left to offer (every buff of both lists acts on a room the user does not have): a
    // window with no entry and no close button would stay over the night, so it closes at once.
    const auto offers = [](const ILvEndlessBuff* item) { return item && item->hasBuff(); };
    // Has to follow both fills, as hasBuff tells whether a card was given a buff. One card with a
    // buff is enough to keep the window open.
    if (!offers(itemOrdinary.get()) && !offers(itemRare.get())) {
        engine::Log::info("endless buff window: no buff can act now; closed unopened");
        Close();
    }
}

void PopupEndlessBuff::fill(ILvEndlessBuff* item, const std::vector<EndlessBuffAsset>& list) {
    if (!item) return;
    const std::vector<EndlessBuffAsset> offer = offerable(list);
    // Leaves before sampleOne, which needs at least one record to draw from. With 5 records of
    // which 2 can act, the draw is between those 2.
    if (offer.empty()) {
        item->gameObject()->setActive(false);
        return;
    }
    // The card's callback may run late, after an ad, so it holds a Ref and does nothing if the
    // window is gone by then.
    const engine::Ref<PopupEndlessBuff> self(this);
    item->setData(CollectionX::sampleOne(offer), [self](const EndlessBuffAsset& asset) {
        if (PopupEndlessBuff* window = self.get()) window->selectBuff(asset);
    });
}

void PopupEndlessBuff::selectBuff(const EndlessBuffAsset& asset) {
    // One buff per window: a second tap while it closes gives nothing more.
    if (selected_) return;
    // Set before anything else happens and not reset, so one window object gives at most one buff,
    // whichever card is tapped.
    selected_ = true;
    Close();
    if (VessimCitadelController* night = VessimCitadelController::instance()) night->giveEndlessBuff(asset);
    AnalyticHelper::logEventIngameUpgrade(ANALYTICS_MODE, enumName(asset.buffType));
}

// ---- Template ----

namespace {

constexpr engine::Vector2 SIZE{980, 1080};
constexpr engine::Vector2 CARD_SIZE{420, 640};
// The cards sit at -220 and 220, so they are 440 apart; at a width of 420 that leaves a gap of 20.
// Together they take 860 of the window's 980, so a wider card needs a new offset.
constexpr float CARD_X = 220;
constexpr float CARD_Y = -40;

// Builds either card; rare switches the art, the label texts and the isRare flag, which have to
// agree for the card to look like what it asks for.
ILvEndlessBuff* card(engine::GameObject* root, const char* name, bool rare, float x) {
    engine::GameObject* go = UiBuild::element(name, root, CARD_SIZE, {x, CARD_Y});
    UiBuild::image(go, rare ? "endless/cardRare" : "endless/cardOrdinary");
    auto* item = go->addComponent<ILvEndlessBuff>();
    item->isRare = rare;
    const std::string kind = rare ? PopupKit::localizedOr("endless_buff_rare", "Rare") : PopupKit::localizedOr("endless_buff_ordinary", "Free");
    PopupKit::text("Kind", go, kind, {380, 60}, {0, 260}, 40, engine::Palette::get(rare ? "endlessBuffRare" : "endlessBuffOrdinary"), true);
    // Picture and effect text start empty, since the buff is not drawn yet when the template is
    // built.
    item->icon = PopupKit::picture("Icon", go, "", {200, 200}, {0, 110});
    item->textEffect = PopupKit::text("TextEffect", go, "", {380, 200}, {0, -90}, 34, UiBuild::textColor());
    const std::string label = rare ? PopupKit::localizedOr("endless_buff_take_ad", "Watch ad") : PopupKit::localizedOr("endless_buff_take", "Take");
    PopupKit::button("ButtonSelect", go, rare ? "UI/ButtonRed" : "UI/ButtonGreen", label, {320, 110}, {0, -250},
                     ILvEndlessBuff::ACTION_CLICK);
    return item;
}

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupEndlessBuff>(parent, SIZE, &root);
    PopupKit::title(root, PopupKit::localizedOr("endless_buff_title", "Choose a blessing"), 440, 860);
    window->itemOrdinary = card(root, "ItemOrdinary", false, -CARD_X);
    window->itemRare = card(root, "ItemRare", true, CARD_X);
    return root;
}

}  // namespace

void PopupEndlessBuff::registerTemplate() {
    // Keeps the window and its tap action from being registered again on later calls.
    if (!firstCall<&PopupEndlessBuff::registerTemplate>()) return;
    PopupKit::registerWindow<PopupEndlessBuff>(build);
    engine::UiActions::registerAction(std::string(ILvEndlessBuff::ACTION_CLICK), [](engine::GameObject* sender, const std::string&) {
        if (!sender) return;
        // Both cards share one action name; the tapped button is the sender, and the card is found
        // by searching up from it.
        if (auto* item = sender->getComponentInParent<ILvEndlessBuff>()) item->onClick();
    });
}
