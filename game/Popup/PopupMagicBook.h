#pragma once
// The magic book page of one day-mode skill: its name, picture and description, one row per
// enhanced stat (the value now and the gain of the next book level), one row per enhancement with
// the book level that unlocks it, and the upgrade for gold and the skill's runes after a
// confirmation. Its stat and enhancement rows travel with it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Records/SkillAsset/SkillAsset.h"
#include "Helper/MagicBookHelper.h"
#include "Kestrum/UI/Popup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemMagicBookStat : public engine::Behaviour {
public:
    static constexpr std::string_view DEFAULT_FORMAT = "0.##";
    engine::Ref<engine::Text> textStatName;
    engine::Ref<engine::Text> textCurrentValue;
    engine::Ref<engine::Text> textUpgradeAmount;
    std::string format{DEFAULT_FORMAT};
    EnhancementStatDetail statDetail;
    SkillStatType statType = SkillStatType::None;

    void setData(SkillStatType type);
    // Reads the skill and level of the open magic book page.
    void updateUi();
    void onClick();

    static ItemMagicBookStat* build(engine::GameObject* parent);
    const char* typeName() const override { return "ItemMagicBookStat"; }
};

class ItemMagicBookEnhancement : public engine::Behaviour {
public:
    // Text colours of a locked and an unlocked row.
    static constexpr engine::Color COLOR_LOCKED = engine::Color::rgb(120, 120, 120);
    static constexpr engine::Color COLOR_UNLOCKED = engine::Color::rgb(210, 210, 210);

    engine::Ref<engine::Text> textEffect;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::GameObject> groupUnlockedLevel;
    engine::Ref<engine::Text> textUnlockedLevel;
    SkillEnhancementAsset enhancementAsset;
    std::shared_ptr<const SkillAsset> skillAsset;

    int32_t levelToUnlock() const { return levelToUnlock_; }
    ItemMagicBookEnhancement* setData(const SkillEnhancementAsset& asset, int32_t index, std::shared_ptr<const SkillAsset> skill);
    void updateUi();
    bool isLocked() const;
    // A tap on a link of the text, at a world position: opens the linked skill upgrade.
    void onClickLink(engine::Vector3 clickPosition);

    // The text of a list of terms: the last term translated, put as the single value into the
    // term before it, and so on down to the first.
    static std::string buildText(const std::vector<std::string>& listKey);
    static ItemMagicBookEnhancement* build(engine::GameObject* parent);
    const char* typeName() const override { return "ItemMagicBookEnhancement"; }

private:
    int32_t levelToUnlock_ = 0;
};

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
