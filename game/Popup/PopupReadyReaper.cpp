/*
 * Builds the line-up of a night in which the user plays the monster, and counts down to the scene
 * load. start() fills the window and unlocks ready in the same call; the ready tap then starts the
 * reveals and the counting routine. What the night needs passes through static fields of
 * VessimCitadelController, which buildLineUp() has filled before a tap can be accepted. The
 * routine holds a Ref to the window and stops if the window goes.
 */
#include "Popup/PopupReadyReaper.h"

#include <string>

#include "Game/VessimCitadelController.h"
#include "Helper/BossHelper.h"
#include "Helper/HeroHelper.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Popup/PopupKit.h"
#include "engine/core/Resources.h"
#include "engine/ui/LayoutGroup.h"

namespace {

constexpr std::string_view TERM_COUNT_START = "ready_count_start";
constexpr std::string_view TERM_COUNT = "ready_count_reaper";

// Returns null when nothing was instantiated or the object has no E; a missing layout sends the
// entry under the fallback object.
template <class E>
E* place(const std::string& prefab, engine::Transform* layout, engine::GameObject* fallback) {
    engine::GameObject* go = engine::Resources::instantiate(prefab, layout ? layout->gameObject() : fallback);
    return go ? go->getComponent<E>() : nullptr;
}

}  // namespace

void PopupReadyReaper::start() {
    buildLineUp();
    if (ItemNode* node = nodeReadyWaiting.get()) node->setPositive(true);
    if (engine::Text* timer = textTimer.get()) timer->gameObject()->setActive(false);
    // Nothing to answer first: ready works at once.
    isReadyUnlocked = true;
}

// The user's entry stays visible, while the survivors start hidden and are kept in listItemBot for
// the ready tap to reveal.
void PopupReadyReaper::buildLineUp() {
    ReadyEntries::registerTemplates();
    const int32_t bossId = BossHelper::currentBossId();
    if (ILvBossReady* own = place<ILvBossReady>(prefabItemBoss, layoutBoss.get(), gameObject())) {
        own->setBoss(bossId);
        own->setOwnEntry();
        listItemBoss.emplace_back(own);
    }
    // In this mode the field holds a boss id, not a hero id, so code that reads it must know the
    // mode before looking the id up.
    VessimCitadelController::mainPlayerId = bossId;

    // The list is static and outlives the window; without the clear, ids of an earlier night would
    // stay in front of the new ones.
    VessimCitadelController::listBotPlayerId.clear();
    for (int32_t i = 0; i < BOT_COUNT; ++i) {
        const int32_t botId = HeroHelper::getRandomPlayerId();
        if (ILvCharacterReady* entry = place<ILvCharacterReady>(prefabItemCharacter, layoutCharacter.get(), gameObject())) {
            entry->setCharacter(botId);
            entry->setHidden();
            listItemBot.emplace_back(entry);
        }
        // Outside the entry test, so the night gets BOT_COUNT ids even if an entry could not be
        // placed. Entry and list take the same botId, which keeps the window and the night in
        // agreement.
        VessimCitadelController::listBotPlayerId.push_back(botId);
    }
}

void PopupReadyReaper::onClickButtonReady() {
    if (!isReadyUnlocked || isCounting_) return;
    // Blocks a second tap, which would otherwise start another count and load the scene twice.
    isCounting_ = true;
    if (ItemNode* node = nodeReadyWaiting.get()) node->setPositive(false);
    if (engine::Text* timer = textTimer.get()) timer->gameObject()->setActive(true);
    // Each survivor draws a delay of its own, which spreads the reveals out. The longest delay, 4
    // s, equals the shortest count.
    for (const auto& entry : listItemBot)
        if (ILvCharacterReady* e = entry.get()) e->revealDelayed(GameRandom::range(REVEAL_MIN_SECONDS, REVEAL_MAX_SECONDS));
    // The integer range excludes its upper bound: range(4, 6) yields 4 or 5. The draw comes before
    // countTime() starts, as that routine compares against countEnd_.
    countEnd_ = GameRandom::range(COUNT_MIN_SECONDS, COUNT_MAX_SECONDS + 1);
    startRoutine(countTime(engine::Ref<PopupReadyReaper>(this)));
    // Written explicitly, so the recorder does not keep a true from another ready window.
    if (SessionRecorder* session = SessionRecorder::instance().get()) session->setIsCharacterFromAd(false);
}

