#pragma once
// The achievements window: every achievement with its progress and reward, ready ones first, then
// those in progress, then the claimed ones (each band in the game database's order). A ready row's
// claim button grants its reward through the reward list and turns the row claimed in place; the
// order is made afresh at the next opening.
#include <cstdint>
#include <string>
#include <string_view>

#include "Helper/AchievementAsset.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/ILvAchievement.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupAchievement : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupAchievement";
    // Sorting bands: ready i + 1, in progress 100 (i + 1), claimed 10000 (i + 1), i the position
    // in the game database.
    static constexpr int32_t BAND_IN_PROGRESS = 100;
    static constexpr int32_t BAND_CLAIMED = 10000;

    static PopupAchievement* instance() { return instance_.get(); }
    static bool isInProgress(int32_t sortingIndex) { return sortingIndex >= BAND_IN_PROGRESS && sortingIndex < BAND_CLAIMED; }

    std::string prefabItem{ILvAchievement::TEMPLATE};
    engine::Ref<engine::Transform> layoutItem;
    engine::Color colorIncomplete = engine::Color::rgb(169, 176, 194);
    engine::Color colorComplete = engine::Color::rgb(242, 201, 76);

    void initUi();
    void awake() override;
    void onDestroy() override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupAchievement"; }

private:
    static engine::Ref<PopupAchievement> instance_;
};
