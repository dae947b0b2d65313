// The endless night's waves.
#include "Game/VessimCitadelController.h"

void VessimCitadelController::checkEndlessWaves() {}
