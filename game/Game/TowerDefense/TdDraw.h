#pragma once
// The shapes the tower-defence scene is drawn with: sprites sized in world units, world texts and
// hit-point bars, each a child object of the thing it shows.
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

class HpBarNc;

namespace TdDraw {
// Sorting orders, back to front.
inline constexpr int ORDER_FLOOR = 0;
inline constexpr int ORDER_ROOM = 5;
inline constexpr int ORDER_TILE = 10;
inline constexpr int ORDER_BUILDING = 20;
inline constexpr int ORDER_MONSTER = 30;
inline constexpr int ORDER_PROJECTILE = 40;
inline constexpr int ORDER_FX = 45;
inline constexpr int ORDER_BAR = 50;
inline constexpr int ORDER_TEXT = 60;

engine::SpriteRenderer* box(engine::GameObject* parent, const std::string& name, std::string_view sprite,
                            engine::Vector2 size, int order, engine::Vector2 offset = {});
engine::TextRenderer* text(engine::GameObject* parent, const std::string& name, const std::string& value, float size,
                           engine::Vector2 offset, int order = ORDER_TEXT);
// A bar of `width` world units centred `y` above the parent, full at the start.
HpBarNc* bar(engine::GameObject* parent, float width, float y, std::string_view fillSprite = "World/Bar/Fill");
}  // namespace TdDraw
