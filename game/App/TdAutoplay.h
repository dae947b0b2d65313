#pragma once
// The automated player of the tower-defence mode (`--autoplay td --level N`).
namespace vessim {
void registerTdAutoplay();
}
