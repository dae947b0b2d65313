#pragma once
// The templates of the Brakkan mode (monsters by kind, food, power-ups, ground tiles, decorations,
// the stick, hero models, death effects) and the scene's objects.
namespace engine {
class GameObject;
}

// (SvvTemplates, not SurvivorTemplates: that name is the night survivors' templates, game/Game/Night/SurvivorTemplates.h.)
namespace SvvTemplates {
// Registers every template of the mode once per process.
void registerAll();
// Builds the run's objects into the scene being built.
void buildScene();
}  // namespace SvvTemplates
