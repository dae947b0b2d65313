#pragma once
// The spell preview's monster tab: up to three day enemies in wave order, or up to five reapers in the
// order of the night's boss timers.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Popup/ILvMonsterPreview.h"

class PanelMonsterPreview : public engine::Behaviour {
public:
    static constexpr int32_t DAY_MONSTER_COUNT = 3;
    static constexpr int32_t NIGHT_MONSTER_COUNT = 5;
    static constexpr int32_t FIRST_SUMMONED_ID = 1000;  // day ids from here on are summoned, not stage monsters

    std::string prefabItem{ILvMonsterPreview::TEMPLATE};
    engine::Ref<engine::Transform> layout;
    std::vector<int32_t> listMonsterId;
    std::vector<engine::Ref<ILvMonsterPreview>> listItem;

    // The monsters a stage shows: of day stage `stageNumber` (counted from 1) or of night stage.
    static std::vector<int32_t> dayStageMonsterIds(int32_t stageNumber);
    static std::vector<int32_t> nightStageMonsterIds(int32_t stageNumber);

    // Builds the rows again for the lobby's selection now.
    void build();
    // Registers the monster row template (once).
    static void registerRowTemplates();
    const char* typeName() const override { return "PanelMonsterPreview"; }

protected:
    void start() override { build(); }
};
