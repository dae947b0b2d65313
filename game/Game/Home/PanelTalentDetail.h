#pragma once
// The detail bubble of a talent tree: what the tapped talent gives, its diamond price and the pay
// button. Both diamond trees (the citadel's and the tower defence's) open it; the mode says which
// talent store owns the talent.
#include <cstdint>
#include <functional>
#include <string_view>

#include "Records/TalentAsset.h"
#include "Records/TalentSingle.h"
#include "Kestrum/Utility/EnumNames.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

enum class GameModeKind : int32_t { None = 0, VessimCitadel = 1, Survivor = 2, TowerDefense = 3 };

template <>
struct EnumNames<GameModeKind> {
    static constexpr std::array<std::pair<GameModeKind, std::string_view>, 4> table{{
        {GameModeKind::None, "None"},
        {GameModeKind::VessimCitadel, "VessimCitadel"},
        {GameModeKind::Survivor, "Survivor"},
        {GameModeKind::TowerDefense, "TowerDefense"},
    }};
};

class PanelTalentDetail : public engine::Behaviour {
public:
    static constexpr std::string_view PATH_TEMPLATE = "Home/PanelTalentDetail";
    static constexpr std::string_view ITEM_TYPE = "talent";

    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Button> buttonPay;
    std::function<void()> onPay;
    TalentSingle talentSingle;
    GameModeKind gameMode = GameModeKind::None;

    void setTalent(GameModeKind mode, const TalentSingle& talent, bool canPay, std::function<void()> onPaid);
    // Takes the price and marks the talent owned in one save of the preferences.
    void onClickButtonPay();

    // Whether a row of a mode's tree with that required value can be bought from now: the citadel
    // counts its reached night index from 0 (reached >= required), the tower defence its reached
    // level from 1 (required < reached).
    static bool isTierOpen(GameModeKind mode, int32_t requireReached);
    // Whether the talent is owned in the store of a mode (never for a mode without a diamond tree).
    static bool isOwnedIn(GameModeKind mode, int32_t talentId);
    // The template (registered once).
    static void registerTemplate();
    const char* typeName() const override { return "PanelTalentDetail"; }
};
