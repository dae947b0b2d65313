/*
 * Hands a tap to the day talent panel with the button itself as argument, and lets others switch
 * its frame and alarm; the lit state lives in the node, not here.
 */
#include "Game/Home/ButtonDirectorCastlePanel.h"

#include "Game/Home/PanelTalentDay.h"

void ButtonDirectorCastlePanel::onClick() {
    if (PanelTalentDay* panel = PanelTalentDay::instance()) panel->onClickButtonDirector(this);
}

void ButtonDirectorCastlePanel::setFrameActive(bool isActive) {
    if (ItemNode* node = nodeFrameActive.get()) node->setPositive(isActive);
}

bool ButtonDirectorCastlePanel::isFrameActive() const {
    const ItemNode* node = nodeFrameActive.get();
    // A button without a frame node counts as unlit.
    return node && node->isPositive();
}

void ButtonDirectorCastlePanel::setAlarmActive(bool isActive) {
    if (engine::GameObject* alarm = iconAlarm.get()) alarm->setActive(isActive);
}
