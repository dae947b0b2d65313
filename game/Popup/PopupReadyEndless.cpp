/*
 * Builds the line-up when the window starts, then takes the window through three stages: locked,
 * unlocked and counting. start() places the entries and starts a delayed routine;
 * offerTryCharacter(), or one of the two answers it hands to the offer, sets isReadyUnlocked; the
 * ready tap sets isCounting_ and starts the routine that loads the scene. The chosen hero travels
 * in the static fields of VessimCitadelController, so they must be final before the load. Both
 * routines and both answers hold a Ref to the window and test it, because the window can go while
 * they wait.
 */
#include "Popup/PopupReadyEndless.h"

#include <algorithm>

#include "Game/VessimCitadelController.h"
#include "Helper/HeroHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupTryCharacter.h"
#include "engine/ui/LayoutGroup.h"

namespace {

constexpr std::string_view TERM_COUNT_START = "ready_count_start";
constexpr std::string_view TERM_COUNT = "ready_count";

// Without a layout the entry goes under the fallback object instead. The result is null when
// nothing was instantiated or the object lacks an E, so callers test it before use.
template <class E>
E* place(const std::string& prefab, engine::Transform* layout, engine::GameObject* fallback) {
    engine::GameObject* go = engine::Resources::instantiate(prefab, layout ? layout->gameObject() : fallback);
    return go ? go->getComponent<E>() : nullptr;
}

}  // namespace

// The line-up comes first: the offer's accept answer changes itemMainCharacter and mainPlayerId,
// which buildLineUp() sets.
void PopupReadyEndless::start() {
    buildLineUp();
    if (ItemNode* node = nodeReadyWaiting.get()) node->setPositive(true);
    if (engine::Text* timer = textTimer.get()) timer->gameObject()->setActive(false);
    startRoutine(tryCharacterOffer(engine::Ref<PopupReadyEndless>(this)));
}

void PopupReadyEndless::buildLineUp() {
    // The entries are instantiated by template name, so the templates are registered before the
    // first place().
    ReadyEntries::registerTemplates();
    if (ILvBossReady* entry = place<ILvBossReady>(prefabItemBoss, layoutBoss.get(), gameObject())) {
        entry->setBoss(MONSTER_ID);
        entry->setHidden();
        listItemBoss.emplace_back(entry);
    }
    const int32_t heroId = HeroHelper::currentPlayerId();
    if (ILvCharacterReady* own = place<ILvCharacterReady>(prefabItemCharacter, layoutCharacter.get(), gameObject())) {
        own->setCharacter(heroId);
        own->setOwnEntry();
        itemMainCharacter = own;
    }
    // Written even when no entry could be placed: the night depends on this field, not on the
    // picture in the window.
    VessimCitadelController::mainPlayerId = heroId;
    // Whatever an earlier night left there: the endless night is the user's alone.
    VessimCitadelController::listBotPlayerId.clear();
}

engine::Routine PopupReadyEndless::tryCharacterOffer(engine::Ref<PopupReadyEndless> self) {
    auto wait = engine::secondsRealtime(OFFER_DELAY_SECONDS);
    co_await wait;
    if (PopupReadyEndless* popup = self.get()) popup->offerTryCharacter();
}

// Settles whether ready is held back. Each path ends in isReadyUnlocked becoming true, at once or
// through an answer; a new path that forgets it would leave the user in a window that the back key
// cannot leave.
void PopupReadyEndless::offerTryCharacter() {
    const int32_t ownId = HeroHelper::currentPlayerId();
    const auto& heroes = PersistenceAsset::instance().listHero;
    const auto other = [ownId](const HeroAsset& h) { return h.id != ownId; };
    // With no other hero in the database there is nothing to lend: no offer, and ready works.
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // Tested before the offer window is opened, so that none appears with nothing to lend. It also
    // means the random pick below has at least one hero that passes the filter.
    const bool hasOther = std::any_of(heroes.begin(), heroes.end(), other);
    auto* offer = hasOther && canvas ? dynamic_cast<PopupTryCharacter*>(canvas->showPopupTryCharacter()) : nullptr;
    // Covers no other hero, no canvas and a popup that is not a PopupTryCharacter.
    if (!offer) {
        isReadyUnlocked = true;
        return;
    }
    // A copy, which the accept answer captures by value, so it does not depend on this call's
    // locals when the user answers later.
    const HeroAsset lent = CollectionX::getRandomItemWithFilter(heroes, other);
    const engine::Ref<PopupReadyEndless> self(this);
    offer->setData(
        lent,
        [self, lent] {
            PopupReadyEndless* popup = self.get();
            if (!popup) return;
            popup->isReadyUnlocked = true;
            // The entry and mainPlayerId change together, so the hero shown is the hero played.
            if (ILvCharacterReady* own = popup->itemMainCharacter.get()) own->changeCharacter(lent);
            VessimCitadelController::mainPlayerId = lent.id;
            popup->isCharacterFromAd = true;
        },
        [self] {
            if (PopupReadyEndless* popup = self.get()) popup->isReadyUnlocked = true;
        });
}

