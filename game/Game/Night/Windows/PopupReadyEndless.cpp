/*
 * Sets up the shared ready window for an endless night, with a line-up that needs no stage record.
 * The base class runs the reveal and the count from the values given in the constructor, and
 * buildLineUp adds one fixed monster and the user's survivor. Since each side has a single entry,
 * the template uses plain centred rows where PopupReady uses grids.
 */
#include "Game/Night/Windows/PopupReadyEndless.h"

#include "Game/Night/VessimCitadelController.h"
#include "Popup/PopupTryCharacter.h"
#include "engine/ui/LayoutGroup.h"

// The term ready_count is shared with PopupReady, so a change to its text shows in both windows.
PopupReadyEndless::PopupReadyEndless()
    : LentHeroReadyWindow({.revealMonsters = true,
                           .revealMinSeconds = REVEAL_MIN_SECONDS,
                           .revealMaxSeconds = REVEAL_MAX_SECONDS,
                           .countMinSeconds = COUNT_MIN_SECONDS,
                           .countMaxSeconds = COUNT_MAX_SECONDS,
                           .termCount = "ready_count",
                           .countFallback = "Waiting for the survivors... {[VALUE]}"}) {}

void PopupReadyEndless::buildLineUp() {
    // The monster is a constant and not looked up from the map, so the line-up is the same
    // whatever nightMapId holds.
    if (ILvBossReady* entry = placeMonster(MONSTER_ID)) entry->setHidden();
    placeOwnSurvivor();
    // Whatever an earlier night left there: the endless night is the user's alone.
    RunEntry::nightBotPlayerIds.clear();
}

// ---- Template ----

namespace {

constexpr engine::Vector2 SIZE{900, 1200};
constexpr engine::Vector2 CELL{210, 290};

// One line of entries side by side, each at its own size: the endless line-up has one entry a row.
engine::Transform* row(engine::GameObject* root, const char* name, float y) {
    // The row is exactly one cell high: at y 220 it spans 75 to 365, just under the caption whose
    // lower edge is at 370.
    engine::GameObject* go = UiBuild::element(name, root, {800, CELL.y}, {0, y});
    auto* layout = go->addComponent<engine::HorizontalLayoutGroup>();
    layout->setSpacing(14);
    layout->setChildAlignment(engine::TextAnchor::MiddleCenter);
    // Without control or expansion by the layout, a single entry keeps its own size in the middle
    // and is not stretched over the 800 units.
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
    ReadyWindowTemplates::readyNode(window, root, -430, PopupReadyEndless::ACTION_READY);
    return root;
}

}  // namespace

void PopupReadyEndless::registerTemplate() {
    // This window makes the same lent-hero offer as PopupReady and registers the template itself,
    // so it does not depend on that window having been registered first.
    PopupTryCharacter::registerTemplate();
    ReadyWindowTemplates::registerWindow<PopupReadyEndless>(build);
}
