#pragma once
// What the steered monster of the reaper night meets at a room's door: a touch area tagged as the
// door (touching it starts the attack, leaving it stops it) and a solid block in the doorway that
// keeps the monster out until the door breaks. Computer-driven monsters and survivors walk along the
// path grid and never meet the block; it only matters to a body steered by the stick.
#include "engine/core/Core.h"

class Room;
class VessimMap;

class ReaperDoorGuard : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "ReaperDoorGuard";
    // The touch area reaches this far beyond the doorway cell on every side.
    static constexpr float TOUCH_MARGIN = 0.3f;

    engine::Ref<Room> room;
    engine::Ref<engine::GameObject> block;

    // One guard on the door tile of every room of `map` that has one; none twice.
    static void guardDoors(VessimMap* map);
    // The guard of one room's door; none without a door tile.
    static ReaperDoorGuard* guard(Room* room);

    const char* typeName() const override { return TYPE_NAME; }

protected:
    void update() override;
};
