/*
 * Forwards the list's two selection signals, the end of a movement and a box tap, with the focused
 * stage and this list's mode.
 */
#include "Game/Home/ListviewPlayMode.h"

#include "Game/Home/UiStageDayNight.h"

void ListviewPlayMode::awake() {
    engine::CircularScrollList::awake();
    engine::Ref<ListviewPlayMode> self(this);
    onMovementEnded().add([self](int) {
        if (self) self->onListviewMovementEnded(self->saveOnMovementEnded);
    });
    // A tap saves the selection even when saveOnMovementEnded is false.
    onBoxClicked().add([self](engine::CircularListBox*) {
        if (self) self->onListviewMovementEnded(true);
    });
}

void ListviewPlayMode::onListviewMovementEnded(bool willSave) {
    if (UiStageDayNight* stages = UiStageDayNight::instance())
        stages->onItemPlayModeSelected(gameMode, focusingContentId(), willSave);
}
