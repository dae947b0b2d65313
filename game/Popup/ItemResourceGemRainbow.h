#pragma once
#include <vector>

#include "Helper/GemGrade.h"
#include "Kestrum/UI/ItemResource.h"
#include "Kestrum/Utility/WeightedRandomizer.h"
#include "engine/ui/Text.h"

// The chance of each gem grade, one label per grade from Common on; each label's own text is its
// format, filled once per window with the weight.
class ItemResourceGemRainbow : public ItemResource {
public:
    std::vector<engine::Ref<engine::Text>> listTextGrade;

    void setRate(const WeightedRandomizer<GemGrade>& gemSupplyRate) { fillGradeLines(listTextGrade, gemSupplyRate); }
    // Line i shows the weight of entry i (the last entry past the table's end), only when above 0.
    static void fillGradeLines(const std::vector<engine::Ref<engine::Text>>& lines, const WeightedRandomizer<GemGrade>& weights);
    const char* typeName() const override { return "ItemResourceGemRainbow"; }
};
