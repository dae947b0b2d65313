#pragma once
// A playlist of music players: from its start to its end it plays one track after another, in
// list order or drawn at random (the same track may come twice in a row). A track plays once, not
// looping, and the next starts one second after it ends, so two tracks never sound together.
#include <cstdint>
#include <vector>

#include "Meta/MusicPlayer.h"
#include "engine/core/Core.h"

class BgmMeta : public engine::Behaviour {
public:
    std::vector<engine::Ref<MusicPlayer>> listBgm;
    bool playShuffle = false;

    int32_t index() const { return index_; }

    // The playlist routine, started once when the component starts.
    engine::Routine playBgm();

    // Seconds between the end of one track and the start of the next.
    static constexpr float GAP_SECONDS = 1.f;
    static constexpr float FADE_IN_SECONDS = 1.f;

    const char* typeName() const override { return "BgmMeta"; }

protected:
    void start() override;

private:
    MusicPlayer* pickTrack();
    int32_t index_ = 0;
};
