#pragma once
// The mark that shows the user which survivor is theirs, in the world: a gold ring at its feet and a
// gold arrow bobbing over its head, drawn above the night's darkness so that it stays in sight in a
// dark room, in bed and in a crowd. It follows the user's survivor and hides while there is none
// (the reaper night, after its death). Where the head is under the HUD's top row (the camera held at
// the map's top edge), the arrow points up from under the feet instead.
#include <string_view>

#include "engine/core/Core.h"

class MainPlayerMark : public engine::Behaviour {
public:
    static constexpr std::string_view SPRITE_RING = "night/mark/youRing";
    static constexpr std::string_view SPRITE_ARROW = "night/mark/youArrow";
    // The ring under the survivor's body (40), the arrow above the darkness (500) and the lit rooms.
    static constexpr int ORDER_RING = 39;
    static constexpr int ORDER_ARROW = 510;
    static constexpr float RING_Y = -0.28f;   // at the feet of a 0.6-unit body
    static constexpr float ARROW_Y = 0.95f;   // clear of the name and the head
    static constexpr float ARROW_HALF_HEIGHT = 0.24f;
    static constexpr float ARROW_Y_BELOW = 0.62f;  // under the ring and the name, when over the head is under the HUD
    static constexpr float TOP_BAND = 0.85f;       // of the screen's height: the HUD's top row below it
    static constexpr float BOB_HEIGHT = 0.12f;
    static constexpr float BOB_SECONDS = 0.6f;

    // The mark's world object, active, with its ring and arrow.
    static MainPlayerMark* create(engine::GameObject* parent = nullptr);

    engine::Ref<engine::GameObject> ring;
    engine::Ref<engine::GameObject> arrow;

    const char* typeName() const override { return "MainPlayerMark"; }

protected:
    void lateUpdate() override;
};
