#pragma once
// The magic book page of one day-mode skill: its name, picture and description, one row per
// enhanced stat (the value now and the gain of the next book level), one row per enhancement with
// the book level that unlocks it, and the upgrade for gold and the skill's runes after a
// confirmation. Its rows are ItemMagicBookStat and ItemMagicBookEnhancement.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Records/SkillAsset/SkillAsset.h"
#include "Helper/MagicBookHelper.h"
#include "Kestrum/UI/Popup.h"
#include "Game/Home/Windows/ItemMagicBookEnhancement.h"
#include "Game/Home/Windows/ItemMagicBookStat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupMagicBook : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupMagicBook";
    static constexpr float RUNE_TOAST_SECONDS = 1.5f;
    static PopupMagicBook* instance() { return instance_.get(); }

    engine::Ref<engine::Text> textName, textLevel, textDescription;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Transform> layoutStat, layoutEnhancement;
    engine::Ref<engine::Transform> iconPriceHolderGold, iconPriceHolderRune;
    engine::Ref<engine::Text> textPriceGold, textPriceRune;
    int32_t priceGold = 0;
    int32_t priceRune = 0;
    std::vector<engine::Ref<ItemMagicBookStat>> listItemStat;
    std::vector<engine::Ref<ItemMagicBookEnhancement>> listItemEnhancement;

    int32_t bookLevel() const { return bookLevel_; }
    const std::shared_ptr<const SkillAsset>& skillAsset() const { return skillAsset_; }
    HeroSkillId skillId() const { return skillAsset_ ? skillAsset_->skillId : HeroSkillId::None; }

    void setData(std::shared_ptr<const SkillAsset> skill);
    void updateUi();
    void onClickButtonUpgrade();
    // The confirmation's answer: pays gold and runes and raises the book level, in one save.
    void tryUpgrade();

    static void registerTemplate();
    void awake() override { instance_ = this; }
    const char* typeName() const override { return "PopupMagicBook"; }

private:
    int32_t bookLevel_ = 0;
    std::shared_ptr<const SkillAsset> skillAsset_;
    static inline engine::Ref<PopupMagicBook> instance_;
};
