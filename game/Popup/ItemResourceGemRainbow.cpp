/*
 * Writes grade weights into labels and hides the labels whose weight is not above 0, which covers
 * an empty table.
 */
#include "Popup/ItemResourceGemRainbow.h"

#include "Kestrum/Utility/TUtils.h"

void ItemResourceGemRainbow::fillGradeLines(const std::vector<engine::Ref<engine::Text>>& lines,
                                            const WeightedRandomizer<GemGrade>& weights) {
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Text* label = lines[i].get();
        if (!label) continue;
        const auto entry = weights.Count() > 0 ? weights.Get(static_cast<int32_t>(i)) : nullptr;
        const float weight = entry ? entry->GetWeight() : 0.f;
        label->gameObject()->setActive(weight > 0);
        // The result replaces the format held in the label, so a second fill would start from
        // finished text.
        label->setText(TUtils::FormatString(label->text(), weight));
    }
}
