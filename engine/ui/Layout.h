#pragma once
// Automatic layout. Elements report their sizes (minimum, preferred, flexible share of extra
// space; -1 means "no opinion"), controllers (layout groups and content size fitters) set sizes
// and positions from them. A rebuild runs in two passes, widths first and then heights (a text's
// height depends on its width): sizes are gathered from the children up, then set from the parents
// down. Every active layout tree (from the top of each unbroken chain of layout groups) is rebuilt
// once a frame, after the late update and before drawing; forceRebuildLayoutImmediate does one
// rectangle's at once.
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElementSource.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Engine-internal: how layout components join their object's cache and the frame's rebuild.
namespace layout_detail {
void addElement(RectTransform* rt, Behaviour* owner, LayoutElementSource* e);
void removeElement(RectTransform* rt, LayoutElementSource* e);
void addController(RectTransform* rt, Behaviour* owner, LayoutController* c);
void removeController(RectTransform* rt, LayoutController* c);
}  // namespace layout_detail

}  // namespace engine

// The layout element, the size queries and the rebuilder have headers of their own; they stay
// reachable through this one.
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
