/*
 * Works out world positions, rotations and scales from local values by walking the chain of
 * parents, and keeps that chain consistent when objects are moved in the hierarchy. A link is
 * stored twice, as parent_ in the child and as an entry in the parent's children_, so code that
 * edits one must edit the other. Creating, activating, attaching and destroying are handed on to
 * World, and the free destroy functions ignore null before doing so.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Object, Component, Transform

Object::~Object() { life_->alive = false; }

// Ids start at 1. The counter is atomic, so threads that ask at the same time still get different
// ids.
uint64_t Object::nextId() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::compareTag(const std::string& t) const { return gameObject_->compareTag(t); }

// Scales first, then rotates, then moves. With t = (5, 0), 90 degrees and s = (2, 1), the point
// (1, 0) is stretched to (2, 0), turned to (0, 2) and lands on (5, 2).
Affine2D Affine2D::trs(Vector2 t, float rotZDeg, Vector2 s) {
    const float r = rotZDeg * Mathf::Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2D Affine2D::inverse() const {
    const float det = a * d - b * c;
    // A scale of zero on either axis flattens the plane and has no inverse; a default matrix is
    // returned instead of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone in the inverted axes, so the result takes (tx, ty) back to the
    // origin.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2D Transform::computeLocalMatrix() const {
    // A rotation of 180 degrees about x or y mirrors the other axis.
    Vector2 s{localScale_.x, localScale_.y};
    // remainder folds the angle into -180..180 first, so 540 mirrors as 180 does, while 350 counts
    // as -10 and leaves the axis alone.
    if (std::fabs(std::remainder(localEuler_.y, 360.f)) > 90.f) s.x = -s.x;
    if (std::fabs(std::remainder(localEuler_.x, 360.f)) > 90.f) s.y = -s.y;
    return Affine2D::trs({localPosition_.x, localPosition_.y}, localEuler_.z, s);
}

Affine2D Transform::localToWorld() const {
    Affine2D m = localMatrix();
    // The parent goes on the left, so a point passes through this transform's matrix first and the
    // root's last. Swapping the operands would apply a parent's move before the child's own
    // rotation and scale.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Vector3 Transform::position() const {
    // Depth is a plain sum along the chain, untouched by the parents' scale and rotation: z 1
    // under 2 under 3 gives 6.
    float z = localPosition_.z;
    for (const Transform* p = parent_; p; p = p->parent_) z += p->localPosition_.z;
    if (!parent_) return localPosition_;
    const Vector2 w = parent_->localToWorld().apply({localPosition_.x, localPosition_.y});
    return {w.x, w.y, z};
}

void Transform::setPosition(Vector3 p) {
    if (!parent_) {
        localPosition_ = p;
    } else {
        // The world point is taken back into the parent's space, because only local values are
        // stored. For depth the parent's sum is subtracted: a target z of 5 under a parent at 3
        // stores 2.
        const Vector2 l = parent_->localToWorld().inverse().apply({p.x, p.y});
        const float parentZ = parent_->position().z;
        localPosition_ = {l.x, l.y, p.z - parentZ};
    }
    changed();
}

// Adds up the z angles without wrapping them, so 200 under a parent at 200 reads 400.
float Transform::rotationZ() const {
    float r = localEuler_.z;
    for (const Transform* p = parent_; p; p = p->parent_) r += p->localEuler_.z;
    return r;
}

void Transform::setRotationZ(float deg) {
    localEuler_.z = deg - (parent_ ? parent_->rotationZ() : 0.f);
    changed();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

Vector3 Transform::transformPoint(Vector3 local) const {
    const Vector2 w = localToWorld().apply({local.x, local.y});
    // z is offset without scaling, which inverseTransformPoint relies on when it subtracts the
    // same depth.
    return {w.x, w.y, position().z + local.z};
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    const Vector2 l = localToWorld().inverse().apply({world.x, world.y});
    return {l.x, l.y, world.z - position().z};
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Starts at newParent itself, so making an object its own parent is refused too. A cycle would
    // keep the parent walks in this class from ever ending. The check comes before any change, so
    // a refused call leaves the hierarchy as it was.
    for (Transform* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::error("setParent: '" + name() + "' cannot become a child of its own descendant");
            return;
        }
    }
    // These three are computed through parent_, so they must be read before the link changes.
    const Vector3 worldPos = position();
    const float worldRot = rotationZ();
    const Vector3 worldScale = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        gameObject_->scene_ = parent_->gameObject_->scene_;
    }
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotationZ(worldRot);
        // The local scale is the old world scale divided by the new parent's: 6 under a parent of
        // 2 stores 3. Where the parent's scale is almost zero, the world value is kept undivided.
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    changed();
    onParentChanged(worldPositionStays);
    // Activity follows the new parent.
    World::setActive(gameObject_, gameObject_->activeSelf());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::getChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// A transform without a parent reports 0; otherwise this is a linear search of the parent's list.
int Transform::getSiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index counts positions after this transform has been taken out. In A, B, C, moving A to
    // 5 leaves two entries, clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    changed();
}

void Transform::setAsLastSibling() {
    // The full count is one more than the last valid position once this is removed; the clamp in
    // setSiblingIndex brings it down.
    if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Follows the path one name at a time through direct children, taking the first match on each
// level without going back to try a later sibling of the same name. An empty path returns this
// transform, and "a/" finds the same child as "a".
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (!c->isDestroying() && c->gameObject_->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        // Without this stop, npos + 1 would wrap to 0, nothing would be removed from the path, and
        // the last name would be searched for again one level down.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself.
bool Transform::isChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// GameObject

GameObject* GameObject::create(std::string name, GameObject* parent) {
    return World::createObject(std::move(name), parent);
}

GameObject* GameObject::find(std::string_view name) {
    GameObject* best = nullptr;
    for (const auto& go : World::objects()) {
        // The name first: it turns nearly every object away without reading its state.
        if (go->name() != name || go->isDestroying() || !go->activeInHierarchy()) continue;
        // Among objects of the same name the earliest created wins, whatever order the world lists
        // them in.
        if (!best || go->creationOrder() < best->creationOrder()) best = go.get();
    }
    return best;
}

GameObject* GameObject::parent() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

void GameObject::setActive(bool active) { World::setActive(this, active); }

int GameObject::sceneHandle() const { return scene_; }

void GameObject::attach(std::unique_ptr<Component> c) { World::attach(this, std::move(c)); }

// Puts a new transform in the old one's place. The links of the children and of the parent's list
// must be turned to the new object before the old one is freed on the last line. The transform
// sits at index 0 of components_, and its place among its siblings is kept.
void GameObject::swapTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    t->localPosition_ = old->localPosition_;
    t->localEuler_ = old->localEuler_;
    t->localScale_ = old->localScale_;
    t->parent_ = old->parent_;
    t->children_ = old->children_;
    t->gameObject_ = this;
    t->awoken_ = old->awoken_;
    for (Transform* c : t->children_) c->parent_ = t.get();
    if (old->parent_) std::replace(old->parent_->children_.begin(), old->parent_->children_.end(), old, t.get());
    // The old transform dies now: Refs to it read empty, Refs to the object stay.
    old->life_->alive = false;
    transform_ = t.get();
    // This frees the old transform, so raw pointers to it dangle from here on.
    components_[0] = std::move(t);
}

// ---------------------------------------------------------------------------------------------
// Free functions

void destroy(GameObject* obj) {
    if (obj) World::requestDestroy(obj);
}
void destroy(Component* c) {
    if (c) World::requestDestroy(c);
}
void destroy(GameObject* obj, float seconds) {
    if (obj) World::destroyDelayed(obj, seconds);
}
void destroyImmediate(GameObject* obj) {
    if (obj) World::destroyNow(obj);
}
void destroyImmediate(Component* c) {
    if (c) World::destroyComponentNow(c);
}
void dontDestroyOnLoad(GameObject* obj) {
    // The root is marked whichever object of the tree is passed in.
    if (obj) World::markPersistent(obj->transform()->root()->gameObject());
}

}  // namespace engine
