/*
 * Writes the numeric support id on awake, if a text is assigned.
 */
#include "Game/Night/Hud/UiDirectorPlayerProfile.h"

#include <string>

#include "Helper/GameSetting.h"

void UiDirectorPlayerProfile::awake() {
    if (engine::Text* text = textPlayerId.get()) text->setText(std::to_string(GameSetting::supportUUID()));
}
