#pragma once
// One reaper of the reaper choice: its picture, and a frame while it is the one picked.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Records/SoulReaperAsset.h"
#include "engine/ui/Image.h"

class ILvPickReaper : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "ILvPickReaper";

    engine::Ref<engine::GameObject> frameSelected;
    engine::Ref<engine::Image> icon;
    SoulReaperAsset reaperAsset;

    void setData(const SoulReaperAsset& asset);
    void setSelected(bool isSelected);
    void onClick();

    const char* typeName() const override { return TYPE_NAME; }
};
