#pragma once
// Engine-internal bookkeeping of objects, behaviours and routines. Game code does not include this.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class World {
public:
    static GameObject* createObject(std::string name, GameObject* parent);
    static void attach(GameObject* go, std::unique_ptr<Component> c);
    static void setActive(GameObject* go, bool active);
    static void setEnabled(Behaviour* b, bool on);
    static void requestDestroy(GameObject* go);
    static void requestDestroy(Component* c);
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

    static void runStarts();
    static void runUpdates();
    static void runFixedUpdates();
    static void runLateUpdates();
    static void compact();

    // Every live object, in no particular order.
    static const std::vector<std::unique_ptr<GameObject>>& objects();
    static std::vector<GameObject*> rootObjects(int scene);
    static void forEachBehaviour(const std::function<void(Behaviour*)>& fn);
    static void markPersistent(GameObject* root);
    static int activeScene();
    static void setActiveScene(int scene);

private:
    static void activateComponent(Component* c);
    static void refreshActive(GameObject* go);
    static void applyActivation(GameObject* go, bool nowActive);
    static void disableSubtree(GameObject* go);
    static void destroySubtreeCallbacks(GameObject* go);
    static void freeSubtree(GameObject* go);
    static void markDestroying(GameObject* go);
};

}  // namespace engine
