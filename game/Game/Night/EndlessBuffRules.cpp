/*
 * Sorts buffs into those that act on the user's room and the rest, and refuses the room ones when
 * there is no user, no room or a broken one.
 */
#include "Game/Night/EndlessBuffRules.h"

#include "Game/Night/Player.h"
#include "Game/Night/Room.h"

bool EndlessBuffRules::isRoomBuff(EndlessBuffType type) {
    switch (type) {
        case EndlessBuffType::BedLevel:
        case EndlessBuffType::RecoverDoorHp:
        case EndlessBuffType::RecoverDoorHpSuper:
        case EndlessBuffType::AllBuildingLevelup: return true;
        default: return false;
    }
}

bool EndlessBuffRules::canApply(EndlessBuffType type) {
    if (!isRoomBuff(type)) return true;
    const Player* user = Player::main();
    const Room* room = user ? user->room.get() : nullptr;
    return room && !room->isBroken();
}
