#pragma once
// The HUD's templates (the monster toast, the survivor-list item, the flying icons of the
// counters) and the builders of the pieces that more than one screen places: the wallet counters
// and the repair button serve the night and tower defence, the reaper-piece counter sits beside
// the reaper start window. Each builder places its piece at `pos` from the anchor point `anchor`
// of its parent.
#include "engine/core/Core.h"

class UiDirectorBossPiece;
class UiDirectorIngameEnergy;
class UiDirectorIngameGold;
class UiDirectorPropRepair;
class UiDirectorPropShield;
class UiDirectorPropStun;

namespace HudTemplates {

inline constexpr engine::Vector2 COUNTER_SIZE{300.f, 96.f};
inline constexpr engine::Vector2 PROP_SIZE{150.f, 150.f};
inline constexpr engine::Vector2 SHORTCUT_SIZE{100.f, 100.f};

// Idempotent.
void registerAll();

UiDirectorIngameGold* buildGoldCounter(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 anchor);
UiDirectorIngameEnergy* buildEnergyCounter(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 anchor);
UiDirectorBossPiece* buildBossPieceCounter(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 anchor);
UiDirectorPropRepair* buildPropRepair(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 anchor);
UiDirectorPropShield* buildPropShield(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 anchor);
UiDirectorPropStun* buildPropStun(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 anchor);

}  // namespace HudTemplates
