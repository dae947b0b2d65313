#pragma once
// The one sound service of the game. Effects play as one-shots on a small ring of sources; sounds a
// caller may stop later (running, repairing) take the next source of a second ring; music has a
// source of its own. Volumes follow the two settings of GameSetting: effects take the sound-effect
// volume when they start, the music source follows the music volume at once.
//
// The first manager created stays for the whole run (it survives scene loads); a manager in a later
// scene destroys its own object. Missing clips and requests play nothing, silently.
#include <cstdint>
#include <functional>
#include <vector>

#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/SoundBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

class SoundManager : public engine::Behaviour, public EventListener<UpdateMusicVolumeEvent> {
public:
    static engine::Ref<SoundManager> instance() { return instance_; }

    // ---- authored sounds ----
    engine::AudioClipRef buttonClick;
    engine::AudioClipRef resourceCollect;
    engine::AudioClipRef swipe;
    engine::AudioClipRef bannerSwish;
    SoundBuilder place;
    SoundBuilder ignorePlace;
    SoundBuilder pickShape;
    SoundBuilder resultPositive;
    SoundBuilder resultNegative;
    engine::AudioClipRef equip;
    SoundBuilder spellUpgrade;
    SoundBuilder evilGeneralHit;
    SoundBuilder energyGain;
    engine::AudioClipRef clickBuy;
    engine::AudioClipRef clickStartGame;
    engine::AudioClipRef doorClose;
    SoundBuilder bossScratch;
    SoundBuilder bossHit;
    engine::AudioClipRef bossUseSkill;
    engine::AudioClipRef itemBuild;
    engine::AudioClipRef itemUpgrade;
    SoundBuilder propRepair;  // played by the players' repair countdown through playClipStoppable
    engine::AudioClipRef doorDestroy;
    engine::AudioClipRef heartBeat;
    SoundBuilder playerRun;  // played by moving players and the world page's enter button (stoppable)
    engine::AudioClipRef monsterGetHit;
    engine::AudioClipRef banish;
    engine::AudioClipRef heroUpgrade;
    engine::AudioClipRef buffHeal;
    std::vector<engine::AudioClipRef> listFear;

    // ---- authored sources (at least one in each ring) ----
    std::vector<engine::Ref<engine::AudioSource>> soundSources;
    engine::Ref<engine::AudioSource> musicSource;
    std::vector<engine::Ref<engine::AudioSource>> stoppableSources;

    // ---- generic plays ----
    void playClip(const engine::AudioClipRef& clip, float volumeScale = 1.f);
    // After the request's delay (scaled game time), each delayed request on its own routine.
    void playClip(const SoundBuilder& soundBuilder);
    // At most once per clip per frame; repeats of a clip within the frame are dropped.
    void playOnceInFrame(const engine::AudioClipRef& clip);
    void playOnceInFrame(const SoundBuilder& soundBuilder);
    // The next stoppable source, started with the request (its clip, loop and delay); none without a
    // clip. The source is not reserved: a later request that comes round to it takes it over.
    engine::AudioSource* playClipStoppable(const SoundBuilder& soundBuilder);

    // ---- music ----
    // Kills a running music fade (without its callback) and starts the clip at the music volume;
    // the factor does not change the music volume.
    void playMusic(const engine::AudioClipRef& clip, float volumeScale, bool loop);
    void playMusic(const SoundBuilder& soundBuilder);
    void fadeInMusic(float duration, std::function<void()> onComplete = {});
    // Down to 0; the music keeps playing silently.
    void fadeOutMusic(float duration, std::function<void()> onComplete = {});
    // Down to 0; the source keeps playing silently.
    void fadeOutAudioSource(engine::AudioSource* audioSource, float duration, std::function<void()> onComplete = {});
    void stopMusic();

    // ---- the named sounds ----
    void playButtonClick() { playClip(buttonClick); }
    void playResourceCollectFlying() { playClip(resourceCollect); }
    void playSwipe() { playClip(swipe); }
    void playBannerSwish() { playClip(bannerSwish); }
    void playPlace() { playClip(place); }
    void playIgnorePlace() { playClip(ignorePlace); }
    void playPickShape() { playClip(pickShape); }
    void playResultPositive() { playClip(resultPositive); }
    void playResultNegative() { playClip(resultNegative); }
    void playEquip() { playClip(equip); }
    void playSpellUpgrade() { playClip(spellUpgrade); }
    void playEvilHit() { playClip(evilGeneralHit); }
    void playEnergyGain() { playClip(energyGain); }
    void playClickBuy() { playClip(clickBuy); }
    void playClickStartGame() { playClip(clickStartGame); }
    void playDoorClose() { playClip(doorClose); }
    void playBossScratch() { playClip(bossScratch); }
    void playBossHit() { playClip(bossHit); }
    void playBossUseSkill() { playClip(bossUseSkill); }
    void playItemBuild() { playClip(itemBuild); }
    void playItemUpgrade() { playClip(itemUpgrade); }
    void playDoorDestroy() { playClip(doorDestroy); }
    void playHeartBeat() { playClip(heartBeat); }
    void playBanish() { playClip(banish); }
    void playUpgrade() { playClip(heroUpgrade); }
    void playBuffHeal() { playClip(buffHeal); }
    // One clip of listFear drawn uniformly; nothing when the list is empty.
    void playFearRandom();
    // The monster-hit sound, at most once every HIT_INTERVAL seconds of game time.
    void playHit();

    static constexpr float HIT_INTERVAL = 0.1f;

    // A linear animation of a source's volume, tagged with the source (so a kill by the source
    // stops it) and dying with `link`.
    static engine::Tween tweenVolume(engine::AudioSource* source, float to, float duration, engine::GameObject* link);
    // A player's fades: from silence up to the source's present volume; down to silence and then
    // paused (at once when the duration is not above 0).
    static void fadeInFromSilence(engine::AudioSource* source, float duration, engine::GameObject* link);
    static void fadeOutAndPause(engine::AudioSource* source, float duration, engine::GameObject* link);

    // The manager's object as the loading scene places it: the manager and its sources, every sound
    // named from the clip manifest.
    static engine::GameObject* build(engine::GameObject* parent = nullptr);

    void OnEvent(UpdateMusicVolumeEvent) override;
    const char* typeName() const override { return "SoundManager"; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine delayedPlayClip(engine::AudioClipRef clip, float volumeScale, float delay);
    engine::Routine delayedPlayMusic(engine::AudioClipRef clip, float volumeScale, bool loop, float delay);
    engine::Routine resetPlayedOnceThisFrame();
    bool isTheInstance() const { return instance_.get() == this; }

    int32_t nextSoundSource_ = 0;
    int32_t nextStoppableSource_ = 0;
    std::vector<engine::AudioClipRef> playedThisFrame_;
    float lastHitTime_ = 0.f;
    bool listening_ = false;

    static engine::Ref<SoundManager> instance_;
};
