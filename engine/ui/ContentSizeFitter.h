/*
 * Declares a layout controller that acts on its own rectangle, with an independent mode for each
 * axis; the layout callbacks both end in fitAlongAxis().
 */
#pragma once
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutController.h"

namespace engine {

// Sizes its own rectangle to its content's minimum or preferred size, per axis.
class ContentSizeFitter : public UIBehaviour, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    ~ContentSizeFitter() override;

    FitMode horizontalFit() const { return fit_[0]; }
    FitMode verticalFit() const { return fit_[1]; }
    // Only stores the mode; the size changes when setLayoutHorizontal() next runs.
    void setHorizontalFit(FitMode m) { fit_[0] = m; }
    void setVerticalFit(FitMode m) { fit_[1] = m; }

    void setLayoutHorizontal() override { fitAlongAxis(0); }
    void setLayoutVertical() override { fitAlongAxis(1); }
    bool controlsSelf() const override { return true; }
    const char* typeName() const override { return "ContentSizeFitter"; }

protected:
    void onAttached() override;

private:
    void fitAlongAxis(int axis);
    // Indexed by axis: 0 horizontal, 1 vertical.
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
