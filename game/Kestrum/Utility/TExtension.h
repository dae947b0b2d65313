#pragma once
// Small operations on scene objects: switching them on and off, colour alpha, small random offsets,
// a delayed call that belongs to a component (and dies with it), and lookups by interface.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Core.h"

enum class Dimension : int32_t { TwoD = 0, ThreeD = 1 };

class TExtension {
public:
    static void setActiveAll(const std::vector<engine::GameObject*>& listGo, bool isActive);
    static void setActiveAll(const std::vector<engine::Ref<engine::GameObject>>& listGo, bool isActive);
    static void setActiveTrue(engine::GameObject* go);
    static void setActiveFalse(engine::GameObject* go);

    // The colour of a sprite renderer or UI graphic with its alpha replaced.
    template <class G>
    static void setAlpha(G* graphic, float alpha) {
        if (!graphic) return;
        if constexpr (requires { graphic->setColor(graphic->color()); })
            graphic->setColor(withAlpha(graphic->color(), alpha));
        else
            graphic->color = withAlpha(graphic->color, alpha);
    }
    static engine::Color withAlpha(engine::Color color, float alpha) { return color.withAlpha(alpha); }

    // Uniform in [-range, range].
    static float getRandomSignedNumber(float range);
    // x and y uniform in [-radius, radius]; z a third such draw for ThreeD, else 0.
    static engine::Vector3 getRandomOffsetPosition(float radius, Dimension dimension);

    // Calls action after `delay` seconds of scaled game time in a routine of `behaviour`: it is
    // dropped when that component's object is deactivated or destroyed first, or when stopped
    // through the returned handle.
    static engine::RoutineHandle invokeDelayed(engine::Behaviour* behaviour, float delay, std::function<void()> action);

    // Behaviour components of gObj that implement the interface T (an abstract class), in order.
    template <class T>
    static std::vector<T*> GetInterfaces(const engine::GameObject* gObj) {
        checkInterface<T>();
        std::vector<T*> out;
        collect<T>(gObj, out, false);
        return out;
    }
    template <class T>
    static T* GetInterface(const engine::GameObject* gObj) {
        checkInterface<T>();
        const auto all = GetInterfaces<T>(gObj);
        return all.empty() ? nullptr : all.front();
    }
    // The same over gObj and its active descendants.
    template <class T>
    static std::vector<T*> GetInterfacesInChildren(const engine::GameObject* gObj) {
        checkInterface<T>();
        std::vector<T*> out;
        collect<T>(gObj, out, true);
        return out;
    }
    template <class T>
    static T* GetInterfaceInChildren(const engine::GameObject* gObj) {
        checkInterface<T>();
        const auto all = GetInterfacesInChildren<T>(gObj);
        return all.empty() ? nullptr : all.front();
    }

    // The T already on go, else a new one (a component being destroyed counts as none).
    template <class T>
    static T* addUniqueComponent(engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* existing = go->getComponent<T>()) return existing;
        return go->addComponent<T>();
    }

private:
    template <class T>
    static constexpr void checkInterface() {
        static_assert(std::is_polymorphic_v<T> && std::is_abstract_v<T>,
                      "an interface lookup needs an interface type (an abstract class)");
    }
    template <class T>
    static void collect(const engine::GameObject* go, std::vector<T*>& out, bool children) {
        if (!go) return;
        for (const auto& c : go->components()) {
            if (c->isDestroying() || !dynamic_cast<engine::Behaviour*>(c.get())) continue;
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        if (!children) return;
        for (engine::Transform* child : go->transform()->children())
            if (child->gameObject()->activeInHierarchy()) collect<T>(child->gameObject(), out, true);
    }
};
