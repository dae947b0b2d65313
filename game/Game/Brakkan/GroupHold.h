#pragma once
// The formation of grouped waves: pairs of child points, pair i a straight path from start point i
// to end point i. The controller turns and moves it to the hero before it sends a formation.
#include <vector>

#include "engine/core/Core.h"

class GroupHold : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> listHoldStart;
    std::vector<engine::Ref<engine::Transform>> listHoldEnd;

    int32_t count() const { return static_cast<int32_t>(listHoldStart.size()); }
    // World positions of pair i (the origin for a missing point).
    engine::Vector3 startPoint(int32_t i) const { return pointOf(listHoldStart, i); }
    engine::Vector3 endPoint(int32_t i) const { return pointOf(listHoldEnd, i); }
    const char* typeName() const override { return "GroupHold"; }

private:
    static engine::Vector3 pointOf(const std::vector<engine::Ref<engine::Transform>>& list, int32_t i) {
        if (i < 0 || i >= static_cast<int32_t>(list.size())) return {};
        const engine::Transform* t = list[static_cast<size_t>(i)].get();
        return t ? t->position() : engine::Vector3{};
    }
};
