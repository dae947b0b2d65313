#pragma once
// The windows of a first home visit, answered with pointer events as a person does: the nickname
// window (its field tapped, a name typed, save tapped) and the lobby tutorial's stage picker (its
// night step, then its day step). The home driver answers them, and so do the night drivers when
// their run starts on a first visit, so that no first-visit window is left over a night.
#include "Autoplay/PointerTapper.h"

namespace vessim {

class FirstVisitWindows {
public:
    static constexpr const char* NICKNAME = "Nightwatch";

    explicit FirstVisitWindows(PointerTapper& pointer) : pointer_(pointer) {}

    // Answers the first-visit window on screen: true while one is open (the caller waits then).
    bool answer() { return answerNickname() || answerTutorial(); }

    bool nicknameAnswered() const { return nicknameAnswered_; }
    bool tutorialAnswered() const { return tutorialAnswered_; }

private:
    bool answerNickname();
    bool answerTutorial();

    PointerTapper& pointer_;
    bool nicknameAnswered_ = false;
    bool tutorialAnswered_ = false;
};

}  // namespace vessim
