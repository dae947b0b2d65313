#pragma once
// What the program registers before its first frame: the game's scenes and templates, and the
// name of the scene it starts in.
#include <string>

namespace vessim {

void registerGameContent();
std::string firstSceneName();

}  // namespace vessim
