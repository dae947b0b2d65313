#pragma once
// The automated player of the survival night (`--autoplay night --stage N [--ai-level L]`).
namespace vessim {
void registerNightAutoplay();
}
