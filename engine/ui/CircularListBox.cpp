/*
 * Forwards a pointer click to the owning list's signal; a box not given to a list ignores it.
 */
#include "engine/ui/CircularListBox.h"

#include "engine/ui/CircularScrollList.h"

namespace engine {

void CircularListBox::onPointerClick(PointerEventData&) {
    if (CircularScrollList* l = list_.get()) l->onBoxClicked().emit(this);
}

}  // namespace engine
