#pragma once
// The home scene (the lobby) and the automated player of the first start.
namespace vessim {

void registerHomeScene();
// `--autoplay home`: the first start and the home screen, answered by pointer events.
void registerHomeAutoplay();

}  // namespace vessim
