/*
 * Turns the stage selected in the lobby into a list of monster ids, then into one row per id under
 * the layout. Two static functions collect distinct ids from a day stage's waves or a night
 * stage's boss timers, and build() picks between them. It throws away the rows of an earlier build
 * first, so it can be called again when the selection changes. The row template has to be
 * registered before the first build, since rows are instantiated by its path.
 */
#include "Popup/PanelMonsterPreview.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Helper/NightRecordLoader.h"
#include "Helper/StageHelper.h"
#include "Popup/PopupKit.h"
#include "Records/StageAsset.h"
#include "Records/StageAssetNight.h"
#include "engine/core/Resources.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

std::vector<int32_t> PanelMonsterPreview::dayStageMonsterIds(int32_t stageNumber) {
    std::vector<int32_t> out;
    const std::optional<StageAsset> stage = StageAsset::load(stageNumber);
    if (!stage) return out;
    for (const auto& wave : stage->listWave) {
        for (const auto& step : wave.listWaveStep) {
            // Tested before each step, so the return leaves both loops as soon as three ids are
            // held.
            if (static_cast<int32_t>(out.size()) >= DAY_MONSTER_COUNT) return out;
            // Summoned ids and repeats are passed over without using up a place: steps 3, 3, 1002,
            // 7 give {3, 7}.
            if (step.enemyId < FIRST_SUMMONED_ID && std::find(out.begin(), out.end(), step.enemyId) == out.end())
                out.push_back(step.enemyId);
        }
    }
    return out;
}

std::vector<int32_t> PanelMonsterPreview::nightStageMonsterIds(int32_t stageNumber) {
    std::vector<int32_t> out;
    const auto stage = NightRecordLoader::getStageAssetNight(stageNumber);
    if (!stage) return out;
    for (const auto& timer : stage->listBossTimer) {
        // Only distinct bosses count towards the limit; a boss with several timers keeps the place
        // of its first one.
        if (static_cast<int32_t>(out.size()) >= NIGHT_MONSTER_COUNT) break;
        if (std::find(out.begin(), out.end(), timer.bossId) == out.end()) out.push_back(timer.bossId);
    }
    return out;
}

void PanelMonsterPreview::build() {
    listMonsterId.clear();
    for (const auto& item : listItem)
        if (item) engine::destroy(item->gameObject());
    listItem.clear();
    // The lobby counts stages from 0 and the records from 1, so index 0 loads stage 1.
    listMonsterId = StageHelper::isModeDaySelected(true) ? dayStageMonsterIds(StageHelper::selectingDayIndex() + 1)
                                                         : nightStageMonsterIds(StageHelper::selectingNightIndex() + 1);
    engine::Transform* parent = layout.get();
    if (!parent) return;
    for (int32_t id : listMonsterId) {
        engine::GameObject* go = engine::Resources::instantiate(prefabItem, parent->gameObject());
        auto* row = go ? go->getComponent<ILvMonsterPreview>() : nullptr;
        // A row that can't be made is skipped, so listItem may be shorter than listMonsterId and
        // the two must not be matched by index.
        if (!row) continue;
        row->setData(id);
        listItem.emplace_back(row);
    }
    if (auto* rect = engine::RectTransform::cast(parent)) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
}

// ---- Template ----

namespace {

engine::GameObject* buildMonsterRow(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element("ILvMonsterPreview", parent, {820, 230});
    PopupKit::picture("Frame", go, "day-windows/MonsterRow", {820, 230}, {0, 0});
    auto* row = go->addComponent<ILvMonsterPreview>();
    engine::GameObject* container = UiBuild::element("ModelContainer", go, {200, 200}, {-290, 0});
    container->transform()->setLocalScale({0.9f, 0.9f, 1});
    row->modelContainer = container->transform();
    row->textName = PopupKit::text("TextName", go, "", {540, 60}, {100, 60}, 42, UiBuild::titleColor(), true);
    row->textDescription = PopupKit::text("TextDescription", go, "", {540, 120}, {100, -30}, 30, UiBuild::textDimColor());
    return go;
}

}  // namespace

void PanelMonsterPreview::registerRowTemplates() {
    const std::string path(ILvMonsterPreview::TEMPLATE);
    if (!engine::Resources::hasTemplate(path)) engine::Resources::registerTemplate(path, buildMonsterRow);
}
