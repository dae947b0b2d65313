/*
 * Looks up the lock mark among the item's children, leaving the reference null when no child
 * carries the name.
 */
#include "Popup/ILvSelectLevel.h"

#include <string>

#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupSelectLevel.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

void ILvSelectLevel::reset() {
    engine::Transform* lock = transform()->find(std::string(LOCK_NAME));
    iconLock = lock ? lock->gameObject() : nullptr;
}
