/*
 * Writes the formatted support id into the name label once, at start, if there is a label.
 */
#include "Game/Home/UiUserProfile.h"

#include "Game/Home/HomeTexts.h"
#include "Helper/GameSetting.h"
#include "Kestrum/Utility/TUtils.h"

void UiUserProfile::start() {
    if (engine::Text* t = textName.get()) t->setText(TUtils::FormatString(HomeTexts::FORMAT_SUPPORT_ID, GameSetting::supportUUID()));
}
