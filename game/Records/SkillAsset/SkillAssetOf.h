#pragma once
#include <memory>

#include "Records/SkillAsset/SkillAsset.h"

// The common part of the record classes: createInstance of the concrete class.
template <class Derived>
class SkillAssetOf : public SkillAsset {
public:
    std::shared_ptr<SkillAsset> createInstance() const override { return std::make_shared<Derived>(); }
};
