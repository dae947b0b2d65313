/*
 * Starts the shared tutorial with this mode's resource, mode and canvas.
 */
#include "Game/Brakkan/TutorialSvvMeta.h"

#include "Kestrum/UI/CanvasLocal.h"
#include "Game/Shared/ModeTutorial.h"

void TutorialSvvMeta::start() {
    ModeTutorial::start(RESOURCE_NAME, ControlledMode::Survivor, CanvasLocal::instanceTransform());
}
