/*
 * Shows the icon of one monster, found by its index in the id list of the current ItemStageInfo,
 * and on a tap passes that list and index to the monster window. Both methods read the list anew
 * and check the index against its present size.
 */
#include "Game/Home/ILvStageMonster.h"

#include <string>

#include "Records/EnemyAsset.h"
#include "Records/EnemyDatabase.h"
#include "Game/Home/ItemStageInfo.h"
#include "Helper/BossHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"

void ILvStageMonster::setData(int32_t index) {
    monsterIndex = index;
    const ItemStageInfo* info = ItemStageInfo::instance();
    if (!info || index < 0 || index >= static_cast<int32_t>(info->listMonsterId.size())) return;
    const int32_t id = info->listMonsterId[static_cast<size_t>(index)];
    engine::Image* image = imageIcon.get();
    if (!image) return;
    // The day branch falls back on a path made from the id, such as "day/enemy/7" for id 7, while
    // the other branch leaves the image unchanged when no record is found.
    if (isDay) {
        const EnemyAsset* enemy = EnemyDatabase::find(id);
        image->setSprite(enemy && !enemy->icon.empty() ? enemy->icon : "day/enemy/" + std::to_string(id));
    } else if (const SoulReaperAsset* monster = BossHelper::getBossAsset(id)) {
        image->setSprite(monster->icon);
    }
}

void ILvStageMonster::onClick() {
    const ItemStageInfo* info = ItemStageInfo::instance();
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!info || !canvas || monsterIndex < 0 || monsterIndex >= static_cast<int32_t>(info->listMonsterId.size())) return;
    canvas->showPopupMonsterInfo(info->listMonsterId, monsterIndex);
}
