#pragma once
// One buff the endless preparation offers; an entry may need a rewarded ad first.
#include <functional>
#include <string_view>
#include <vector>

#include "Records/EndlessBuffAsset.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ILvEndlessBuff : public engine::Behaviour {
public:
    static constexpr std::string_view ACTION_CLICK = "ILvEndlessBuff.onClick";

    engine::Ref<engine::Text> textEffect;
    engine::Ref<engine::Image> icon;
    // Authored: the entry needs a rewarded ad.
    bool isRare = false;
    std::function<void(const EndlessBuffAsset&)> onSelect;
    EndlessBuffAsset buffAsset;

    // Shows the record's picture and its localised effect, and keeps the action.
    void setData(const EndlessBuffAsset& asset, std::function<void(const EndlessBuffAsset&)> select);
    bool hasBuff() const { return hasBuff_; }
    void onClick();

    const char* typeName() const override { return "ILvEndlessBuff"; }

private:
    bool hasBuff_ = false;
};
