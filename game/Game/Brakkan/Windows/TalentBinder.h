#pragma once
// The talents window's detail panel: the owned totals of the chosen track with the next step's gain,
// and the unlock button (10 x level diamonds).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Brakkan/Windows/ILvTalentSurvivor.h"
#include "Records/SvvRecords.h"
#include "Records/UpgradeSingleTypeAsset.h"
#include "engine/core/Core.h"

namespace engine {
class Text;
class Image;
}  // namespace engine
class ItemNode;

class TalentBinder : public engine::Behaviour {
public:
    static constexpr std::string_view FORMAT_PRICE = "{0}";
    static constexpr std::string_view FORMAT_SUFFIX = " (+{0})";
    static constexpr std::string_view UNIT = "%";
    static constexpr std::string_view UNIT_SECONDS = "s";
    static constexpr std::string_view ITEM_TYPE = "svv_talent";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textName, textPrice;
    engine::Ref<ItemNode> nodeBuyable;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Transform> layoutContent;

    ILvTalentSurvivor* item() const { return item_.get(); }
    bool itemMaxed() const { return itemMaxed_; }
    int32_t itemLevel() const { return itemLevel_; }
    // The texts of the rows now shown.
    std::vector<std::string> rowTexts() const;

    void bindItem(ILvTalentSurvivor* item);
    void setVisible(bool visible);
    void onClickButtonUnlock();
    const char* typeName() const override { return "TalentBinder"; }

private:
    void bindStatRows(const UpgradeSingleTypeAsset* track, int32_t owned);
    void bindSkillRows(const UpgradeSingleTypeAsset* track, int32_t owned);
    void addRow(const std::string& text);
    engine::Ref<ILvTalentSurvivor> item_;
    bool itemMaxed_ = false;
    int32_t itemLevel_ = 1;
};
