/*
 * Declares one reward entry of a list: setData receives the PackageItem, and the entry has a field
 * for it beside the transform that holds its icon.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Records/PackageItem.h"
#include "engine/ui/Text.h"

// One entry of the reward list.
class ILvPackageReward : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ILvPackageReward";

    engine::Ref<engine::Transform> iconHolder;
    PackageItem packageReward;

    void setData(const PackageItem& reward);
    const char* typeName() const override { return "ILvPackageReward"; }
};
