#pragma once
#include <string>

#include "engine/core/Signal.h"

namespace engine {

// The handle of a background load: done on a later frame. A load asked for before it finished
// (loadScene, loadSceneNow or another loadSceneAsync) replaces it: it is then done, and superseded, when the
// replacing load has been carried out, so that nothing waiting on it hangs.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    // Its scene was never loaded: a later load took its place.
    bool superseded() const { return superseded_; }
    float progress() const { return done_ ? 1.f : 0.9f; }
    const std::string& sceneName() const { return scene_; }
    Signal<> completed;

private:
    friend class SceneManager;
    void finish(bool superseded);
    std::string scene_;
    bool done_ = false;
    bool superseded_ = false;
    long long readyFrame_ = 0;
};

}  // namespace engine
