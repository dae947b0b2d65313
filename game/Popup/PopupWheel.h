#pragma once
// The lucky wheel: eight prize cells, one spin per rewarded ad and 20 spins a day. A spin turns
// five full turns plus a random number of cells; the prize is credited when the spin starts (so
// closing the window mid-spin loses nothing) and shown in the reward list when the wheel stops.
// The prize is the cell the spin ends on, counted in whole cells, never read back from the angle.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Helper/Currency.h"
#include "Records/PackageItem.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/RouletteItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class PopupWheel : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupWheel";
    static constexpr int32_t SPINS_A_DAY = 20;
    static constexpr float FULL_TURNS_DEGREES = 1800;
    static constexpr float DEGREES_PER_STEP = 45;
    static constexpr float DEGREES_PER_SECOND = 300;
    static constexpr float FADE_IN_DELAY = 0.3f;
    static constexpr std::string_view AD_PLACEMENT = "lucky_wheel";
    static constexpr std::string_view ACTION_SPIN_AD = "PopupWheel.onClickButtonWatchAdForSpin";

    engine::Ref<engine::Button> buttonSpinAd;
    engine::Ref<engine::Text> textRemainingSpins;
    engine::Ref<engine::Transform> rouletteContent;
    engine::AudioClipRef soundSpawnItems;
    engine::AudioClipRef soundPresentPrize;
    engine::AudioClipRef soundRouletteSnapFinal;
    engine::AudioClipRef soundButtonSpinSwitchStatus;
    engine::AudioClipRef clipRouletteSnap;
    std::vector<engine::Ref<engine::Transform>> listItem;
    std::vector<engine::Ref<RouletteItem>> listRouletteItem;
    std::vector<engine::Ref<engine::AudioSource>> soundArrowImpactPool;
    int32_t indexSoundPool = 0;
    bool isSpinning = false;
    int32_t itemCount = 0;
    float anglePerItem = 0;

    void onClickButtonWatchAdForSpin();
    void onClickButtonSpinFree();
    void spinRoulette();
    int32_t calculateRewardItemIndex(float rotation) const;
    void refreshItems();
    void onUpdateRouletteRotation(float z);

    // The last spin: its cell steps (the random k), its prize cell and how long it turns.
    int32_t lastStepCount() const { return lastSteps_; }
    int32_t lastPrizeIndex() const { return lastPrize_; }
    float lastDuration() const { return lastDuration_; }

    void awake() override;
    void onEnable() override;
    void onPopupAction(PopupState action) override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupWheel"; }

private:
    void addNewItems();
    void updateStatus();
    void saveWinningReward(const Currency& prize);
    void presentWinningReward(const Currency& prize);
    void endSpin(Currency prize);
    float wheelAngle() const;

    engine::Tween spin_;
    // The blueprint, rune or gem list drawn and credited at the spin's start, shown at its end.
    std::vector<PackageItem> resolvedPrize_;
    int32_t lastSteps_ = -1;
    int32_t lastPrize_ = -1;
    float lastDuration_ = 0;
};
