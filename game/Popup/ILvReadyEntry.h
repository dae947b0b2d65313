#pragma once
// What a ready window's entries share: the active background, the name, the hidden and positioning
// marks, and the reveal that grows the model and the name in.
#include <cstdint>
#include <string_view>

#include "Kestrum/UI/ItemNode.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class ILvReadyEntry : public engine::Behaviour {
public:
    static constexpr float REVEAL_SECONDS = 0.3f;

    engine::Ref<ItemNode> nodeBgActive;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::GameObject> iconHidden;
    engine::Ref<engine::GameObject> iconPositioning;

    void setOwnEntry();
    void setHidden();
    // After `seconds`, reveal (a timed sequence linked to the entry).
    void revealDelayed(float seconds);
    void reveal();
    bool isHidden() const;

    const char* typeName() const override { return "ILvReadyEntry"; }

protected:
    // The picture that hides and grows back with the name: the monster's model or the hero's icon.
    virtual engine::Transform* modelTransform() const = 0;
};
