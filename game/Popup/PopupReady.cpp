/*
 * Shows the line-up before a night game, may offer a hero on loan, and counts down to loading the
 * game scene. start() builds the entries, and a delayed routine makes the offer; the ready button
 * stays without effect until that offer is answered or cannot be made. Pressing ready reveals the
 * hidden entries and starts the count. The chosen hero and the bots reach the game through the
 * static members of VessimCitadelController, so these must be set before the scene loads.
 */
#include "Popup/PopupReady.h"

#include <algorithm>
#include <string>

#include "Game/VessimCitadelController.h"
#include "Helper/HeroHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupTryCharacter.h"
#include "engine/render/Palette.h"
#include "engine/ui/LayoutGroup.h"

namespace {

constexpr std::string_view TERM_COUNT_START = "ready_count_start";
constexpr std::string_view TERM_COUNT = "ready_count";

// Creates an entry under the layout, or under the fallback object when the layout is missing.
// Returns null if nothing was created or the object lacks the component E, so callers must test
// the result.
template <class E>
E* place(const std::string& prefab, engine::Transform* layout, engine::GameObject* fallback) {
    engine::GameObject* go = engine::Resources::instantiate(prefab, layout ? layout->gameObject() : fallback);
    return go ? go->getComponent<E>() : nullptr;
}

}  // namespace

// A boss may have several timers but gets one entry. The order of first appearance is kept: timers
// for 7, 3, 7 give 7, 3.
std::vector<int32_t> PopupReady::distinctBossIds(const StageAssetNight& stage) {
    std::vector<int32_t> ids;
    for (const BossSpawningTimer& timer : stage.listBossTimer)
        if (std::find(ids.begin(), ids.end(), timer.bossId) == ids.end()) ids.push_back(timer.bossId);
    return ids;
}

// The ready button is visible from the start, but onClickButtonReady ignores it until
// isReadyUnlocked is set.
void PopupReady::start() {
    buildLineUp();
    if (ItemNode* node = nodeReadyWaiting.get()) node->setPositive(true);
    if (engine::Text* timer = textTimer.get()) timer->gameObject()->setActive(false);
    startRoutine(tryCharacterOffer(engine::Ref<PopupReady>(this)));
}

void PopupReady::buildLineUp() {
    // The entry templates must be registered before place() instantiates them.
    ReadyEntries::registerTemplates();
    const std::optional<StageAssetNight> stage = ResourceLoader::getStageAssetNight(VessimCitadelController::gameplayMapId);
    // Without a stage record the line-up has no bosses and no bots, just the player's own hero.
    if (stage) {
        for (const int32_t id : distinctBossIds(*stage)) {
            ILvBossReady* entry = place<ILvBossReady>(prefabItemBoss, layoutBoss.get(), gameObject());
            if (!entry) continue;
            entry->setBoss(id);
            entry->setHidden();
            listItemBoss.emplace_back(entry);
        }
    }
    const int32_t heroId = HeroHelper::currentPlayerId();
    if (ILvCharacterReady* own = place<ILvCharacterReady>(prefabItemCharacter, layoutCharacter.get(), gameObject())) {
        own->setCharacter(heroId);
        own->setOwnEntry();
        itemMainCharacter = own;
    }
    // Set even if the entry could not be created, because the game reads it. Accepting the offer
    // later replaces it.
    VessimCitadelController::mainPlayerId = heroId;

    // The list is static and outlives this window, so the bots of an earlier line-up must be
    // removed first.
    VessimCitadelController::listBotPlayerId.clear();
    // playerCount includes the player: a count of 4 gives 3 bots. A count of 1 or less gives none,
    // since the loop then does not run.
    const int32_t bots = stage ? stage->playerCount - 1 : 0;
    for (int32_t i = 0; i < bots; ++i) {
        const int32_t botId = HeroHelper::getRandomPlayerId();
        ILvCharacterReady* entry = place<ILvCharacterReady>(prefabItemCharacter, layoutCharacter.get(), gameObject());
        if (entry) {
            entry->setCharacter(botId);
            entry->setHidden();
            listItemBot.emplace_back(entry);
        }
        // Stored even when the bot has no visible entry, so the game still gets the full number of
        // bots.
        VessimCitadelController::listBotPlayerId.push_back(botId);
    }
}

