#pragma once
// The preview pictures the night's windows place: a monster's night preview (its portrait over a
// shadow, drawn in the monster's palette) for the line-up of the ready window, and a hero's
// animated preview (an idle figure over the hero's portrait) for the try-hero offer. The home
// screen may have registered its own hero previews already; those are kept.
#include <cstdint>
#include <optional>
#include <string>

namespace NightPreviewTemplates {

std::string monsterPreviewPath(int32_t monsterId);
std::string heroPreviewPath(int32_t heroId);
// The template path of each preview, registered on first use (a registered one is kept).
std::optional<std::string> getMonsterPreviewNight(int32_t monsterId);
std::optional<std::string> getPrefabHeroPreviewAnimated(int32_t heroId);

}  // namespace NightPreviewTemplates
