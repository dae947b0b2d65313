#pragma once
// The card of one gear piece: its picture in the frame of the best gem inlaid in it, its level, and the
// five gems of its slots (gem number 0 for an empty slot).
#include <cstdint>
#include <vector>

#include "Helper/GearType.h"
#include "Helper/GemRecords.h"
#include "Helper/GemData.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UiGear : public engine::Behaviour {
public:
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> iconGear;
    engine::Ref<engine::Text> textLevel;
    std::vector<GemData> listGemData;  // five entries; rawData 0 is an empty slot

    virtual void initUi(GearType gearType);
    void updateTextLevel(GearType gearType);
    static std::string formatLevel(int32_t level);

    const char* typeName() const override { return "UiGear"; }
};
