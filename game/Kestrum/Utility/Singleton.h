#pragma once
// Base of a component reachable through a static instance. With isPersistence set, the first one
// survives scene loads and a later copy destroys its whole object in the frame it was made; without
// it, the newest copy becomes the instance. The instance reads as none once its object is gone.
#include "engine/core/Core.h"

template <class T>
class Singleton : public engine::Behaviour {
public:
    // Set on the component where it is authored; false unless set.
    bool isPersistence = false;

    static engine::Ref<T> instance() { return instance_; }

protected:
    // Registration runs when the component is created, before it is first enabled.
    void internalAwake() override {
        T* self = static_cast<T*>(this);
        if (!isPersistence) {
            instance_ = self;
        } else if (!instance_) {
            instance_ = self;
            engine::dontDestroyOnLoad(gameObject());
        } else if (instance_.get() != self) {
            engine::destroy(gameObject());
            return;
        }
        engine::Behaviour::internalAwake();
    }

private:
    static inline engine::Ref<T> instance_;
};
