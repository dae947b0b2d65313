#pragma once
// One buff the reaper night offers; an entry may need a rewarded ad first.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Records/ReaperBuffAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ILvReaperBuff : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "ILvReaperBuff";

    engine::Ref<engine::Text> textEffect;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> iconAd;
    bool isAdItem = false;
    std::function<void(const ReaperBuffAsset&)> onSelect;
    std::optional<ReaperBuffAsset> buffAsset;

    // The argument the card's text is filled with; empty for a type whose text takes none.
    static std::string effectArgument(ReaperBuffType type);

    void setData(const ReaperBuffAsset& asset, bool isAd, std::function<void(const ReaperBuffAsset&)> select);
    void onClick();

    const char* typeName() const override { return TYPE_NAME; }
};