// The window may be gone after the wait, so it is reached again through the reference.
engine::Routine PopupReady::tryCharacterOffer(engine::Ref<PopupReady> self) {
    auto wait = engine::secondsRealtime(OFFER_DELAY_SECONDS);
    co_await wait;
    if (PopupReady* popup = self.get()) popup->offerTryCharacter();
}

// Picks a random hero other than the current one and offers it. Both answers unlock the ready
// button, and so does the case where no offer can be shown.
void PopupReady::offerTryCharacter() {
    const int32_t ownId = HeroHelper::currentPlayerId();
    const auto& heroes = PersistenceAsset::instance().listHero;
    const HeroAsset lent = CollectionX::getRandomItemWithFilter(heroes, [ownId](const HeroAsset& h) { return h.id != ownId; });
    // With no other hero in the database there is nothing to lend: no offer, and ready works.
    const bool hasOther = std::any_of(heroes.begin(), heroes.end(), [ownId](const HeroAsset& h) { return h.id != ownId; });
    CanvasGlobal* canvas = CanvasGlobal::instance();
    auto* offer = hasOther && canvas ? dynamic_cast<PopupTryCharacter*>(canvas->showPopupTryCharacter()) : nullptr;
    // Covers three cases: no other hero, no canvas, or no offer window. Without the unlock here
    // the ready button would never work.
    if (!offer) {
        isReadyUnlocked = true;
        return;
    }
    engine::Ref<PopupReady> self(this);
    // The first callback lends the hero: it swaps the player's entry, replaces the id the game
    // will use and marks the hero as coming from an ad. The second just unlocks ready. The hero is
    // captured by value because the callbacks run after this method has returned.
    offer->setData(
        lent,
        [self, lent] {
            PopupReady* popup = self.get();
            if (!popup) return;
            popup->isReadyUnlocked = true;
            if (ILvCharacterReady* own = popup->itemMainCharacter.get()) own->changeCharacter(lent);
            VessimCitadelController::mainPlayerId = lent.id;
            popup->isCharacterFromAd = true;
        },
        [self] {
            if (PopupReady* popup = self.get()) popup->isReadyUnlocked = true;
        });
}

void PopupReady::onClickButtonReady() {
    // A click before the offer is settled or during a running count is ignored, so a second click
    // cannot start another countdown.
    if (!isReadyUnlocked || isCounting_) return;
    isCounting_ = true;
    if (ItemNode* node = nodeReadyWaiting.get()) node->setPositive(false);
    // start() switched the text object itself off, so showing the counting bar around it is not
    // enough.
    if (engine::Text* timer = textTimer.get()) timer->gameObject()->setActive(true);
    // A separate random delay for each entry makes the reveals come one by one instead of
    // together.
    for (const auto& entry : listItemBoss)
        if (ILvBossReady* e = entry.get()) e->revealDelayed(GameRandom::range(REVEAL_MIN_SECONDS, REVEAL_MAX_SECONDS));
    for (const auto& entry : listItemBot)
        if (ILvCharacterReady* e = entry.get()) e->revealDelayed(GameRandom::range(REVEAL_MIN_SECONDS, REVEAL_MAX_SECONDS));
    startRoutine(countTime(engine::Ref<PopupReady>(this)));
    // The offer is settled by now, since ready was locked until then, so the flag holds its final
    // value.
    if (SessionRecorder* session = SessionRecorder::instance().get()) session->setIsCharacterFromAd(isCharacterFromAd);
}

