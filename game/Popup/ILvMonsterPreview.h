/*
 * Declares a monster's row: a name, a description and a container for its model, all filled
 * through setData.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

// One monster row.
class ILvMonsterPreview : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ILvMonsterPreview";
    engine::Ref<engine::Transform> modelContainer;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textDescription;
    // The monster last given to setData; 0 until then.
    int32_t monsterId = 0;

    void setData(int32_t id);
    const char* typeName() const override { return "ILvMonsterPreview"; }
};
