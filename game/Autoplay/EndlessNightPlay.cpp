/*
 * Checks an endless night frame by frame and answers its buff window, with failed checks going to
 * the shared report and notable moments to the event trace. The two checks are linked: an opening
 * window stores the index of the wave it precedes, and the wave check looks that index up once
 * waves 2, 5, 8 and so on have come. A window must therefore be seen here before its wave is
 * counted.
 */
#include "Autoplay/EndlessNightPlay.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Game/Night/VessimCitadelController.h"
#include "Helper/GameplayHelper.h"
#include "Game/Night/Windows/PopupEndlessBuff.h"

namespace vessim {

bool EndlessNightPlay::capComing() const {
    const std::optional<float>& cap = play_.report->capSeconds;
    // With a cap of 60 and frames of 0.02 s this turns true from 59.97 on; the extra half frame
    // absorbs uneven frame lengths. Without a cap it stays false.
    return cap && engine::Time::unscaledTime() + 1.5f * engine::Time::unscaledDeltaTime() >= *cap;
}

void EndlessNightPlay::endAtCap(float resultAt) {
    NightReport& r = *play_.report;
    // Set before the checks below, so the run ends on the failing and early-return paths too.
    r.done = true;
    VessimCitadelController* night = VessimCitadelController::instance();
    if (!night || !r.entered || night->elapsedTime() <= 0.f) {
        r.fail("the cap came before the endless night was underway");
        return;
    }
    if (resultAt >= 0.f) return;  // the user's death already ended it
    r.capped = true;
    r.result = "Capped";
    r.completePercent = night->getCompletePercent();
    play_.event(*night, "capped", {{"waves", night->bossWaveIndex()}, {"complete", r.completePercent}});
}

// Each wave in the second its table gives it: the authored ones, then 20 s generated ones.
void EndlessNightPlay::observeWaves(VessimCitadelController& night) {
    NightReport& r = *play_.report;
    const int32_t authored = night.endlessAsset() ? static_cast<int32_t>(night.endlessAsset()->listWave.size()) : 0;
    const auto second = static_cast<int32_t>(std::floor(night.elapsedTime()));
    // Catches up when the index rose by more than one since the last call. All those waves are
    // compared with the same second, so at most one of them can pass.
    while (wavesSeen_ < night.bossWaveIndex()) {
        const WaveAsset wave = night.getWaveAssetEndlessMode(wavesSeen_);
        if (second != waveDueAt_) r.fail("an endless wave came off its second");
        nlohmann::json monsters = nlohmann::json::array();
        for (const WaveBoss& b : wave.listBoss) monsters.push_back({{"id", b.id}, {"level", b.level}});
        play_.event(night, "wave", {{"index", wavesSeen_}, {"due", waveDueAt_}, {"generated", wavesSeen_ >= authored},
                              {"monsters", monsters}});
        // Due seconds add up from 0: durations 20, 0 and 20 put the next waves at 20, 21 and 41.
        waveDueAt_ += std::max(wave.duration, 1);
        ++wavesSeen_;
    }
    r.waves = wavesSeen_;
    r.generatedWaves = std::max(wavesSeen_ - authored, 0);
    // Every warning wave that came had its buff window before it.
    for (; nextWarningWave_ < wavesSeen_; nextWarningWave_ += 3)
        if (std::find(offeredWaves_.begin(), offeredWaves_.end(), nextWarningWave_) == offeredWaves_.end())
            r.fail("a warning wave came without its buff window");
}

// The buff window: checked when it opens, answered by tapping the free buff (the rare one when
// there is no free one).
bool EndlessNightPlay::answerEndlessBuff(VessimCitadelController* night) {
    auto* window = NightPlayContext::shown<PopupEndlessBuff>();
    if (!window) return false;
    NightReport& r = *play_.report;
    // A different window object starts a new offer, so the timing checks run once per window and
    // not on every frame it stays up.
    if (window != buffSeen_.get()) {
        buffSeen_ = engine::Ref<PopupEndlessBuff>(window);
        buffTapped_ = false;
        if (night) {
            const int32_t next = night->bossWaveIndex();
            // Whole seconds: a wave due at 40 leaves 5 at 35.4, which passes, but 6 at 34.9, which
            // fails.
            const int32_t remaining = night->nextWaveTime() - static_cast<int32_t>(std::floor(night->elapsedTime()));
            if (!GameplayHelper::isWarningWaveEndless(next) || remaining > 5 || remaining < 0)
                r.fail("the buff window opened off its mark");
            if (std::find(offeredWaves_.begin(), offeredWaves_.end(), next) != offeredWaves_.end())
                r.fail("two buff windows before one wave");
            offeredWaves_.push_back(next);
            play_.event(*night, "buffOffer", {{"wave", next}, {"remaining", remaining}});
        }
    }
    if (!play_.reading.readFor(window->gameObject(), kNightAnswerFrames)) return true;
    ILvEndlessBuff* pick = nullptr;
    for (ILvEndlessBuff* item : {window->itemOrdinary.get(), window->itemRare.get()})
        if (!pick && item && item->hasBuff() && item->gameObject()->activeInHierarchy()) pick = item;
    if (!pick) return true;  // nothing offered: the window stays for a person to close
    // The tap below can repeat on later frames while the window stays up; the flag keeps the pick
    // from being recorded twice.
    if (!buffTapped_) {
        buffTapped_ = true;
        r.buffs.push_back(enumName(pick->buffAsset.buffType));
        if (night) play_.event(*night, "buffPick", {{"buff", enumName(pick->buffAsset.buffType)}, {"rare", pick->isRare}});
    }
    play_.tapChild(pick, "ButtonSelect");
    return true;
}

}  // namespace vessim
