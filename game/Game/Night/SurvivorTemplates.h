#pragma once
// The templates of the night's survivors, one per hero: BotPlayer/<hero id> (a computer-driven
// survivor with its walker and brain) and MainPlayer/<hero id> (the user's). Each is a trigger body
// with the hero's colour, a standing figure and a lying pose, a facing mark and the hero's name.
// The authored record beside a template path gives sprite, skeleton, animations and sounds; a hero
// without a record is drawn from its id with the shared survivor skeleton.
#include <cstdint>
#include <string>
#include <string_view>

#include "Game/Night/NightTemplateAsset.h"

namespace engine {
class GameObject;
}

class SurvivorTemplates {
public:
    static constexpr std::string_view SPRITE_LYING_PREFIX = "night/survivorLying/";
    static constexpr std::string_view SPRITE_FACING = "night/survivorFacing";
    static constexpr std::string_view DEFAULT_SKELETON = "night_survivor";
    static constexpr float BODY_RADIUS = 0.3f;
    // The name label under the body (world units), clear of the figure above it; its size is in
    // points of 0.1 world units.
    static constexpr float LABEL_OFFSET_Y = -0.5f;
    static constexpr float LABEL_FONT_SIZE = 2.6f;

    // Registers both templates for every hero of the game's hero table and every authored record.
    static void registerAll();
    // The record for a hero's template path, or the defaults drawn from the hero id.
    static SurvivorTemplateAsset recordFor(std::string_view folder, int32_t heroId);
    static engine::GameObject* buildBot(engine::GameObject* parent, int32_t heroId);
    static engine::GameObject* buildMain(engine::GameObject* parent, int32_t heroId);
};
