/*
 * Builds the night panel by putting the citadel talent tree on a stretched area that starts
 * inactive, then adds a notification node to the same object.
 */
#include "Game/Home/PanelTalentNight.h"

#include "Kestrum/UI/NotificationNode.h"
#include "Kestrum/UI/UiBuild.h"

PanelTalentNight* PanelTalentNight::build(engine::GameObject* parent) {
    engine::GameObject* area = UiBuild::stretched("PanelTalentNight", parent, 20);
    area->setActive(false);  // the page shows the panel of the selected mode
    PanelTalentNight* panel = TalentTreeVessim::buildInto<PanelTalentNight>(area);
    panel->notificationNode = area->addComponent<NotificationNode>()->gameObject();
    return panel;
}
