#pragma once
// The row: places its active children from left to right. See HorizontalOrVerticalLayoutGroup.h for padding, spacing and sizing.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
    const char* typeName() const override { return "HorizontalLayoutGroup"; }
};

}  // namespace engine
