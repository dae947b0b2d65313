#include "Game/Brakkan/TutorialSvvMeta.h"

#include "Kestrum/UI/CanvasLocal.h"
#include "Kestrum/Utility/ModeTutorial.h"

void TutorialSvvMeta::start() {
    ModeTutorial::start(RESOURCE_NAME, ControlledMode::Survivor, CanvasLocal::instanceTransform());
}
