/*
 * Looks up both default references again, replacing whatever they held before.
 */
#include "Kestrum/Utility/TutorialItem.h"

void TutorialItem::reset() {
    canvasGroup = getComponent<engine::CanvasGroup>();
    buttonSkip = getComponentInChildren<engine::Button>(true);
}
