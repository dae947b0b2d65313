#pragma once
// What a research raised: the skill with its new book level and, when that level unlocks an
// enhancement, the enhancement's row.
#include <memory>
#include <string_view>

#include "Records/SkillAsset/SkillAsset.h"
#include "Kestrum/UI/Popup.h"
#include "Game/Home/Windows/PopupMagicBook.h"
#include "Popup/PopupResearchMagicBook.h"

class PopupUpgradedMagicBook : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupUpgradedMagicBook";
    engine::Ref<ILvResearchMagicBook> itemMagicBook;
    engine::Ref<engine::Transform> layoutUnlocked;
    engine::Ref<engine::Text> textLevelUp;
    std::shared_ptr<const SkillAsset> skillAsset;

    void setData(std::shared_ptr<const SkillAsset> skill);
    static void registerTemplate();
    const char* typeName() const override { return "PopupUpgradedMagicBook"; }
};
