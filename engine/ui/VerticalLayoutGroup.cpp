/*
 * Forwards each layout pass to the shared base code with axis 0 for horizontal and 1 for vertical,
 * always passing true for a column.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void VerticalLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0, true);
}
void VerticalLayoutGroup::calculateLayoutInputVertical() { calcAlongAxis(1, true); }
void VerticalLayoutGroup::setLayoutHorizontal() { setChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::setLayoutVertical() { setChildrenAlongAxis(1, true); }

}  // namespace engine
