#include "Game/Home/ILvStageMonster.h"

#include "Game/Home/ItemStageInfo.h"
#include "Helper/BossHelper.h"

void ILvStageMonster::setData(int32_t index) {
    monsterIndex = index;
    const ItemStageInfo* info = ItemStageInfo::instance();
    if (!info || index < 0 || index >= static_cast<int32_t>(info->listMonsterId.size())) return;
    const int32_t id = info->listMonsterId[static_cast<size_t>(index)];
    engine::Image* image = imageIcon.get();
    if (!image || isDay) return;  // the day's enemy records come with the day mode
    if (const SoulReaperAsset* monster = BossHelper::getBossAsset(id)) image->setSprite(monster->icon);
}

void ILvStageMonster::onClick() {
    // The monster info window comes with its own issue; its opener is not in the canvas yet.
}
