#pragma once
// How a gem is drawn without art: the grade gives the colour of the gem and of its frames, the
// effect gives the shape marked on it, so two gems read apart at phone size.
#include <string>

#include "Helper/GemGrade.h"
#include "Helper/GemRecords.h"
#include "Helper/GearAsset.h"
#include "Helper/GemGradeInfo.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"

namespace GemLook {

// The colour of a grade (the grey of an empty slot for None).
engine::Color gradeColor(GemGrade grade);
// The mark of an effect drawn on the gem.
std::string effectSprite(GemEffect effect);
// The pictures of an empty slot.
const GemGradeInfo& emptyGradeInfo();
// A gear piece's pictures, or none.
const GearAsset* gearAsset(GearType type);
// A gem picture of `side` at `pos` under `parent`: the gem, with the effect's mark on it and the
// effect's amount ("+20%") on a tag along the gem's lower edge, since the mark alone says no amount.
void buildGemIcon(engine::GameObject* parent, float side, engine::Vector2 pos, engine::Ref<engine::Image>& icon,
                  engine::Ref<engine::Image>& iconEffect);
// Paints a gem picture's effect mark and its amount tag for `gem` (an empty gem clears the tag).
void paintEffect(const engine::Ref<engine::Image>& iconEffect, const GemId& gem);
// The amount a gem's effect gives in the selected mode, as its description states it: "+20%",
// "+150", "5s"; empty when the description holds no figure.
std::string effectAmount(const GemId& gem);
// The first figure of a text with its sign and unit ("+20%" of "+20% turret critical damage").
std::string firstFigure(const std::string& text);
// Sets an image to a sprite (an empty name hides nothing and changes nothing) and a tint.
void paint(const engine::Ref<engine::Image>& image, const std::string& sprite, engine::Color tint);

}  // namespace GemLook
