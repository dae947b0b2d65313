#pragma once
// The automated player of the survivor-style mode (`--autoplay survivor --difficulty D`).
namespace vessim {
void registerSurvivorAutoplay();
}
