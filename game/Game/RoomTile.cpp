/*
 * Sets a tile's room and player, replacing the earlier ones.
 */
#include "Game/RoomTile.h"

#include "Game/Player.h"
#include "Game/Room.h"

void RoomTile::setRoom(Room* value) { room = value; }

void RoomTile::onGrabbedByPlayer(Player* value) { player = value; }
