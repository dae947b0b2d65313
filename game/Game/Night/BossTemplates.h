#pragma once
// The templates of the night's monsters, one per reaper kind: BossBot/<monster id> driven by the
// computer, BossMain/<monster id> steered by the user in the reaper night.
// Each is a trigger body with its walker, the kind's own shape and colour, a figure, an HP bar and
// its level above it, and the markers of its timed effects (hidden until an effect runs). The
// authored record beside the template path gives sprite, skeleton, animations and sounds; a kind
// without a record is drawn from its id.
#include <cstdint>
#include <string_view>

#include "Game/Night/NightTemplateAsset.h"

namespace engine {
class GameObject;
}

class BossTemplates {
public:
    static constexpr std::string_view SPRITE_PREFIX = "night/monster/";
    static constexpr std::string_view SPRITE_PREFIX_MAIN = "night/reaperMain/";
    static constexpr std::string_view SPRITE_INVINCIBLE = "night/monsterFx/invincible";
    static constexpr std::string_view SPRITE_STUN = "night/monsterFx/stun";
    static constexpr std::string_view SPRITE_FRENZY = "night/monsterFx/frenzy";
    static constexpr std::string_view SPRITE_CORROSION = "night/monsterFx/corrosion";
    static constexpr std::string_view SPRITE_TRAP = "night/monsterFx/trap";
    static constexpr std::string_view DEFAULT_SKELETON = "night_reaper";
    static constexpr float BODY_RADIUS = 0.45f;
    static constexpr float SOLID_CORE_RADIUS = 0.3f;
    // The bar just over the top of the kind's drawing, the level just over the bar: any higher and
    // they sit in the room behind a door the monster attacks, where they read as the room's own.
    static constexpr float HP_BAR_GAP = 0.16f;
    static constexpr float LEVEL_GAP = 0.26f;
    static constexpr float LEVEL_FONT_SIZE = 3.f;

    // Registers BossBot/<id> and BossMain/<id> for every reaper of the game database and every
    // authored record; once.
    static void registerAll();
    // The record for a kind's template path, or the defaults drawn from the id.
    static MonsterTemplateAsset recordFor(int32_t bossId);
    static MonsterTemplateAsset recordForMain(int32_t bossId);
    static engine::GameObject* buildBot(engine::GameObject* parent, int32_t bossId);
    static engine::GameObject* buildMain(engine::GameObject* parent, int32_t bossId);

private:
    // The body every monster shares: trigger, figure, HP bar, level, effect markers, the monster B.
    template <class B>
    static B* dress(engine::GameObject* root, const MonsterTemplateAsset& record);
};
