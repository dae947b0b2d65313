#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
struct Contact2D;  // defined by the physics module

// A piece of behaviour or data attached to one GameObject.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(const std::string& tag) const;

    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

    // A readable name for logs ("Button", "PopupSetting"); subclasses may override.
    virtual const char* typeName() const { return "Component"; }
    // Whether this is a Behaviour: the engine asks on every activation and contact, cheaper than a cast.
    bool isBehaviour() const { return isBehaviour_; }

protected:
    friend class World;
    friend class GameObject;
    // Called once, when the object is first active (before any onEnable of this component).
    virtual void internalAwake() {}
    virtual void internalOnDestroy() {}
    // Called after the component was attached to its object, before awake; modules use it to register.
    virtual void onAttached() {}

    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool tearingDown_ = false;  // its immediate destroy is running
    bool isBehaviour_ = false;  // set by Behaviour's constructor
};

}  // namespace engine
