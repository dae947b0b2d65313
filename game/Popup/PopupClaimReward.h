#pragma once
// The window that shows a reward just won in a run (in-run gold or energy, a turret, diamonds) and
// hands it over on a tap. The back key does nothing on it.
//
// Gold and energy were added by the airdrop that opened the window, and diamonds by whoever opens
// it (the night's novice guide pays before it opens it), so those cases only show the amount. A
// turret is placed on the tap: on a random empty tile of the user's room (nothing when the room
// has none), in the night or in a tower-defence run.
#include <cstdint>
#include <string_view>

#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/UI/Popup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

enum class ClaimRewardType : int32_t { IngameGold = 0, IngameEnergy = 1, Turret = 2, Diamond = 3 };

template <>
struct EnumNames<ClaimRewardType> {
    static constexpr std::array<std::pair<ClaimRewardType, std::string_view>, 4> table{{
        {ClaimRewardType::IngameGold, "IngameGold"},
        {ClaimRewardType::IngameEnergy, "IngameEnergy"},
        {ClaimRewardType::Turret, "Turret"},
        {ClaimRewardType::Diamond, "Diamond"},
    }};
};
VESSIM_ENUM_JSON(ClaimRewardType)

class PopupClaimReward : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupClaimReward";
    // Localisation term of the amount; its value is the number.
    static constexpr std::string_view TERM_AMOUNT = "claim_reward_amount";
    static constexpr std::string_view TERM_TURRET = "claim_reward_turret";
    static constexpr std::string_view BUTTON_CLAIM = "ButtonClaim";

    engine::Ref<engine::GameObject> iconGold;
    engine::Ref<engine::GameObject> iconEnergy;
    engine::Ref<engine::Image> iconTurret;
    engine::Ref<engine::GameObject> iconDiamond;
    engine::Ref<engine::Text> textAmount;
    ClaimRewardType rewardType = ClaimRewardType::Diamond;
    int32_t amount = 0;  // an amount, or for Turret a level index

    void setData(ClaimRewardType reward, int32_t value);
    void onClick();
    bool onBackPress() override { return false; }

    static void registerTemplate();

    const char* typeName() const override { return "PopupClaimReward"; }

private:
    bool handedOver_ = false;
};
