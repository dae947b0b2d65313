/*
 * Loads the player's settings into static fields and the sound and haptic helpers, and writes
 * changes back to the preferences. init applies the stored values, counts this start and makes
 * sure a support id exists, so it has to run before the getters reflect the store. Each volume
 * setter updates the live value, stores and saves it, and only then posts its event, so a listener
 * finds the new value in place.
 */
#include "Helper/GameSetting.h"

#include <random>
#include <string>

#include "Helper/HelperConstants.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StaticReset.h"
#include "Helper/VibrationHelper.h"
#include "Helper/StoredValue.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "engine/core/Prefs.h"

namespace {

const std::string KEY_SOUND_FX(HelperText::KEY_SOUND_FX);
const std::string KEY_MUSIC(HelperText::KEY_MUSIC);
const std::string KEY_VIBRATION(HelperText::KEY_VIBRATION);
const std::string KEY_SESSION_COUNT(HelperText::KEY_SESSION_COUNT);
const std::string KEY_SUPPORT_UUID(HelperText::KEY_SUPPORT_UUID);
const std::string KEY_PRESENTED_TUTORIAL(HelperText::KEY_PRESENTED_TUTORIAL);

// Drawn from the machine's entropy, not the shared generator: a fixed --seed must not give every
// installation the same id.
int32_t drawSupportId() {
    std::random_device entropy;
    // The distribution includes both ends, hence the - 1: ids run from 100000 to 9999999.
    std::uniform_int_distribution<int32_t> pick(GameSetting::SUPPORT_ID_MIN, GameSetting::SUPPORT_ID_END - 1);
    return pick(entropy);
}

}  // namespace

// Puts back the defaults without writing a preference itself; init reads the stored values again.
void GameSetting::reset() {
    SoundVolume::setSoundFx(1.f);
    SoundVolume::setMusic(1.f);
    isVibrationEnabled_ = true;
    sessionCount_ = 0;
    supportUUID_ = 0;
}

void GameSetting::init() {
    whenRestarted<GameSetting>(&reset);
    SoundVolume::setSoundFx(storedShare(KEY_SOUND_FX, 1.f));
    SoundVolume::setMusic(storedShare(KEY_MUSIC, 1.f));
    // A missing key reads as 1, so vibration starts enabled.
    isVibrationEnabled_ = engine::Prefs::getInt(KEY_VIBRATION, 1) > 0;
    VibrationHelper::setHapticEnabled(isVibrationEnabled_);

    // Saturates, so a count at the int32_t maximum stays there and does not wrap to a negative
    // number.
    sessionCount_ = saturatingAdd(storedCount(KEY_SESSION_COUNT), 1);
    engine::Prefs::setInt(KEY_SESSION_COUNT, sessionCount_);

    supportUUID_ = engine::Prefs::getInt(KEY_SUPPORT_UUID, 0);
    // 0 stands for no id yet; it lies below SUPPORT_ID_MIN, so a drawn id can't be taken for it.
    if (supportUUID_ == 0) {
        supportUUID_ = drawSupportId();
        engine::Prefs::setInt(KEY_SUPPORT_UUID, supportUUID_);
    }
    // Saved at once: a start that crashes or is killed in its first seconds still counts, and the
    // support id a player may already have read out does not change at the next start.
    engine::Prefs::save();
}

void GameSetting::setMusicVolume(float value) {
    // Compared before the assignment below, which would make the two equal.
    const bool changed = value != SoundVolume::music();
    SoundVolume::setMusic(value);
    engine::Prefs::setFloat(KEY_MUSIC, value);
    engine::Prefs::save();
    if (changed) EventManager::TriggerEvent(UpdateMusicVolumeEvent{});
}

void GameSetting::setSoundFxVolume(float value) {
    const bool changed = value != SoundVolume::soundFx();
    SoundVolume::setSoundFx(value);
    engine::Prefs::setFloat(KEY_SOUND_FX, value);
    engine::Prefs::save();
    if (changed) EventManager::TriggerEvent(UpdateSoundFxVolumeEvent{});
}

void GameSetting::setVibration(bool isEnabled) {
    isVibrationEnabled_ = isEnabled;
    engine::Prefs::setInt(KEY_VIBRATION, isEnabled ? 1 : 0);
    VibrationHelper::setHapticEnabled(isEnabled);
    engine::Prefs::save();
}

bool GameSetting::hasPresentedTutorial() { return PlayerPrefsX::GetBool(KEY_PRESENTED_TUTORIAL, false); }

void GameSetting::setPresentedTutorial() {
    PlayerPrefsX::SetBool(KEY_PRESENTED_TUTORIAL, true);
    engine::Prefs::save();
}
