/*
 * Passes the row's fields to MonsterPreview::show, along with whether day mode is selected.
 */
#include "Popup/ILvMonsterPreview.h"

#include "Helper/StageHelper.h"
#include "Popup/PopupMonsterInfo.h"

void ILvMonsterPreview::setData(int32_t id) {
    monsterId = id;
    MonsterPreview::show(id, StageHelper::isModeDaySelected(true), textName, textDescription, modelContainer.get());
}
