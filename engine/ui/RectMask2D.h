#pragma once
// Clips everything below its object to its rectangle, shrunk by a padding: what lies outside is
// neither drawn nor hit by the pointer.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectMask2D : public UIBehaviour {
public:
    struct Padding {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    ~RectMask2D() override;

    const Padding& padding() const { return padding_; }
    void setPadding(Padding p) { padding_ = p; }
    // The clipping rectangle in the element's own space.
    Rect clipRect() const;
    // The element's rectangle (without padding) in its root canvas's space.
    Rect canvasRect() const;

    const char* typeName() const override { return "RectMask2D"; }

protected:
    void onAttached() override;

private:
    Padding padding_;
};

}  // namespace engine
