#pragma once
// The parts of one magic book stat (the skill's own value, the book's upgrade and the gems), in a
// bubble beside the row that was tapped.
#include <string_view>

#include "Helper/MagicBookHelper.h"
#include "Helper/EnhancementStatDetail.h"
#include "Kestrum/UI/Popup.h"
#include "engine/ui/Text.h"

class PopupStatDetail : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupStatDetail";
    static constexpr float PIVOT_DROP = 0.2f;  // world units below the row
    engine::Ref<engine::Text> textBasic, textUpgrade, textGem;
    engine::Ref<engine::Transform> pivotPoint;

    void setData(const EnhancementStatDetail& detail, float posY);
    static void registerTemplate();
    const char* typeName() const override { return "PopupStatDetail"; }
};
