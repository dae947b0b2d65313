#include "Meta/BgmMeta.h"

#include "Kestrum/Utility/CollectionX.h"

void BgmMeta::start() { startRoutine(playBgm()); }

MusicPlayer* BgmMeta::pickTrack() {
    if (listBgm.empty()) return nullptr;
    if (playShuffle) return CollectionX::sampleOne(listBgm).get();
    const size_t at = static_cast<size_t>(index_) % listBgm.size();
    index_ = static_cast<int32_t>((at + 1) % listBgm.size());
    return listBgm[at].get();
}

engine::Routine BgmMeta::playBgm() {
    while (true) {
        engine::Ref<MusicPlayer> track(pickTrack());
        float wait = GAP_SECONDS;
        if (track) {
            // Looping goes off after the start: the start takes the loop flag from the track's
            // request, and a track that kept looping would sound under the next one.
            track->playClip(FADE_IN_SECONDS);
            track->setLoop(false);
            const float delay = track->soundBuilder ? track->soundBuilder->delay : 0.f;
            wait += track->getLength() + (delay > 0.f ? delay : 0.f);
        }
        co_await engine::seconds(wait);
        // The wait counts game time and the music plays on the audio clock: with the game sped up
        // the track may still be sounding here.
        engine::WaitWhile stillSounding([track] { return track && track->isPlaying(); });
        if (track && track->isPlaying()) co_await stillSounding;
    }
}
