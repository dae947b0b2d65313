#pragma once
// Settings shared by everything under one object: an alpha multiplied into every graphic below,
// whether the elements below may be used (interactable) and whether they catch the pointer
// (blocksRaycasts; when off, presses go through to whatever lies underneath). Groups combine down
// the hierarchy until a group that ignores its parents' groups. A disabled group has no effect.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour {
public:
    ~CanvasGroup() override;

    float alpha() const { return alpha_; }
    // Clamped to 0..1; a value that is not a number is taken as 0.
    void setAlpha(float a);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // What the groups on `go` and above it allow.
    static bool allowsInteraction(const GameObject* go);
    static bool allowsRaycasts(const GameObject* go);
    static float combinedAlpha(const GameObject* go);

    const char* typeName() const override { return "CanvasGroup"; }

protected:
    void onAttached() override;

private:
    static bool allGroupsAllow(const GameObject* go, bool CanvasGroup::*flag);
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