// Zero shows the opening text; later values are filled into the waiting text.
void PopupReady::showCount(int32_t t) {
    engine::Text* timer = textTimer.get();
    if (!timer) return;
    if (t == 0) timer->setText(PopupKit::localizedOr(TERM_COUNT_START, "Get ready..."));
    else timer->setText(PopupKit::localizedOr(TERM_COUNT, "Waiting for the survivors... {[VALUE]}", {std::to_string(t)}));
}

// Shows 0 at once and then one more each real second. The scene loads when t reaches
// COUNT_SECONDS, so that number itself is never displayed: a value of 5 would show 0 to 4 and load
// at 5 s.
engine::Routine PopupReady::countTime(engine::Ref<PopupReady> self) {
    int32_t t = 0;
    if (PopupReady* popup = self.get()) popup->showCount(t);
    auto second = engine::secondsRealtime(1.f);
    co_await second;
    // Tested after each wait, so the count ends without loading the scene if the window has gone.
    while (self) {
        ++t;
        if (t >= COUNT_SECONDS) {
            SceneHelper::loadScene(SceneHelper::SCENE_GAME_NIGHT);
            // Looked up again because the window may not have survived the scene load.
            if (PopupReady* popup = self.get()) popup->Close();
            co_return;
        }
        self->showCount(t);
        co_await second;
    }
}

// ---- Template ----

namespace {

constexpr engine::Vector2 SIZE{980, 1500};

// Four columns of 210 with three gaps of 14 take 882, which fits the 900 wide rows. Two lines take
// 594 of the 600 high character area; the 300 high boss area holds one line of 290.
engine::Transform* row(engine::GameObject* root, const char* name, engine::Vector2 size, float y) {
    engine::GameObject* go = UiBuild::element(name, root, size, {0, y});
    auto* layout = go->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize({210, 290});
    layout->setSpacing({14, 14});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(4);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    return go->transform();
}

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupReady>(parent, SIZE, &root);
    PopupKit::title(root, PopupKit::localizedOr("ready_title", "Tonight's haunting"), 660, 860);
    PopupKit::text("CaptionBoss", root, PopupKit::localizedOr("ready_monsters", "Monsters"), {860, 60}, {0, 560}, 40,
                   UiBuild::textDimColor(), true);
    window->layoutBoss = row(root, "LayoutBoss", {900, 300}, 390);
    PopupKit::text("CaptionCharacter", root, PopupKit::localizedOr("ready_survivors", "Survivors"), {860, 60}, {0, 200}, 40,
                   UiBuild::textDimColor(), true);
    window->layoutCharacter = row(root, "LayoutCharacter", {900, 600}, -130);

    engine::GameObject* node = UiBuild::element("NodeReadyWaiting", root, {600, 150}, {0, -620});
    // Switches between the ready button and the counting bar, which share the same place.
    auto* itemNode = node->addComponent<ItemNode>();
    ButtonText* ready = PopupKit::button(std::string(PopupReady::BUTTON_READY), node, "UI/ButtonGreen",
                                         PopupKit::localizedOr("ready_button", "Ready"), {440, 140}, {0, 0},
                                         PopupReady::ACTION_READY);
    engine::GameObject* counting = UiBuild::element("Counting", node, {600, 150});
    UiBuild::image(counting, "night-windows/CountBar")->setRaycastTarget(false);
    window->textTimer = PopupKit::text("TextTimer", counting, "", {580, 120}, {0, 0}, 52, UiBuild::titleColor(), true);
    counting->setActive(false);
    itemNode->itemPositive = ready->gameObject();
    itemNode->itemNegative = counting;
    window->nodeReadyWaiting = itemNode;
    return root;
}

}  // namespace

// Also registers the entries and the offer window, which this popup opens later. The static flag
// makes repeated calls harmless.
void PopupReady::registerTemplate() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ReadyEntries::registerTemplates();
    PopupTryCharacter::registerTemplate();
    PopupKit::registerWindow<PopupReady>(build);
    PopupKit::registerClick<PopupReady, &PopupReady::onClickButtonReady>(ACTION_READY);
}
