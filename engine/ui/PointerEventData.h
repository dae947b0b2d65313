#pragma once
// What a pointer event carries to its handlers: where the pointer is and was pressed, what the
// raycasts under it hit, and which objects took the press, the click and the drag.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;         // none for a world object
    Ref<Canvas> canvas;           // the root canvas hit; none for a world object
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    Vector2 position;             // screen pixels, y up
    Vector2 delta;                // since the previous event of this press
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;  // the object under the pointer
    Ref<GameObject> pointerPress;  // the object that took the press (gets pointer-up)
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerClick;  // the object that would take the click
    Ref<GameObject> pointerDrag;   // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler of initialize-potential-drag may switch the threshold off (a slider follows at once).
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    // The camera of the canvas pressed (none for a canvas without camera); conversions of the
    // event's screen positions use it.
    Camera* pressEventCamera() const;
    Camera* enterEventCamera() const;
};

}  // namespace engine