// The number counts up from 1; at 0 the start text stands alone.
void PopupReadyReaper::showCount(int32_t t) {
    engine::Text* timer = textTimer.get();
    if (!timer) return;
    if (t == 0) timer->setText(PopupKit::localizedOr(TERM_COUNT_START, "Get ready..."));
    else timer->setText(PopupKit::localizedOr(TERM_COUNT, "The hunt begins... {[VALUE]}", {std::to_string(t)}));
}

// With countEnd_ at 4 the window shows the start text, then 1, 2 and 3, and the fourth tick loads
// the night. If the window goes during a wait, the loop ends and no scene is loaded.
engine::Routine PopupReadyReaper::countTime(engine::Ref<PopupReadyReaper> self) {
    int32_t t = 0;
    if (PopupReadyReaper* popup = self.get()) popup->showCount(t);
    auto second = engine::secondsRealtime(1.f);
    co_await second;
    while (self) {
        ++t;
        if (t >= self->countEnd_) {
            SceneHelper::loadScene(SceneHelper::SCENE_GAME_NIGHT);
            // The Ref is read again because the load may already have destroyed the window.
            if (PopupReadyReaper* popup = self.get()) popup->Close();
            co_return;
        }
        self->showCount(t);
        co_await second;
    }
}

// ---- Template ----

namespace {

constexpr engine::Vector2 SIZE{980, 1560};

// The fixed column count decides where rows break. Nine survivors in 4 columns make three rows: 4
// * 210 + 3 * 14 = 882 wide and 3 * 290 + 2 * 14 = 898 high, inside the 900 by 920 area. A larger
// BOT_COUNT that needs a fourth row would not fit.
engine::Transform* grid(engine::GameObject* root, const char* name, engine::Vector2 size, float y, int columns) {
    engine::GameObject* go = UiBuild::element(name, root, size, {0, y});
    auto* layout = go->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize({210, 290});
    layout->setSpacing({14, 14});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(columns);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    return go->transform();
}

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupReadyReaper>(parent, SIZE, &root);
    PopupKit::title(root, PopupKit::localizedOr("ready_reaper_title", "The hunt"), 700, 860);
    PopupKit::text("CaptionBoss", root, PopupKit::localizedOr("ready_reaper_you", "You"), {860, 60}, {0, 610}, 40,
                   UiBuild::textDimColor(), true);
    window->layoutBoss = grid(root, "LayoutBoss", {900, 300}, 440, 1);
    PopupKit::text("CaptionCharacter", root, PopupKit::localizedOr("ready_reaper_prey", "Survivors to hunt"), {860, 60},
                   {0, 260}, 40, UiBuild::textDimColor(), true);
    window->layoutCharacter = grid(root, "LayoutCharacter", {900, 920}, -220, 4);

    engine::GameObject* node = UiBuild::element("NodeReadyWaiting", root, {600, 150}, {0, -680});
    auto* itemNode = node->addComponent<ItemNode>();
    ButtonText* ready = PopupKit::button(std::string(PopupReadyReaper::BUTTON_READY), node, "UI/ButtonGreen",
                                         PopupKit::localizedOr("ready_button", "Ready"), {440, 140}, {0, 0},
                                         PopupReadyReaper::ACTION_READY);
    engine::GameObject* counting = UiBuild::element("Counting", node, {600, 150});
    UiBuild::image(counting, "night-windows/CountBar")->setRaycastTarget(false);
    window->textTimer = PopupKit::text("TextTimer", counting, "", {580, 120}, {0, 0}, 52, UiBuild::titleColor(), true);
    counting->setActive(false);
    // setPositive() swaps these two, so the button and the count bar are never meant to show
    // together.
    itemNode->itemPositive = ready->gameObject();
    itemNode->itemNegative = counting;
    window->nodeReadyWaiting = itemNode;
    return root;
}

}  // namespace

// Runs its body once. ACTION_READY links the button made in build() to the handler bound here.
void PopupReadyReaper::registerTemplate() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ReadyEntries::registerTemplates();
    PopupKit::registerWindow<PopupReadyReaper>(build);
    PopupKit::registerClick<PopupReadyReaper, &PopupReadyReaper::onClickButtonReady>(ACTION_READY);
}
