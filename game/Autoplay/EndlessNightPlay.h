#pragma once
// What the night player does in an endless night beyond the survival night's policy: the run ends
// on the frame before the --seconds cap of game time (a normal end), every wave must come in its own
// second of the night clock (the authored ones, then the generated ones), and the buff window before
// every third wave is checked (it opens only 5 s before a warning wave, once before each) and
// answered by tapping the first buff it offers (the free one before the rare one).
#include <cstdint>
#include <vector>

#include "Autoplay/NightPart.h"

class PopupEndlessBuff;
class VessimCitadelController;

namespace vessim {

class EndlessNightPlay : public NightPart {
public:
    using NightPart::NightPart;

    // The program stops at the cap of game time: the run ends on the frame before it.
    bool capComing() const;
    // Ends the run at the cap; `resultAt` is when a result window came (negative: none).
    void endAtCap(float resultAt);
    void observeWaves(VessimCitadelController& night);
    // True while the buff window is on screen (the frame is left to it).
    bool answerEndlessBuff(VessimCitadelController* night);

private:
    int32_t wavesSeen_ = 0;
    int32_t waveDueAt_ = 0;
    int32_t nextWarningWave_ = 2;  // the first wave index with a buff window before it
    std::vector<int32_t> offeredWaves_;
    engine::Ref<PopupEndlessBuff> buffSeen_;
    bool buffTapped_ = false;
};

}  // namespace vessim
