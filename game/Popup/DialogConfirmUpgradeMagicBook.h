#pragma once
// Asks to confirm a magic book level-up at its gold and rune prices.
#include <cstdint>
#include <string_view>

#include "Records/SkillAsset/SkillEnums.h"
#include "Kestrum/UI/Dialog.h"

class DialogConfirmUpgradeMagicBook : public Dialog {
public:
    static constexpr std::string_view TYPE_NAME = "DialogConfirmUpgradeMagicBook";
    engine::Ref<engine::Text> textPriceGold, textPriceRune;
    engine::Ref<engine::Transform> iconHolderGold, iconHolderRune;

    DialogConfirmUpgradeMagicBook* setPrice(int32_t priceGold, int32_t priceRune, HeroSkillId skillId);
    static void registerTemplate();
    const char* typeName() const override { return "DialogConfirmUpgradeMagicBook"; }
};
