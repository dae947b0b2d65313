#pragma once
// Base of components of which others need "the one of this kind on screen now" (the most recently
// enabled) and "all of them". T is the concrete class itself, so each kind keeps its own list. A
// component is listed exactly while it is enabled; enabling it runs its refresh.
#include <algorithm>
#include <vector>

#include "engine/core/Core.h"

template <class T>
class InstanceStack : public engine::Behaviour {
public:
    // The most recently enabled component of kind T that is still enabled; none when there is none.
    static T* instance() {
        prune();
        return list().empty() ? nullptr : list().back().get();
    }
    // Every enabled component of kind T, in the order they were enabled.
    static std::vector<T*> instances() {
        prune();
        std::vector<T*> out;
        for (const auto& r : list()) out.push_back(r.get());
        return out;
    }
    static void refreshAll() {
        for (T* t : instances())
            if (t) t->refresh();
    }

    virtual void refresh() {}

protected:
    void onEnable() final {
        T* self = static_cast<T*>(this);
        prune();
        if (std::find(list().begin(), list().end(), engine::Ref<T>(self)) == list().end()) list().emplace_back(self);
        refresh();
    }
    void onDisable() final {
        T* self = static_cast<T*>(this);
        auto& l = list();
        const auto it = std::find_if(l.begin(), l.end(), [self](const engine::Ref<T>& r) { return r.get() == self; });
        if (it != l.end()) l.erase(it);
    }

private:
    static std::vector<engine::Ref<T>>& list() {
        static std::vector<engine::Ref<T>> l;
        return l;
    }
    // Components freed without being disabled (at shutdown) leave empty entries behind.
    static void prune() {
        std::erase_if(list(), [](const engine::Ref<T>& r) { return !r; });
    }
};
