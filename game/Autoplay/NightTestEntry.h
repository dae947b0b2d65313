#pragma once
// The night's test entry (`--scene GameNight [--night-mode M]`) and what the automated night player
// shares with it: the nearest free bed, and a scripted walk that takes the user's survivor there
// as the stick would (through a first night's tutorial overlay, tapped away), so that a picture
// taken a little later shows a night in progress.
class Player;
class RoomTile;

namespace vessim {

// The nearest free bed of a room that stands, from where `user` stands; none when every bed is taken.
RoomTile* nearestFreeBed(const Player& user);

// Puts the scripted walk on an object of its own that outlives the scene load; it removes itself
// once the user's survivor lies down (in a reaper night, which has none, once the monster's first
// card offer is declined).
void placeNightTestEntryWalk();

}  // namespace vessim
