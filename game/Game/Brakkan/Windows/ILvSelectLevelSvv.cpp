/*
 * Sets the row's lock once, when the row starts: sibling index 0 asks about difficulty 1, index 2
 * about difficulty 3. A later unlock does not change the icon.
 */
#include "Game/Brakkan/Windows/ILvSelectLevelSvv.h"

#include <string>

#include "Helper/DamagedDataGate.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "Game/Brakkan/Windows/PopupSelectLevelSvv.h"
#include "engine/core/Resources.h"

void ILvSelectLevelSvv::start() {
    if (engine::GameObject* lock = iconLock.get())
        lock->setActive(SvvDifficultyHelper::isLocked(static_cast<int32_t>(transform()->getSiblingIndex()) + 1));
}
