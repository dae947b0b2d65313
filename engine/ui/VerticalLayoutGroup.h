#pragma once
// The column: places its active children from top to bottom. See HorizontalOrVerticalLayoutGroup.h for padding, spacing and sizing.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
    const char* typeName() const override { return "VerticalLayoutGroup"; }
};

}  // namespace engine
