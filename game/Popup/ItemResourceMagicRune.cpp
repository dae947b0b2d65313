/*
 * Shows the one rune icon that matches a skill id and turns the others off.
 */
#include "Popup/ItemResourceMagicRune.h"

void ItemResourceMagicRune::awake() {
    ItemResource::awake();
    willShowDescription = true;
    alwaysAlignCenter = true;
}

void ItemResourceMagicRune::setIcon(int32_t skillId) {
    if (engine::GameObject* none = iconMagicRuneNone.get()) none->setActive(skillId == 0);
    // Id 3 lights index 2; an id beyond the list lights nothing.
    for (size_t i = 0; i < listIcon.size(); ++i)
        if (engine::GameObject* icon = listIcon[i].get()) icon->setActive(skillId == static_cast<int32_t>(i) + 1);
}
