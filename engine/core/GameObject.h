#pragma once
// A named object in a scene: a transform, a list of components, a tag, a layer and an active flag.
// Objects are owned by the engine's world; a destroy is carried out at the end of the frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
// dynamic_cast<T*>(c), remembered by the component's virtual table. The cast's answer (none, or the
// T inside the object at a fixed distance) depends only on the table the object points to, so a
// table seen before needs no walk through the class hierarchy: getComponent is asked thousands of
// times a frame, mostly about objects of the few classes seen a moment ago. Main thread only, as
// every use of objects. Relies on the virtual table pointer at the start of a polymorphic object,
// as the Itanium C++ ABI (GCC, Clang) lays it out.
template <class T>
T* componentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        struct Seen {
            const void* table = nullptr;
            std::ptrdiff_t offset = 0;
            bool is = false;
        };
        // Two ways a set, the newer first: a window's lookup that walks the components of a few
        // dozen classes every frame keeps them all.
        static Seen seen[64];
        const void* table = *reinterpret_cast<const void* const*>(c);
        const auto bits = reinterpret_cast<std::uintptr_t>(table);
        Seen* set = &seen[(((bits >> 3) ^ (bits >> 9)) & 31) * 2];
        if (set[0].table != table) {
            if (set[1].table != table) {
                T* t = dynamic_cast<T*>(c);
                set[1] = set[0];
                set[0] = {table, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0, t != nullptr};
                return t;
            }
            std::swap(set[0], set[1]);
        }
        return set[0].is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + set[0].offset) : nullptr;
    }
}
}  // namespace detail

class GameObject : public Object {
public:
    // Creates an active object in the active scene (or under `parent`, in the parent's scene).
    static GameObject* create(std::string name = "GameObject", GameObject* parent = nullptr);
    // Finds an active root-level or nested object by name in every loaded scene; none when absent.
    static GameObject* find(std::string_view name);

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform* transform() const { return transform_; }
    GameObject* parent() const;
    // Replaces the transform with a subclass (a RectTransform), keeping local values and hierarchy.
    template <class T>
    T* replaceTransform();

    // Attaches a new component; on an active object its awake and onEnable run before this returns.
    template <class T, class... A>
    T* addComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        if constexpr (std::is_base_of_v<Behaviour, T>) static_cast<Behaviour*>(raw)->handles_ = Behaviour::handlesOf<T>();
        const std::shared_ptr<LifeToken> life = raw->lifeToken();
        attach(std::move(owned));
        return life->alive ? raw : nullptr;  // none when its awake destroyed it at once
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (!c->isDestroying())
                if (auto* t = detail::componentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->isDestroying())
                if (auto* t = detail::componentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* getOrAddComponent() {
        if (T* t = getComponent<T>()) return t;
        return addComponent<T>();
    }
    // Depth-first, this object first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject()->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then its parents.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent())
            if (T* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The scene the object belongs to (its root's); objects marked to survive loads are in scene 0.
    int sceneHandle() const;
    uint64_t creationOrder() const { return creationOrder_; }

private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    void attach(std::unique_ptr<Component> c);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (!c->isDestroying())
                if (auto* t = detail::componentCast<T>(c.get())) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->collectInChildren<T>(out, includeInactive);
    }
    void swapTransform(std::unique_ptr<Transform> t);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool everActive_ = false;
    bool tearingDown_ = false;  // its (or an ancestor's) immediate destroy is running
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    int scene_ = 0;
    uint64_t creationOrder_ = 0;
    int32_t registryIndex_ = -1;
};

template <class T>
T* GameObject::replaceTransform() {
    static_assert(std::is_base_of_v<Transform, T>);
    if (auto* already = dynamic_cast<T*>(transform_)) return already;
    auto t = std::make_unique<T>();
    T* raw = t.get();
    swapTransform(std::move(t));
    return raw;
}

// Component helpers that need GameObject.
template <class T> T* Component::getComponent() const { return gameObject_->getComponent<T>(); }
template <class T> std::vector<T*> Component::getComponents() const { return gameObject_->getComponents<T>(); }
template <class T> T* Component::getComponentInChildren(bool inc) const { return gameObject_->getComponentInChildren<T>(inc); }
template <class T> T* Component::getComponentInParent() const { return gameObject_->getComponentInParent<T>(); }
template <class T> std::vector<T*> Component::getComponentsInChildren(bool inc) const { return gameObject_->getComponentsInChildren<T>(inc); }

// Destruction, deferred to the end of the frame; the object reads isDestroying() at once.
void destroy(GameObject* obj);
void destroy(Component* c);
void destroy(GameObject* obj, float seconds);
void destroyImmediate(GameObject* obj);
void destroyImmediate(Component* c);
// Keeps a root object (and its children) alive across scene loads.
void dontDestroyOnLoad(GameObject* obj);

}  // namespace engine
