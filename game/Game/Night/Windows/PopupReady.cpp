/*
 * Sets up the shared ready window for a survival night and supplies its line-up. The constructor
 * hands the timings and texts to the base class, and buildLineUp derives the monsters and the
 * number of bots from the stage record of the chosen map. RunEntry::nightMapId must therefore be
 * set before the line-up is built.
 */
#include "Game/Night/Windows/PopupReady.h"

#include <algorithm>

#include "Game/Night/VessimCitadelController.h"
#include "Helper/NightRecordLoader.h"
#include "Popup/PopupTryCharacter.h"

// Both count bounds are the same constant, so the count is fixed here, where the endless and
// reaper windows give a real range.
PopupReady::PopupReady()
    : LentHeroReadyWindow({.revealMonsters = true,
                           .revealMinSeconds = REVEAL_MIN_SECONDS,
                           .revealMaxSeconds = REVEAL_MAX_SECONDS,
                           .countMinSeconds = COUNT_SECONDS,
                           .countMaxSeconds = COUNT_SECONDS,
                           .termCount = "ready_count",
                           .countFallback = "Waiting for the survivors... {[VALUE]}"}) {}

std::vector<int32_t> PopupReady::distinctBossIds(const StageAssetNight& stage) {
    std::vector<int32_t> ids;
    // Timers for monsters 3, 1, 3, 2 give the ids 3, 1, 2. A sorted set would also drop the repeat
    // but lose the order of appearance.
    for (const BossSpawningTimer& timer : stage.listBossTimer)
        if (std::find(ids.begin(), ids.end(), timer.bossId) == ids.end()) ids.push_back(timer.bossId);
    return ids;
}

void PopupReady::buildLineUp() {
    const std::optional<StageAssetNight> stage = NightRecordLoader::getStageAssetNight(RunEntry::nightMapId);
    if (stage)
        for (const int32_t id : distinctBossIds(*stage))
            if (ILvBossReady* entry = placeMonster(id)) entry->setHidden();
    placeOwnSurvivor();
    // playerCount includes the user, so a stage for 10 players gets 9 bots. Without a stage record
    // there are no monsters and no bots, and the user's survivor stands alone.
    placeBots(stage ? stage->playerCount - 1 : 0);
}

// ---- Template ----

namespace {

constexpr engine::Vector2 SIZE{980, 1500};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupReady>(parent, SIZE, &root);
    PopupKit::title(root, PopupKit::localizedOr("ready_title", "Tonight's haunting"), 660, 860);
    PopupKit::text("CaptionBoss", root, PopupKit::localizedOr("ready_monsters", "Monsters"), {860, 60}, {0, 560}, 40,
                   UiBuild::textDimColor(), true);
    window->layoutBoss = ReadyWindowTemplates::grid(root, "LayoutBoss", {900, 300}, 390, 4);
    PopupKit::text("CaptionCharacter", root, PopupKit::localizedOr("ready_survivors", "Survivors"), {860, 60}, {0, 200}, 40,
                   UiBuild::textDimColor(), true);
    window->layoutCharacter = ReadyWindowTemplates::grid(root, "LayoutCharacter", {900, 600}, -130, 4);
    ReadyWindowTemplates::readyNode(window, root, -620, PopupReady::ACTION_READY);
    return root;
}

}  // namespace

void PopupReady::registerTemplate() {
    // The lent-hero offer opens from this window, so its template is registered along with this
    // one.
    PopupTryCharacter::registerTemplate();
    ReadyWindowTemplates::registerWindow<PopupReady>(build);
}
