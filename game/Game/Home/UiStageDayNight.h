#pragma once
// The coordinator of the play page's stage lists (one per mode). It places each list on its mode's
// selected stage when it opens, ignores list events until 0.5 s later, then applies the selection:
// the focused box of the selected list, the saved choice, and OnGameModeChangedEvent.
#include <cstdint>
#include <vector>

#include "Game/Home/ListviewPlayMode.h"
#include "Helper/GameMode.h"
#include "engine/core/Core.h"

class UiStageDayNight : public engine::Behaviour {
public:
    static constexpr float INPUT_READY_DELAY = 0.5f;
    static UiStageDayNight* instance() { return instance_.get(); }

    std::vector<engine::Ref<ListviewPlayMode>> listListviewPlayMode;
    engine::Color textColorFocus = engine::Color::white();
    engine::Color textColorGrayScale{0.47f, 0.47f, 0.47f, 1.f};
    GameMode selectedMode = GameMode::None;
    int32_t selectedItemIndex = -1;
    bool isInputReady = false;

    void onItemPlayModeSelected(GameMode gameMode, int32_t itemIndex, bool willSave);
    // The list of a mode, or none.
    ListviewPlayMode* listOf(GameMode mode) const;

    const char* typeName() const override { return "UiStageDayNight"; }

protected:
    void awake() override { instance_ = this; }
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    engine::Routine placeLists();
    void beginOpening();
    bool started_ = false;
    static engine::Ref<UiStageDayNight> instance_;
};
