#pragma once
// The home scene (the lobby).
namespace vessim {

void registerHomeScene();

}  // namespace vessim
