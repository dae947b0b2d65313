/*
 * Plays effects on a rotating ring of sources, stoppable sounds on a second ring and music on one
 * dedicated source. One-shot and music requests with a delay wait in a routine and then enter the
 * same path as immediate ones, so their volume setting is read when the sound starts, not when it
 * is requested. Fades are tweens tagged with the source they change, which lets a later music call
 * cancel a running fade before it sets its own volume. The instance must be settled in awake
 * before onEnable subscribes to volume changes.
 */
#include "Kestrum/Utility/SoundManager.h"

#include <algorithm>
#include <string>

#include "Kestrum/Utility/SoundVolume.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/EventRegister.h"

engine::Ref<SoundManager> SoundManager::instance_;

namespace {

// The next position of a ring of `size` sources; 0 for an empty ring.
int32_t nextInRing(int32_t index, size_t size) {
    // The early return avoids a modulo by zero. With three sources, index 2 gives (2 + 1) % 3 = 0,
    // back to the first.
    if (size == 0) return 0;
    return static_cast<int32_t>((static_cast<size_t>(index) + 1) % size);
}

// Null for an empty ring and also for a slot whose source is gone, so callers check the result.
// The modulo keeps an index in range even if the ring has shrunk since it was stored.
engine::AudioSource* sourceAt(const std::vector<engine::Ref<engine::AudioSource>>& ring, int32_t index) {
    if (ring.empty()) return nullptr;
    return ring[static_cast<size_t>(index) % ring.size()].get();
}

}  // namespace

