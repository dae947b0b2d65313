/*
 * Runs the wait before a night: the line-up is placed, hidden entries are revealed at random
 * moments after the ready tap, and a count of real-time seconds ends by loading the night scene. A
 * tap counts only while isReadyUnlocked is set and isCounting_ is not, so one window counts at
 * most once. The lent-hero variant unlocks ready when one of the offer's callbacks runs or when no
 * offer can be shown. The chosen heroes reach the night through the RunEntry fields, written as
 * entries are placed and overwritten when a lent hero is taken. Routines and callbacks hold Ref
 * handles, because the window may be gone when they resume.
 */
#include "Game/Night/Windows/ReadyWindow.h"

#include <algorithm>
#include <string>

#include "Game/Night/VessimCitadelController.h"
#include "Helper/HeroHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Game/Night/Windows/LentHeroReadyWindow.h"
#include "Popup/PopupTryCharacter.h"
#include "engine/core/Resources.h"
#include "engine/ui/LayoutGroup.h"

namespace {

constexpr std::string_view TERM_COUNT_START = "ready_count_start";

// Parents the new entry to the window's own object when the layout is not set. The result is null
// if the template gives no object or the object has no E component, so callers test it.
template <class E>
E* place(const std::string& prefab, engine::Transform* layout, engine::GameObject* fallback) {
    engine::GameObject* go = engine::Resources::instantiate(prefab, layout ? layout->gameObject() : fallback);
    return go ? go->getComponent<E>() : nullptr;
}

template <class E>
void revealEach(const std::vector<engine::Ref<E>>& entries, const ReadyRules& rules) {
    // The delay is drawn inside the loop, so entries appear at separate moments; an entry that no
    // longer exists is skipped.
    for (const auto& entry : entries)
        if (E* e = entry.get()) e->revealDelayed(GameRandom::range(rules.revealMinSeconds, rules.revealMaxSeconds));
}

}  // namespace

// ---- The ready window ----

void ReadyWindow::start() {
    // Must come before buildLineUp, whose entries are instantiated from these templates.
    ReadyEntries::registerTemplates();
    buildLineUp();
    if (ItemNode* node = nodeReadyWaiting.get()) node->setPositive(true);
    if (engine::Text* timer = textTimer.get()) timer->gameObject()->setActive(false);
}

ILvBossReady* ReadyWindow::placeMonster(int32_t bossId) {
    ILvBossReady* entry = place<ILvBossReady>(prefabItemBoss, layoutBoss.get(), gameObject());
    if (!entry) return nullptr;
    entry->setBoss(bossId);
    // The reveal at the ready tap walks this list, so an entry left out of it would stay as it is.
    listItemBoss.emplace_back(entry);
    return entry;
}

ILvCharacterReady* ReadyWindow::placeSurvivor(int32_t heroId) {
    ILvCharacterReady* entry = place<ILvCharacterReady>(prefabItemCharacter, layoutCharacter.get(), gameObject());
    if (entry) entry->setCharacter(heroId);
    return entry;
}

void ReadyWindow::placeBots(int32_t count) {
    RunEntry::nightBotPlayerIds.clear();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t botId = HeroHelper::getRandomPlayerId();
        if (ILvCharacterReady* entry = placeSurvivor(botId)) {
            entry->setHidden();
            listItemBot.emplace_back(entry);
        }
        // Recorded even if the entry could not be made, so the night still receives `count` bot
        // ids.
        RunEntry::nightBotPlayerIds.push_back(botId);
    }
}

void ReadyWindow::onClickButtonReady() {
    if (!isReadyUnlocked || isCounting_) return;
    // Set before the rest, so a second tap returns at the check above and cannot start another
    // count or redraw its length.
    isCounting_ = true;
    if (ItemNode* node = nodeReadyWaiting.get()) node->setPositive(false);
    if (engine::Text* timer = textTimer.get()) timer->gameObject()->setActive(true);
    if (rules_.revealMonsters) revealEach(listItemBoss, rules_);
    revealEach(listItemBot, rules_);
    // The integer draw leaves out its upper bound, hence the + 1: a range of 3 to 5 draws from 3,
    // 4 and 5.
    countSeconds_ = rules_.countMinSeconds == rules_.countMaxSeconds
                        ? rules_.countMinSeconds
                        : GameRandom::range(rules_.countMinSeconds, rules_.countMaxSeconds + 1);
    // Started after countSeconds_ is drawn, since the routine compares its ticks with that value.
    startRoutine(countTime(engine::Ref<ReadyWindow>(this)));
    if (SessionRecorder* session = SessionRecorder::instance().get()) session->setIsCharacterFromAd(characterFromAd());
}

void ReadyWindow::showCount(int32_t t) {
    engine::Text* timer = textTimer.get();
    if (!timer) return;
    if (t == 0) timer->setText(PopupKit::localizedOr(TERM_COUNT_START, "Get ready..."));
    else timer->setText(PopupKit::localizedOr(rules_.termCount, rules_.countFallback, {std::to_string(t)}));
}

