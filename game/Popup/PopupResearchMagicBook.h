#pragma once
// Research in the magic book: for magic scrolls, one skill drawn among the unlocked skills of the
// lowest book level gains a level. One free scroll a day can be earned by a rewarded ad. Its
// candidates are ILvResearchMagicBook rows.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Records/SkillAsset/SkillAsset.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/ILvResearchMagicBook.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupResearchMagicBook : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupResearchMagicBook";
    static constexpr std::string_view AD_PLACEMENT = "magic_scroll_free";
    static constexpr int32_t LEVEL_SEARCH_LIMIT = 34;

    engine::Ref<engine::Transform> layout;
    engine::Ref<engine::GameObject> buttonGetFree;
    engine::Ref<engine::Text> textPriceScroll;
    int32_t priceScroll = 1;
    int32_t researchLevel = 0;
    std::vector<engine::Ref<ILvResearchMagicBook>> listItem;

    void onClickButtonResearch();
    void onClickButtonGetFree();
    void updatePrice();
    // The skills research would raise now: the unlocked skills of the lowest book level up to
    // the search limit, in the database's order, and that level (0 when there is none).
    static std::vector<std::shared_ptr<const SkillAsset>> candidates(int32_t& level);

    static void registerTemplate();
    const char* typeName() const override { return "PopupResearchMagicBook"; }

protected:
    void start() override;

private:
    void onFreeScrollRewarded();
    bool researched_ = false;
};