void SoundManager::awake() {
    // An instance that has been destroyed reads as null here, so a new manager can then take over
    // the role.
    if (SoundManager* current = instance_.get(); current && current != this) {
        // A manager of a later scene: the first one keeps serving.
        engine::destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::dontDestroyOnLoad(gameObject());
}

void SoundManager::onEnable() {
    // A duplicate waiting for its destruction must not subscribe, and listening_ keeps a repeated
    // call from registering the listener twice.
    if (!isTheInstance() || listening_) return;
    EventRegister::StartEventListener<UpdateMusicVolumeEvent>(this);
    listening_ = true;
}

void SoundManager::onDisable() {
    // Only a manager that did subscribe unsubscribes, which covers the duplicate that was turned
    // away in onEnable.
    if (!listening_) return;
    EventRegister::StopEventListener<UpdateMusicVolumeEvent>(this);
    listening_ = false;
}

// The event's content is not used; the new value is read from SoundVolume, so it has to be stored
// there before the event is sent.
void SoundManager::OnEvent(UpdateMusicVolumeEvent) {
    if (auto* music = musicSource.get()) music->setVolume(SoundVolume::music());
}

// ---- one-shots ----------------------------------------------------------------------------------

void SoundManager::playClip(const engine::AudioClipRef& clip, float volumeScale) {
    if (!clip) return;
    if (engine::AudioSource* source = sourceAt(soundSources, nextSoundSource_)) {
        // The setting goes on the source and the request's factor goes with the shot. At a setting
        // of 0.5, a factor of 0.8 stays separate and is not multiplied in here.
        source->setVolume(SoundVolume::soundFx());
        source->playOneShot(clip, volumeScale);
    }
    // The ring advances even when the slot had no source, so one dead slot costs a single sound
    // and does not block later ones.
    nextSoundSource_ = nextInRing(nextSoundSource_, soundSources.size());
}

void SoundManager::playClip(const SoundBuilder& soundBuilder) {
    if (!soundBuilder.clip) return;
    if (soundBuilder.delay != 0.f) {
        startRoutine(delayedPlayClip(soundBuilder.clip, soundBuilder.volumeScale, soundBuilder.delay));
        return;
    }
    playClip(soundBuilder.clip, soundBuilder.volumeScale);
}

// The clip is taken by value because the routine outlives the call; a reference to the caller's
// request could dangle by the time the wait ends.
engine::Routine SoundManager::delayedPlayClip(engine::AudioClipRef clip, float volumeScale, float delay) {
    co_await engine::seconds(delay);
    playClip(clip, volumeScale);
}

void SoundManager::playOnceInFrame(const engine::AudioClipRef& clip) {
    if (!clip) return;
    // Both overloads share this list, so a clip played through one is also dropped by the other in
    // the same frame, even if its volume or delay differs.
    if (std::find(playedThisFrame_.begin(), playedThisFrame_.end(), clip) != playedThisFrame_.end()) return;
    playClip(clip, 1.f);
    playedThisFrame_.push_back(clip);
    startRoutine(resetPlayedOnceThisFrame());
}

void SoundManager::playOnceInFrame(const SoundBuilder& soundBuilder) {
    if (!soundBuilder.clip) return;
    const auto& clip = soundBuilder.clip;
    if (std::find(playedThisFrame_.begin(), playedThisFrame_.end(), clip) != playedThisFrame_.end()) return;
    playClip(soundBuilder);
    // A delayed request is recorded in the frame it is made, not the frame it sounds.
    playedThisFrame_.push_back(clip);
    startRoutine(resetPlayedOnceThisFrame());
}

// Every accepted clip starts one of these; the first to resume empties the whole list and the
// others find nothing left to clear.
engine::Routine SoundManager::resetPlayedOnceThisFrame() {
    co_await engine::endOfFrame();
    playedThisFrame_.clear();
}

engine::AudioSource* SoundManager::playClipStoppable(const SoundBuilder& soundBuilder) {
    if (!soundBuilder.clip) return nullptr;
    engine::AudioSource* source = sourceAt(stoppableSources, nextStoppableSource_);
    nextStoppableSource_ = nextInRing(nextStoppableSource_, stoppableSources.size());
    if (!source) return nullptr;
    // Here the factor is part of the source's own volume, unlike a one-shot: a factor of 0.6 at a
    // setting of 0.5 gives 0.3. Volume, loop and clip are set before the start because the source
    // may still carry those of its previous sound.
    source->setVolume(soundBuilder.volumeScale * SoundVolume::soundFx());
    source->setLoop(soundBuilder.loop);
    source->setClip(soundBuilder.clip);
    if (soundBuilder.delay != 0.f) source->playDelayed(soundBuilder.delay);
    else source->play();
    return source;
}

void SoundManager::playFearRandom() {
    if (listFear.empty()) return;
    playClip(CollectionX::sampleOne(listFear), 1.f);
}

void SoundManager::playHit() {
    const float now = engine::Time::time();
    // The time is stored only for hits that sound, so a steady stream keeps sounding. After a hit
    // at 5.00, one at 5.05 is dropped and one at 5.12 plays.
    if (now - lastHitTime_ < HIT_INTERVAL) return;
    lastHitTime_ = now;
    playClip(monsterGetHit, 1.f);
}

// ---- music --------------------------------------------------------------------------------------

void SoundManager::playMusic(const engine::AudioClipRef& clip, float /*volumeScale*/, bool loop) {
    if (!clip) return;
    engine::AudioSource* music = musicSource.get();
    if (!music) return;
    // A fade left running would go on overwriting the volume set below.
    engine::Tween::kill(music, false);
    music->setClip(clip);
    music->setVolume(SoundVolume::music());
    music->setLoop(loop);
    music->play();
}

void SoundManager::playMusic(const SoundBuilder& soundBuilder) {
    if (!soundBuilder.clip) return;
    if (soundBuilder.delay != 0.f) {
        startRoutine(delayedPlayMusic(soundBuilder.clip, soundBuilder.volumeScale, soundBuilder.loop, soundBuilder.delay));
        return;
    }
    playMusic(soundBuilder.clip, soundBuilder.volumeScale, soundBuilder.loop);
}

engine::Routine SoundManager::delayedPlayMusic(engine::AudioClipRef clip, float volumeScale, bool loop, float delay) {
    // Neither the music source nor the setting is looked at until the wait is over, and the
    // current track plays on meanwhile.
    co_await engine::seconds(delay);
    playMusic(clip, volumeScale, loop);
}

engine::Tween SoundManager::tweenVolume(engine::AudioSource* source, float to, float duration, engine::GameObject* link) {
    // The tween's callbacks hold a Ref instead of the raw pointer, so they can tell when the
    // source is gone and then do nothing.
    engine::Ref<engine::AudioSource> target(source);
    return engine::Tween::to<float>([target] { return target ? target->volume() : 0.f; },
                                    [target](float v) {
                                        if (target) target->setVolume(v);
                                    },
                                    to, duration)
        .setEase(engine::Ease::Linear)
        .setTarget(source)
        .setLink(link);
}

void SoundManager::fadeInFromSilence(engine::AudioSource* source, float duration, engine::GameObject* link) {
    if (!source || duration <= 0.f) return;
    // The goal has to be read before the source is silenced: a source at 0.6 drops to 0 and climbs
    // back to 0.6. A duration of 0 or less leaves the volume as it is.
    const float full = source->volume();
    source->setVolume(0.f);
    tweenVolume(source, full, duration, link);
}

void SoundManager::fadeOutAndPause(engine::AudioSource* source, float duration, engine::GameObject* link) {
    if (!source) return;
    if (duration <= 0.f) {
        source->pause();
        return;
    }
    engine::Ref<engine::AudioSource> target(source);
    // The pause hangs on completion, so the source keeps playing until it has reached silence.
    tweenVolume(source, 0.f, duration, link).onComplete([target] {
        if (target) target->pause();
    });
}

// Only the volume moves; playback is not started here. Call it after playMusic, since playMusic
// kills a running fade and jumps to the full music volume.
void SoundManager::fadeInMusic(float duration, std::function<void()> onComplete) {
    engine::AudioSource* music = musicSource.get();
    if (!music) return;
    music->setVolume(0.f);
    engine::Tween::kill(music, false);
    auto tween = tweenVolume(music, SoundVolume::music(), duration, gameObject());
    if (onComplete) tween.onComplete(std::move(onComplete));
}

void SoundManager::fadeOutMusic(float duration, std::function<void()> onComplete) {
    engine::AudioSource* music = musicSource.get();
    if (!music) return;
    engine::Tween::kill(music, false);
    auto tween = tweenVolume(music, 0.f, duration, gameObject());
    if (onComplete) tween.onComplete(std::move(onComplete));
}

void SoundManager::fadeOutAudioSource(engine::AudioSource* audioSource, float duration, std::function<void()> onComplete) {
    if (!audioSource) return;
    engine::Tween::kill(audioSource, false);
    auto tween = tweenVolume(audioSource, 0.f, duration, gameObject());
    if (onComplete) tween.onComplete(std::move(onComplete));
}

void SoundManager::stopMusic() {
    if (auto* music = musicSource.get()) music->stop();
}

// ---- the object of the loading scene ------------------------------------------------------------

namespace {

// With three sources, the fourth one-shot goes back to the first; with two stoppable ones, the
// third request takes over the first.
constexpr int kOneShotSources = 3;
constexpr int kStoppableSources = 2;

engine::AudioSource* addSource(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::create(name, parent);
    auto* source = go->addComponent<engine::AudioSource>();
    // The sources exist only to be driven by the manager, so none may start by itself.
    source->setPlayOnAwake(false);
    return source;
}

engine::AudioClipRef clip(const char* name) { return engine::AudioClip::find(name); }

}  // namespace

engine::GameObject* SoundManager::build(engine::GameObject* parent) {
    auto* go = engine::GameObject::create("SoundManager", parent);
    auto* m = go->addComponent<SoundManager>();
    for (int i = 0; i < kOneShotSources; ++i) m->soundSources.emplace_back(addSource(go, "OneShot" + std::to_string(i)));
    for (int i = 0; i < kStoppableSources; ++i)
        m->stoppableSources.emplace_back(addSource(go, "Stoppable" + std::to_string(i)));
    m->musicSource = addSource(go, "Music");

    // The mix: quieter repeats for sounds that come in bursts, a short lag where a sound follows
    // an animation's hit frame.
    m->buttonClick = clip("buttonClick");
    m->resourceCollect = clip("resourceCollect");
    m->swipe = clip("swipe");
    m->bannerSwish = clip("bannerSwish");
    m->place = SoundBuilder(clip("place"));
    m->ignorePlace = SoundBuilder(clip("ignorePlace"), 0.8f);
    m->pickShape = SoundBuilder(clip("pickShape"));
    m->resultPositive = SoundBuilder(clip("resultPositive"));
    m->resultNegative = SoundBuilder(clip("resultNegative"));
    m->equip = clip("equip");
    m->spellUpgrade = SoundBuilder(clip("spellUpgrade"));
    m->evilGeneralHit = SoundBuilder(clip("evilGeneralHit"), 0.7f);
    m->energyGain = SoundBuilder(clip("energyGain"), 0.6f);
    m->clickBuy = clip("clickBuy");
    m->clickStartGame = clip("clickStartGame");
    m->doorClose = clip("doorClose");
    m->bossScratch = SoundBuilder(clip("bossScratch"), 0.8f);
    // The delay of 0.05 seconds sends this sound through delayedPlayClip instead of straight to a
    // source.
    m->bossHit = SoundBuilder(clip("bossHit"), 0.8f, 0.05f);
    m->bossUseSkill = clip("bossUseSkill");
    m->itemBuild = clip("itemBuild");
    m->itemUpgrade = clip("itemUpgrade");
    // The loop flag takes effect only through playClipStoppable; playClip ignores it.
    m->propRepair = SoundBuilder(clip("propRepair"), 0.6f, 0.f, true);
    m->doorDestroy = clip("doorDestroy");
    m->heartBeat = clip("heartBeat");
    m->playerRun = SoundBuilder(clip("playerRun"), 0.5f, 0.f, true);
    m->monsterGetHit = clip("monsterGetHit");
    m->banish = clip("banish");
    m->heroUpgrade = clip("heroUpgrade");
    m->buffHeal = clip("buffHeal");
    m->listFear = {clip("fear1"), clip("fear2"), clip("fear3")};
    return go;
}
