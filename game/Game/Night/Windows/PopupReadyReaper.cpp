/*
 * Sets up the ready window for the night in which the user plays the monster. It builds on
 * ReadyWindow directly and not on the lent-hero variant, so start lifts the ready lock itself.
 * buildLineUp takes the monster stored by PopupPickSoulReaper, marks it as the user's and adds the
 * bots as prey.
 */
#include "Game/Night/Windows/PopupReadyReaper.h"

#include "Game/Night/VessimCitadelController.h"
#include "Helper/BossHelper.h"

// The user already knows the monster, so revealMonsters is off and the reveal falls to the
// survivors.
PopupReadyReaper::PopupReadyReaper()
    : ReadyWindow({.revealMonsters = false,
                   .revealMinSeconds = REVEAL_MIN_SECONDS,
                   .revealMaxSeconds = REVEAL_MAX_SECONDS,
                   .countMinSeconds = COUNT_MIN_SECONDS,
                   .countMaxSeconds = COUNT_MAX_SECONDS,
                   .termCount = "ready_count_reaper",
                   .countFallback = "The hunt begins... {[VALUE]}"}) {}

void PopupReadyReaper::start() {
    // The base set-up runs first and the unlock follows, so the flag set here is the one that
    // stays.
    ReadyWindow::start();
    // Nothing to answer first: ready works at once.
    isReadyUnlocked = true;
}

void PopupReadyReaper::buildLineUp() {
    // The id is read once, so the entry on show and the id written to the run cannot differ.
    const int32_t bossId = BossHelper::currentBossId();
    if (ILvBossReady* own = placeMonster(bossId)) own->setOwnEntry();
    // In this mode the main player id is a monster id, not a hero id. It is written even if no
    // entry could be placed for it.
    RunEntry::nightMainPlayerId = bossId;
    // The number of bots is a constant here, while PopupReady derives it from the stage's player
    // count.
    placeBots(BOT_COUNT);
}

// ---- Template ----

namespace {

constexpr engine::Vector2 SIZE{980, 1560};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupReadyReaper>(parent, SIZE, &root);
    PopupKit::title(root, PopupKit::localizedOr("ready_reaper_title", "The hunt"), 700, 860);
    PopupKit::text("CaptionBoss", root, PopupKit::localizedOr("ready_reaper_you", "You"), {860, 60}, {0, 610}, 40,
                   UiBuild::textDimColor(), true);
    window->layoutBoss = ReadyWindowTemplates::grid(root, "LayoutBoss", {900, 300}, 440, 1);
    PopupKit::text("CaptionCharacter", root, PopupKit::localizedOr("ready_reaper_prey", "Survivors to hunt"), {860, 60},
                   {0, 260}, 40, UiBuild::textDimColor(), true);
    window->layoutCharacter = ReadyWindowTemplates::grid(root, "LayoutCharacter", {900, 920}, -220, 4);
    ReadyWindowTemplates::readyNode(window, root, -680, PopupReadyReaper::ACTION_READY);
    return root;
}

}  // namespace

// No lent-hero template is registered, as this window makes no such offer.
void PopupReadyReaper::registerTemplate() { ReadyWindowTemplates::registerWindow<PopupReadyReaper>(build); }
