#pragma once
// Small helpers the switch and label widgets share.
#include "engine/core/Core.h"

namespace UiWidgets {

// Shows or hides an object when it is set.
void setShown(const engine::Ref<engine::GameObject>& go, bool shown);
// The sibling `steps` places after go, or none.
engine::GameObject* nextSibling(const engine::GameObject* go, int steps);
// The child `index` of go, or none.
engine::GameObject* child(const engine::GameObject* go, int index);

}  // namespace UiWidgets
