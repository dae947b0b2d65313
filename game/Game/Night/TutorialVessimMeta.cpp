/*
 * Passes the tutorial's resource, the night mode and the local canvas to ModeTutorial.
 */
#include "Game/Night/TutorialVessimMeta.h"

#include "Kestrum/UI/CanvasLocal.h"
#include "Game/Shared/ModeTutorial.h"

void TutorialVessimMeta::start() {
    ModeTutorial::start(RESOURCE_NAME, ControlledMode::VessimCitadel, CanvasLocal::instanceTransform());
}
