#pragma once
// Engine-internal bookkeeping of objects, behaviours and routines. Game code does not include this.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class World {
public:
    static void open();   // a fresh, empty world for a boot
    static void close();  // after freeAllSilently, at shutdown

    static GameObject* createObject(std::string name, GameObject* parent);
    static void attach(GameObject* go, std::unique_ptr<Component> c);
    static void setActive(GameObject* go, bool active);
    static void setEnabled(Behaviour* b, bool on);
    static void requestDestroy(GameObject* go);
    static void requestDestroy(Component* c);
    // Immediate destroys. Asked again from inside the object's own teardown (its onDisable or
    // onDestroy, or a child's), they do nothing: the teardown in progress finishes the job. Asked
    // for an object above a teardown in progress, they wait until that teardown has returned.
    static void destroyNow(GameObject* go);
    static void destroyComponentNow(Component* c);
    static void destroyAll();      // scene teardown with callbacks
    static void freeAllSilently(); // shutdown: no callbacks
    static void processDeferredDestroys();
    static void destroyDelayed(GameObject* go, float seconds);
    static void processTimedDestroys();
    static void flushBuild();
    static int buildDepth();
    static void setBuildDepth(int d);

    // The per-frame callbacks, called on every started, enabled behaviour in creation order.
    enum class Callback { FixedUpdate, Update, LateUpdate };
    static void runStarts();
    static void run(Callback callback);
    static void compact();

    // Every live object, in no particular order.
    static const std::vector<std::unique_ptr<GameObject>>& objects();
    static std::vector<GameObject*> rootObjects(int scene);
    static void forEachBehaviour(const std::function<void(Behaviour*)>& fn);
    static void markPersistent(GameObject* root);
    // How many behaviours in the world, enabled or not, have a class that overrides one of the
    // callbacks in `handles` (one Behaviour::Handles bit).
    static size_t behavioursHandling(uint16_t handles);
    static int activeScene();
    static void setActiveScene(int scene);

    // Runs a callback of `c`, catching and logging an exception with the component's type and object.
    template <class F>
    static void callGuarded(const Component* c, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            logCallbackException(c, what, e.what());
        } catch (...) {
            logCallbackException(c, what, "unknown exception");
        }
    }

private:
    static void addToRegistries(Behaviour* b);
    static void dropFromRegistries(Behaviour* b);
    static void logCallbackException(const Component* c, const char* what, const char* msg);
    static void activateComponent(Component* c);
    static void refreshActive(GameObject* go);
    static void applyActivation(GameObject* go, bool nowActive);
    static void disableSubtree(GameObject* go);
    static void destroySubtreeCallbacks(GameObject* go);
    static void freeSubtree(GameObject* go);
    static void markDestroying(GameObject* go);
    static void markTearingDown(GameObject* go);
    static void finishTeardown();
};

}  // namespace engine
