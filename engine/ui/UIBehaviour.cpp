/*
 * Fills the cached RectTransform on attachment, so an override must call this.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"

namespace engine {

void UIBehaviour::onAttached() { rect_ = RectTransform::of(gameObject()); }

}  // namespace engine
