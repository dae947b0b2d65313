#pragma once
// The stage info panel of the play page: the players-survived figure (it changes once a month),
// the stage title, the clear mark, the day clearance, the progression chests and the first
// monsters of the selected stage. It fills itself on every OnGameModeChangedEvent while active.
#include <cstdint>
#include <vector>

#include "Game/Home/ILvStageMonster.h"
#include "Game/Home/ItemStageProgression.h"
#include "Records/StageAsset.h"
#include "Helper/GameMode.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class ItemStageInfo : public engine::Behaviour, public EventListener<OnGameModeChangedEvent> {
public:
    static constexpr int32_t MAX_MONSTER_DAY = 3;
    static constexpr int32_t MAX_MONSTER_NIGHT = 5;
    static constexpr int32_t FIRST_SPECIAL_ENEMY_ID = 1000;
    static constexpr double DAY_SURVIVED_FACTOR = 0.87654;

    static ItemStageInfo* instance() { return instance_.get(); }

    engine::Ref<engine::Text> textPlayerSurvived;
    engine::Ref<engine::Text> textRetainedModeDay;
    engine::Ref<engine::GameObject> markerClear;
    engine::Ref<engine::Text> textStageNumber;
    engine::Ref<engine::Slider> sliderProgression;
    engine::Ref<ItemNode> nodeDay_Night;
    std::vector<engine::Ref<ItemStageProgression>> listItemProgressDay;
    std::vector<engine::Ref<ItemStageProgression>> listItemProgressNight;
    std::vector<engine::Ref<ILvStageMonster>> listItemMonsterDay;
    std::vector<engine::Ref<ILvStageMonster>> listItemMonsterNight;
    std::vector<int32_t> listMonsterId;

    void setStage(int32_t stageIndex);
    void OnEvent(OnGameModeChangedEvent) override { setStage(selectedStage()); }

    // The survived figure of a stage on a date (year x 10000 + month x 100 + day) in a mode.
    static int64_t playersSurvived(int32_t stageIndex, int32_t dateInt, GameMode mode);
    // The distinct monster ids of a night stage's spawn timers, in order, at most five.
    static std::vector<int32_t> nightMonsterIds(int32_t nightStageNumber);
    // The distinct enemy ids of a day stage's wave steps, in play order, at most three; the
    // special enemies (ids from FIRST_SPECIAL_ENEMY_ID) are left out.
    static std::vector<int32_t> dayMonsterIds(const StageAsset& stage);

    const char* typeName() const override { return "ItemStageInfo"; }

protected:
    void awake() override { instance_ = this; }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    static int32_t selectedStage();
    void fillMonsters(GameMode mode);
    static engine::Ref<ItemStageInfo> instance_;
};
