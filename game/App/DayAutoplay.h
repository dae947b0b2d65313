#pragma once
// The automated player of the day mode (`--autoplay day --stage N`).
namespace vessim {
void registerDayAutoplay();
}
