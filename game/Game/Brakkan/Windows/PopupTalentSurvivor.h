#pragma once
// The Brakkan talents window: one item per talent track, and a detail panel showing the owned
// totals with the next step's gain and the unlock button (10 x level diamonds). Its items, the
// panel and the panel's text rows travel together.
#include <string>
#include <string_view>
#include <vector>

#include "Records/SvvRecords.h"
#include "Kestrum/UI/Popup.h"

namespace engine {
class Text;
class Image;
}  // namespace engine
class ItemNode;
class PopupTalentSurvivor;

class ILvTalentBinder : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textContent;
    void setTextContent(const std::string& content);
    const char* typeName() const override { return "ILvTalentBinder"; }
};

class ILvTalentSurvivor : public engine::Behaviour {
public:
    static constexpr std::string_view FORMAT_LEVEL = "Lv.{0}";
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textName, textLevel;
    engine::Ref<engine::GameObject> frameSelected;
    static inline engine::Ref<ILvTalentSurvivor> selectedItem;

    SvvUpgradeType skillType() const { return skillType_; }
    void setData(SvvUpgradeType type, const std::string& iconSprite);
    void refresh() { updateLevelText(); }
    void onClick();
    const char* typeName() const override { return "ILvTalentSurvivor"; }

private:
    void updateLevelText();
    SvvUpgradeType skillType_ = SvvUpgradeType::Speed;
};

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

class PopupTalentSurvivor : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupTalentSurvivor";
    static PopupTalentSurvivor* instance() { return instance_.get(); }

    engine::Ref<TalentBinder> talentBinder;
    engine::Ref<engine::Transform> layout;
    std::vector<engine::Ref<ILvTalentSurvivor>> items;

    void onClickItem(ILvTalentSurvivor* item);
    static void registerTemplate();
    const char* typeName() const override { return "PopupTalentSurvivor"; }

protected:
    void awake() override { instance_ = this; }
    void start() override;

private:
    static inline engine::Ref<PopupTalentSurvivor> instance_;
};
