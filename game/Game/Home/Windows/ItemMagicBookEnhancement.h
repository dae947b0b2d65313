#pragma once
// One enhancement of a skill on its magic book page, with the book level that unlocks it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Records/SkillAsset/SkillAsset.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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
