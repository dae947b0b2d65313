#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "Records/PackageItem.h"
#include "Kestrum/UI/ItemResource.h"
#include "engine/core/Core.h"

// One reward of the strip.
class ItemResultReward : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ItemResultReward";
    static constexpr float POP_SCALE = 1.5f;  // the size an entry pops in from
    static constexpr float POP_SECONDS = 0.5f;
    static constexpr engine::Vector2 CELL{190, 250};

    engine::Ref<engine::Transform> iconHolder;
    PackageItem reward;
    engine::Ref<ItemResource> resourceIcon;

    void setData(const PackageItem& item);
    bool isItemGem() const;
    // Twice the amount, popped in again.
    void showDouble();
    // The amount the entry shows now.
    int32_t shownAmount() const { return shownAmount_; }

    const char* typeName() const override { return "ItemResultReward"; }

private:
    void popIn();
    int32_t shownAmount_ = 0;
};
