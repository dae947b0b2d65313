#pragma once
// The automated players of the survival night (`--autoplay night --stage N [--ai-level L]`) and
// of the endless night (`--autoplay endless [--seconds S]`).
namespace vessim {
void registerNightAutoplay();
}
