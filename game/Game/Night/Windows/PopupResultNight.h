#pragma once
// What the four result windows of a night share. When the window first becomes active it takes
// the run's reward list from the night controller, scales it by the share of the night completed,
// credits it to the stores at once and hands it to the reward panel. A rewarded ad doubles every
// reward but the gems, once. Confirm fades home and, unless the rewards were doubled, asks for an
// interstitial. The back key does nothing: the window leaves only through confirm.
//
// Crediting goes through the reward journal (RewardJournal), in the frame the window opens, with the
// reached stage and the achievements of the result.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Records/PackageItem.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/PanelResultReward.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class VessimCitadelController;

class PopupResultNight : public Popup {
public:
    static constexpr std::string_view BUTTON_DOUBLE = "ButtonDouble";
    static constexpr std::string_view BUTTON_CONFIRM = "ButtonConfirm";
    static constexpr std::string_view ACTION_DOUBLE = "PopupResultNight.onClickButtonDoubleReward";
    static constexpr std::string_view ACTION_CONFIRM = "PopupResultNight.onClickButtonConfirm";
    // The placement of the double ad, with the lobby's day or night mode in place of VALUE.
    static constexpr std::string_view AD_ITEM_ID_FORMAT = "result_double_{[VALUE]}";
    static constexpr float FADE_IN_SECONDS = 0.5f;
    static constexpr float STAY_SECONDS = 0.5f;
    static constexpr float FADE_OUT_SECONDS = 0.3f;

    engine::Ref<PanelResultReward> panelReward;
    engine::Ref<engine::Button> buttonDouble;
    std::vector<PackageItem> listReward;
    bool isDoubled = false;

    void onClickButtonDoubleReward();
    void onClickButtonConfirm();
    bool onBackPress() override { return false; }
    bool isConfirmed() const { return isConfirmed_; }

    // The live night controller of a night run; none in another mode's scene.
    static VessimCitadelController* nightController();

    const char* typeName() const override { return "PopupResultNight"; }

protected:
    void awake() override;
    void start() override;
    // Once, when the window first becomes active; the base only shows the rewards.
    virtual void init();
    void showReward();
    void doubleReward();
    // Through the reward journal, then the counters on screen.
    static void creditReward(const std::vector<PackageItem>& list);

private:
    bool isConfirmed_ = false;
};

namespace ResultNightTemplates {
struct Look {
    std::string_view title;
    std::string_view titleFallback;
    bool positive = true;
};
inline constexpr engine::Vector2 SIZE{940, 1240};
// Dresses a result window's root: the banner and its title, the reward panel, the double and
// confirm buttons. Returns the title text; the window's own rows are added by its builder.
engine::Text* decorate(engine::GameObject* root, PopupResultNight* window, const Look& look);
// The reward panel's templates and the two buttons' actions; once per process.
void registerCommon();
}  // namespace ResultNightTemplates
