#pragma once
// One monster icon of the stage info panel: the monster at a position of the panel's id list. A tap
// opens the monster info window at that position.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"

class ILvStageMonster : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imageIcon;
    int32_t monsterIndex = 0;
    // The mode whose monsters the icon shows (authored per icon list).
    bool isDay = false;

    void setData(int32_t index);
    void onClick();
    const char* typeName() const override { return "ILvStageMonster"; }
};
