#pragma once
// Tween shortcuts on UI elements; the element is the target. An image or a text is a Graphic.
//   UiTween::fade(toast->canvasGroup, 1, 0.5f);
//   UiTween::fade(label, 0, 0.2f).setDelay(1);
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;

namespace UiTween {

// Alpha of a canvas group (the group keeps it within 0..1).
Tween fade(CanvasGroup* group, float alpha, float duration);
// Alpha of an image's or a text's colour; red, green and blue stay.
Tween fade(Graphic* graphic, float alpha, float duration);
// The whole colour of an image or a text, alpha included.
Tween color(Graphic* graphic, Color to, float duration);

}  // namespace UiTween
}  // namespace engine
