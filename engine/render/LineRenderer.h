#pragma once
// A line through points (world space, or the object's local space), with a width and a colour that
// run from start to end. Its material's texture scale and offset show as bright marks along the
// line: `mainTextureScale.x` marks over the whole length (at least one), shifted by
// `mainTextureOffset.x` of a mark; so a scrolling offset makes a beam visibly flow.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(points_.size()); }
    void setPositionCount(int n) { points_.resize(static_cast<size_t>(std::max(0, n))); }
    // Out-of-range indices are ignored (reads give zero).
    void setPosition(int index, Vector3 p);
    Vector3 getPosition(int index) const;
    void setPositions(const std::vector<Vector3>& pts) { points_ = pts; }
    const std::vector<Vector3>& positions() const { return points_; }

    bool useWorldSpace() const { return worldSpace_; }
    void setUseWorldSpace(bool on) { worldSpace_ = on; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setStartWidth(float w) { startWidth_ = std::max(0.f, w); }
    void setEndWidth(float w) { endWidth_ = std::max(0.f, w); }
    float widthMultiplier() const { return widthMul_; }
    void setWidthMultiplier(float k) { widthMul_ = std::max(0.f, k); }
    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    void setStartColor(Color c) { startColor_ = c; }
    void setEndColor(Color c) { endColor_ = c; }
    void setColor(Color c) { startColor_ = endColor_ = c; }

    void draw(Painter& painter, const Camera& camera) const override;
    const char* typeName() const override { return "LineRenderer"; }

private:
    std::vector<Vector3> points_;
    bool worldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 0.1f, endWidth_ = 0.1f, widthMul_ = 1;
    Color startColor_ = Color::white(), endColor_ = Color::white();
};

}  // namespace engine
