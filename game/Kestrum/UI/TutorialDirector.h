#pragma once
// The root of a tutorial overlay: shows its items one after another. Each item fades in after its
// own delay (plus the 0.3 s the previous one takes to fade out); a tap on the full-screen receiver
// takes the item away and brings the next; a skip button on any item ends the tutorial. At the end
// the overlay waits half a second, destroys itself and tells its starter.
//
// Taps are taken only once the current item has finished fading in: a tap while an item is still
// waiting or fading in is ignored, so no step is reported that the player did not see.
#include <cstdint>
#include <functional>
#include <vector>

#include "Kestrum/UI/TouchDownOneTime.h"
#include "Kestrum/Utility/TutorialItem.h"
#include "engine/core/Core.h"

class TutorialDirector : public engine::Behaviour {
public:
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float END_DELAY = 0.5f;

    engine::Ref<TouchDownOneTime> touchReceiver;
    std::vector<engine::Ref<TutorialItem>> tutorialItems;
    std::function<void()> onTutEndedOrSkipped;
    std::function<void(int32_t)> onCompleteAStep;
    int32_t currentIndex = 0;
    bool isTransiting = false;
    float startTime = 0;

    // Makes item `index` current and shows it after its delay + 0.3 s (resumes a paused series).
    void showTut(int32_t index);
    void showNextTut();
    // The tap handler of the receiver.
    virtual void checkToShowNextTut();
    virtual void invokeEndedOrSkipped();
    void skipTut();

    int32_t itemCount() const { return static_cast<int32_t>(tutorialItems.size()); }
    bool isEnding() const { return ending_; }

    const char* typeName() const override { return "TutorialDirector"; }

protected:
    void awake() override;
    virtual void onCreated();

private:
    void startTut();
    void showTut(int32_t index, float delay, std::function<void()> onComplete);
    void onItemShown(const std::function<void()>& onComplete);
    void hideTut(int32_t index);
    void startEnd();
    engine::Routine endTut();
    TutorialItem* item(int32_t index) const;
    void setReceiverInteractable(bool on);

    bool ending_ = false;
};
