/*
 * Hands the tutorial's resource, mode and canvas parent to ModeTutorial on start.
 */
#include "Game/TowerDefense/TutorialTdMeta.h"

#include "Kestrum/UI/CanvasGlobal.h"
#include "Game/Shared/ModeTutorial.h"

void TutorialTdMeta::start() {
    ModeTutorial::start(RESOURCE_NAME, ControlledMode::TowerDefense, CanvasGlobal::instanceTransform());
}
