/*
 * Keeps the component registered as a layout source of its rectangle from attachment until
 * destruction.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::onAttached() {
    UIBehaviour::onAttached();
    layout_detail::addElement(rectTransform(), this, this);
}

LayoutElement::~LayoutElement() { layout_detail::removeElement(rectTransform(), this); }

}  // namespace engine
