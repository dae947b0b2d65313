/*
 * Runs the shared row-or-column code with isVertical false, so widths add up along axis 0 and the
 * largest height counts on axis 1.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

void HorizontalLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0, false);
}
void HorizontalLayoutGroup::calculateLayoutInputVertical() { calcAlongAxis(1, false); }
void HorizontalLayoutGroup::setLayoutHorizontal() { setChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::setLayoutVertical() { setChildrenAlongAxis(1, false); }

}  // namespace engine
