#pragma once
// The reaper pieces the player holds, one row per playable reaper: death (reaper 1), nurse
// (reaper 2) and plant (reaper 3). Opened by a tap on the piece counter.
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "engine/ui/Text.h"

class PopupBossPieceDetailed : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupBossPieceDetailed";

    engine::Ref<engine::Text> textDeathCount;
    engine::Ref<engine::Text> textNurseCount;
    engine::Ref<engine::Text> textPlantCount;

    static void registerTemplate();
    const char* typeName() const override { return "PopupBossPieceDetailed"; }

protected:
    void start() override;
};