void PopupReadyEndless::onClickButtonReady() {
    if (!isReadyUnlocked || isCounting_) return;
    // Set before anything else so that a second tap returns above and cannot start a second count
    // and a second scene load.
    isCounting_ = true;
    if (ItemNode* node = nodeReadyWaiting.get()) node->setPositive(false);
    if (engine::Text* timer = textTimer.get()) timer->gameObject()->setActive(true);
    for (const auto& entry : listItemBoss)
        if (ILvBossReady* e = entry.get()) e->revealDelayed(GameRandom::range(REVEAL_MIN_SECONDS, REVEAL_MAX_SECONDS));
    // The upper bound of the integer range is exclusive, hence the + 1: range(2, 4) yields 2 or 3.
    countSeconds_ = GameRandom::range(COUNT_MIN_SECONDS, COUNT_MAX_SECONDS + 1);
    // Started after the draw, because countTime() compares against countSeconds_; left at 0, it
    // would load the scene at the first tick.
    startRoutine(countTime(engine::Ref<PopupReadyEndless>(this)));
    if (SessionRecorder* session = SessionRecorder::instance().get()) session->setIsCharacterFromAd(isCharacterFromAd);
}

// Shows the seconds that have passed, not those left. Second 0 has a text of its own without a
// number.
void PopupReadyEndless::showCount(int32_t t) {
    engine::Text* timer = textTimer.get();
    if (!timer) return;
    if (t == 0) timer->setText(PopupKit::localizedOr(TERM_COUNT_START, "Get ready..."));
    else timer->setText(PopupKit::localizedOr(TERM_COUNT, "Waiting for the survivors... {[VALUE]}", {std::to_string(t)}));
}

// With countSeconds_ at 3 the start text shows at once, 1 and 2 follow a second apart, and the
// third tick loads the night without showing a 3. The waits use real time.
engine::Routine PopupReadyEndless::countTime(engine::Ref<PopupReadyEndless> self) {
    int32_t t = 0;
    if (PopupReadyEndless* popup = self.get()) popup->showCount(t);
    auto second = engine::secondsRealtime(1.f);
    co_await second;
    // Tested after each wait: if the window has gone, the routine ends without loading the scene.
    while (self) {
        ++t;
        if (t >= self->countSeconds_) {
            SceneHelper::loadScene(SceneHelper::SCENE_GAME_NIGHT);
            // Fetched again, since the scene load may have taken the window with it.
            if (PopupReadyEndless* popup = self.get()) popup->Close();
            co_return;
        }
        self->showCount(t);
        co_await second;
    }
}

// ---- Template ----

namespace {

constexpr engine::Vector2 SIZE{900, 1200};
constexpr engine::Vector2 CELL{210, 290};

// The group only spaces and centres its children; with control and expansion off they keep their
// own size.
engine::Transform* row(engine::GameObject* root, const char* name, float y) {
    engine::GameObject* go = UiBuild::element(name, root, {800, CELL.y}, {0, y});
    auto* layout = go->addComponent<engine::HorizontalLayoutGroup>();
    layout->setSpacing(14);
    layout->setChildAlignment(engine::TextAnchor::MiddleCenter);
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    return go->transform();
}

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupReadyEndless>(parent, SIZE, &root);
    PopupKit::title(root, PopupKit::localizedOr("ready_endless_title", "The endless night"), 510, 760);
    PopupKit::text("CaptionBoss", root, PopupKit::localizedOr("ready_monsters", "Monsters"), {760, 60}, {0, 400}, 40,
                   UiBuild::textDimColor(), true);
    window->layoutBoss = row(root, "LayoutBoss", 220);
    PopupKit::text("CaptionCharacter", root, PopupKit::localizedOr("ready_survivors", "Survivors"), {760, 60}, {0, 30},
                   40, UiBuild::textDimColor(), true);
    window->layoutCharacter = row(root, "LayoutCharacter", -150);

    engine::GameObject* node = UiBuild::element("NodeReadyWaiting", root, {600, 150}, {0, -430});
    auto* itemNode = node->addComponent<ItemNode>();
    ButtonText* ready = PopupKit::button(std::string(PopupReadyEndless::BUTTON_READY), node, "UI/ButtonGreen",
                                         PopupKit::localizedOr("ready_button", "Ready"), {440, 140}, {0, 0},
                                         PopupReadyEndless::ACTION_READY);
    engine::GameObject* counting = UiBuild::element("Counting", node, {600, 150});
    UiBuild::image(counting, "night-windows/CountBar")->setRaycastTarget(false);
    window->textTimer = PopupKit::text("TextTimer", counting, "", {580, 120}, {0, 0}, 52, UiBuild::titleColor(), true);
    counting->setActive(false);
    // The two faces that setPositive() switches between: start() shows the button, the ready tap
    // shows the count bar.
    itemNode->itemPositive = ready->gameObject();
    itemNode->itemNegative = counting;
    window->nodeReadyWaiting = itemNode;
    return root;
}

}  // namespace

// The guard makes repeated calls harmless. The click is bound under ACTION_READY, the same
// constant build() gives the button, so the two must stay equal for the tap to arrive.
void PopupReadyEndless::registerTemplate() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ReadyEntries::registerTemplates();
    PopupTryCharacter::registerTemplate();
    PopupKit::registerWindow<PopupReadyEndless>(build);
    PopupKit::registerClick<PopupReadyEndless, &PopupReadyEndless::onClickButtonReady>(ACTION_READY);
}
