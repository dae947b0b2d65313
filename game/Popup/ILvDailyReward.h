#pragma once
// One day of the sign-in calendar: its reward and amount, and whether it is claimed, today's
// or still to come.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Kestrum/UI/ItemNode.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One day of the calendar.
class ILvDailyReward : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textDay;
    engine::Ref<engine::Text> textAmount;
    // Positive: the diamond picture; negative: the hero picture.
    engine::Ref<ItemNode> nodeDiamondCharacter;
    std::vector<engine::Ref<engine::Image>> listGrayscale;
    engine::Ref<engine::Image> itembg;
    engine::Ref<engine::GameObject> markerReadyClaim;

    void setData(int32_t day, int32_t amount);
    void setReadyClaim();
    void setUnclaimed();
    void setClaimed();
    const char* typeName() const override { return "ILvDailyReward"; }

private:
    void setColors(engine::Color day, engine::Color amount);
};
