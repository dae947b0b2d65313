#pragma once
// Position, rotation (about z) and scale of an object, relative to its parent, and the hierarchy:
// an ordered list of children with sibling indices. World values compose through the parents.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// 2D affine map: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 applyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2D inverse() const;
    static Affine2D trs(Vector2 t, float rotZDeg, Vector2 s);
};

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) { localPosition_ = p; changed(); }
    Vector3 position() const;
    void setPosition(Vector3 p);

    // Rotation about z in degrees (the only rotation a 2D game needs); x and y are kept for
    // flips written as rotations of 180 degrees about y.
    Vector3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vector3 e) { localEuler_ = e; changed(); }
    float localRotationZ() const { return localEuler_.z; }
    void setLocalRotationZ(float deg) { localEuler_.z = deg; changed(); }
    float rotationZ() const;
    void setRotationZ(float deg);

    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { localScale_ = s; changed(); }
    Vector3 lossyScale() const;

    // Local-to-world map of this transform (through its parents).
    Affine2D localToWorld() const;
    // Kept from one change of the local values to the next: read for every parent of every
    // world position asked for, and its rotation and mirroring cost a sine, a cosine and two
    // remainders.
    const Affine2D& localMatrix() const {
        if (!localMatrixValid_) {
            localMatrix_ = computeLocalMatrix();
            localMatrixValid_ = true;
        }
        return localMatrix_;
    }
    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale when worldPositionStays.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* getChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int getSiblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Finds a descendant by name or by "a/b/c" path; none when absent.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform* other) const;

    const char* typeName() const override { return "Transform"; }
    // Bumped on every change of this transform's local values or parent.
    uint64_t version() const { return version_; }

protected:
    virtual void onTransformChanged() {}
    // After a reparent; worldPositionStays tells whether the world values were kept.
    virtual void onParentChanged(bool /*worldPositionStays*/) {}
    void changed() {
        ++version_;
        localMatrixValid_ = false;
        onTransformChanged();
    }

private:
    friend class GameObject;
    friend class World;
    Affine2D computeLocalMatrix() const;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 0;
    mutable Affine2D localMatrix_;
    mutable bool localMatrixValid_ = false;
};

}  // namespace engine