// Counts upward. With countSeconds_ at 3 it shows the start text, then 1, then 2, and loads the
// scene on the third second, so the 3 itself is not shown. The first check comes after a full
// second, so even a length of 0 waits that long.
engine::Routine ReadyWindow::countTime(engine::Ref<ReadyWindow> self) {
    int32_t t = 0;
    if (ReadyWindow* popup = self.get()) popup->showCount(t);
    auto second = engine::secondsRealtime(1.f);
    co_await second;
    // A window destroyed during a wait ends the count here, and the night scene is not loaded.
    while (self) {
        ++t;
        if (t >= self->countSeconds_) {
            SceneHelper::loadScene(SceneHelper::SCENE_GAME_NIGHT);
            // Looked up again because loading the scene may already have destroyed the window.
            if (ReadyWindow* popup = self.get()) popup->Close();
            co_return;
        }
        self->showCount(t);
        co_await second;
    }
}

// ---- The lent-hero offer ----

void LentHeroReadyWindow::start() {
    // The line-up is built before the offer is scheduled, since taking the offer changes values
    // that placeOwnSurvivor sets.
    ReadyWindow::start();
    startRoutine(tryCharacterOffer(engine::Ref<LentHeroReadyWindow>(this)));
}

void LentHeroReadyWindow::placeOwnSurvivor() {
    const int32_t heroId = HeroHelper::currentPlayerId();
    if (ILvCharacterReady* own = placeSurvivor(heroId)) {
        own->setOwnEntry();
        // Kept so that the offer's callback can swap the hero shown in this entry.
        itemMainCharacter = own;
    }
    RunEntry::nightMainPlayerId = heroId;
}

engine::Routine LentHeroReadyWindow::tryCharacterOffer(engine::Ref<LentHeroReadyWindow> self) {
    auto wait = engine::secondsRealtime(OFFER_DELAY_SECONDS);
    co_await wait;
    if (LentHeroReadyWindow* popup = self.get()) popup->offerTryCharacter();
}

void LentHeroReadyWindow::offerTryCharacter() {
    const int32_t ownId = HeroHelper::currentPlayerId();
    const auto& heroes = PersistenceAsset::instance().listHero;
    const auto other = [ownId](const HeroAsset& h) { return h.id != ownId; };
    // With no other hero in the database there is nothing to lend: no offer, and ready works.
    CanvasGlobal* canvas = CanvasGlobal::instance();
    const bool hasOther = std::any_of(heroes.begin(), heroes.end(), other);
    // A missing canvas, no other hero, or a popup of another type all give null here and take the
    // unlocking branch; without it the ready button would ignore taps for good.
    auto* offer = hasOther && canvas ? dynamic_cast<PopupTryCharacter*>(canvas->showPopupTryCharacter()) : nullptr;
    if (!offer) {
        isReadyUnlocked = true;
        return;
    }
    // The lent hero is drawn once the offer is open.
    const HeroAsset lent = CollectionX::getRandomItemWithFilter(heroes, other);
    // The callbacks run after this function has returned, so they capture a Ref and a copy of the
    // hero instead of `this` and a reference to a local.
    const engine::Ref<LentHeroReadyWindow> self(this);
    offer->setData(
        lent,
        [self, lent] {
            LentHeroReadyWindow* popup = self.get();
            if (!popup) return;
            popup->isReadyUnlocked = true;
            if (ILvCharacterReady* own = popup->itemMainCharacter.get()) own->changeCharacter(lent);
            // Replaces the id written by placeOwnSurvivor, so the night starts with the lent hero.
            RunEntry::nightMainPlayerId = lent.id;
            popup->isCharacterFromAd = true;
        },
        [self] {
            // The line-up and the main player id stay as they were; only the button is unlocked.
            if (LentHeroReadyWindow* popup = self.get()) popup->isReadyUnlocked = true;
        });
}

// ---- Template pieces ----

namespace ReadyWindowTemplates {

engine::Transform* grid(engine::GameObject* root, const char* name, engine::Vector2 size, float y, int32_t columns) {
    engine::GameObject* go = UiBuild::element(name, root, size, {0, y});
    auto* layout = go->addComponent<engine::GridLayoutGroup>();
    // Four columns of these cells need 4 x 210 + 3 x 14 = 882 units of width, so `size` has to
    // suit `columns`.
    layout->setCellSize({210, 290});
    layout->setSpacing({14, 14});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(columns);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    return go->transform();
}

void readyNode(ReadyWindow* window, engine::GameObject* root, float y, std::string_view action) {
    // This name and BUTTON_READY together make up PATH_BUTTON_READY, so they have to change
    // together.
    engine::GameObject* node = UiBuild::element("NodeReadyWaiting", root, {600, 150}, {0, y});
    auto* itemNode = node->addComponent<ItemNode>();
    ButtonText* ready = PopupKit::button(std::string(ReadyWindow::BUTTON_READY), node, "UI/ButtonGreen",
                                         PopupKit::localizedOr("ready_button", "Ready"), {440, 140}, {0, 0}, action);
    engine::GameObject* counting = UiBuild::element("Counting", node, {600, 150});
    UiBuild::image(counting, "night-windows/CountBar")->setRaycastTarget(false);
    window->textTimer = PopupKit::text("TextTimer", counting, "", {580, 120}, {0, 0}, 52, UiBuild::titleColor(), true);
    // Matches the waiting state that start() sets through the node; the two children take turns in
    // the same place.
    counting->setActive(false);
    itemNode->itemPositive = ready->gameObject();
    itemNode->itemNegative = counting;
    window->nodeReadyWaiting = itemNode;
}

}  // namespace ReadyWindowTemplates
