#pragma once
// The base of UI components: it gives its object a RectTransform when it is attached (so a UI
// component added at run time to a plain object works) and reaches it without a search.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UIBehaviour : public Behaviour {
public:
    RectTransform* rectTransform() const { return rect_.get(); }
    const char* typeName() const override { return "UIBehaviour"; }

protected:
    void onAttached() override;
    // The object's cache of UI components, none once the object is gone.
    UiNode* node() const {
        RectTransform* rt = rect_.get();
        return rt ? &rt->uiNode() : nullptr;
    }

private:
    Ref<RectTransform> rect_;
};

}  // namespace engine
