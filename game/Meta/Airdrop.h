#pragma once
// The airdrop crate: a reward crate drifting over the view of a night or a tower-defence run for up
// to 30 seconds, from edge to edge of the global canvas. Tapping it removes it and opens the
// airdrop window with its reward. The run's main player creates it (from the template at
// ResourceLoader::PATH_AIRDROP, under the global canvas) and calls setData at once.
//
// It starts on a random edge, then moves again and again to one of the two edges that are neither
// the one it moves to nor the one before (at the start: its start edge and that edge's fixed
// neighbour in the start table), at a speed drawn from 100 to 299 units a second. It is gone 30 s
// after creation, and within a second once no run's controller exists.
#include <cstdint>

#include "Helper/AirdropKind.h"
#include "Kestrum/Utility/EnumNames.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"

enum class AirdropSide : int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };

class Airdrop : public engine::Behaviour {
public:
    static constexpr float LIFETIME = 30.f;
    static constexpr float QUIT_CHECK_INTERVAL = 1.f;
    static constexpr int32_t MIN_SPEED = 100;
    static constexpr int32_t MAX_SPEED_EXCLUDED = 300;

    // The last crate created.
    static Airdrop* instance() { return instance_.get(); }

    engine::AudioClipRef clickSound;
    AirdropSide currentSide = AirdropSide::Left;
    AirdropSide previousSide = AirdropSide::Bottom;
    AirdropKind reward = AirdropKind::IngameGold;
    bool willGetFree = false;

    void setData(AirdropKind reward, bool willGetFree);
    void onClick();
    // The move to the next edge; runs again each time the crate arrives.
    void moveToNextSide();
    // Where the crate is heading.
    engine::Vector3 target() const { return target_; }

    // The crate's template: a tappable crate picture with its click sound.
    static engine::GameObject* buildTemplate(engine::GameObject* parent);
    // Registers the template once per process.
    static void registerTemplate();

    const char* typeName() const override { return "Airdrop"; }

protected:
    void awake() override;
    void onEnable() override;

private:
    void placeOnStartEdge();
    engine::Routine checkIfGameQuitted();

    engine::Vector3 target_{};
    static engine::Ref<Airdrop> instance_;
};

template <>
struct EnumNames<AirdropSide> {
    static constexpr std::array<std::pair<AirdropSide, std::string_view>, 4> table{{
        {AirdropSide::Top, "Top"},
        {AirdropSide::Bottom, "Bottom"},
        {AirdropSide::Left, "Left"},
        {AirdropSide::Right, "Right"},
    }};
};
VESSIM_ENUM_JSON(AirdropSide)
