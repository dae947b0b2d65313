#pragma once
// The wheel a day run opens when a boss falls while the run is undecided. Eight slots hold upgrades
// the hero may take now (of the skills it holds, then the shared ones); the pointer spins four
// turns and a bit for each upgrade won and stops on the middle of the won slot, highlighting the
// slot it passes over. A copy of the won slot flies to the list of winnings. Once every win is
// shown, a tap on the window gives all of them to the hero and closes it; the controller's
// on-closed action resumes the run. Skip cuts the show short and lists the rest at once. The back
// key does nothing, and a window closed any other way gives nothing.
//
// With seven candidates or fewer the wheel is filled up by repeating random candidates and only
// one upgrade is won; with none at all (or outside a day run) there is nothing to put on it: the
// window opens and closes at once, so that its caller's on-closed action still runs.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/SoundBuilder.h"
#include "Popup/ItemBossWheel.h"
#include "Popup/ItemBossWheelReward.h"
#include "Records/SkillAsset/SkillUpgradeAsset.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class Hero;

class PopupBossWheel : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupBossWheel";
    static constexpr std::string_view BUTTON_SKIP = "ButtonSkip";
    static constexpr std::string_view BUTTON_BACKGROUND = "ButtonBackground";
    static constexpr std::string_view ACTION_SKIP = "PopupBossWheel.onClickButtonSkip";
    static constexpr std::string_view ACTION_TAP = "PopupBossWheel.onTapBackground";
    static constexpr int32_t WHEEL_SLOT_COUNT = 8;
    static constexpr float SEGMENT_DEGREES = 360.f / WHEEL_SLOT_COUNT;
    static constexpr float SPIN_SECONDS = 4.f;
    static constexpr float FILL_DELAY = 0.5f;
    static constexpr float FILL_STEP = 0.15f;
    static constexpr float FLIGHT_SECONDS = 0.7f;
    static constexpr float AFTER_REWARD = 0.5f;

    // ---- authored ----
    std::vector<engine::Ref<ItemBossWheel>> listItem;  // slot i covers segment i of the pointer
    std::string prefabItemReward{ItemBossWheelReward::TEMPLATE};
    engine::Ref<engine::Transform> layoutReward;
    engine::Ref<engine::GameObject> buttonSkip;
    engine::Ref<engine::GameObject> textGuideClosing;
    engine::Ref<engine::Transform> handle;
    SoundBuilder spinningSound;
    SoundBuilder snapSound;

    std::vector<std::shared_ptr<SkillUpgradeAsset>> listSlotUpgrade;
    std::vector<std::shared_ptr<SkillUpgradeAsset>> listWonUpgrade;
    bool isFewCandidates = false;
    int32_t nextRewardIndex = 0;

    // What the wheel may offer this hero now: the upgrades of the skills it holds, in order, then
    // the shared ones; each not taken yet and with all it depends on taken.
    static std::vector<std::shared_ptr<SkillUpgradeAsset>> candidatesFor(const Hero& hero);
    // The turn that brings the pointer from `currentAngle` (in [0, 360)) to the middle of `slot`'s
    // segment, four full turns and more on the way, clockwise.
    static float spinDegrees(int32_t slot, float currentAngle);
    // An angle brought into [0, 360): the pointer's current angle as the spin reads it.
    static float normalizedAngle(float angle);
    // The slot whose segment the pointer at `angle` degrees (any value) is in.
    static int32_t slotUnderHandle(float angle);
    // The middle of `slot`'s segment at `radius` from the wheel's centre (the pointer at angle 0
    // points up; angles turn it counter-clockwise).
    static engine::Vector2 slotPosition(int32_t slot, float radius);

    void onClickButtonSkip();
    void onTapBackground();
    bool onBackPress() override { return false; }
    bool isSpinning() const { return isSpinning_; }
    const std::vector<engine::Ref<ItemBossWheelReward>>& listReward() const { return listReward_; }
    // Times the pointer was spun (one per win shown by spinning).
    int32_t spinCount() const { return spinCount_; }

    static void registerTemplate();
    const char* typeName() const override { return "PopupBossWheel"; }

protected:
    void start() override;

private:
    void buildWheel();
    static engine::Routine showWheel(engine::Ref<PopupBossWheel> self);
    void spin(int32_t slot);
    void highlightUnderHandle();
    void showReward();
    void addRewardEntry(const std::shared_ptr<SkillUpgradeAsset>& upgrade, float delay);
    void applyRewards();
    void closeSoon();

    std::vector<engine::Ref<ItemBossWheelReward>> listReward_;
    std::vector<engine::Ref<engine::GameObject>> listFlyingCopy_;
    bool isSpinning_ = false;
    bool isApplied_ = false;
    int32_t spinCount_ = 0;
};
