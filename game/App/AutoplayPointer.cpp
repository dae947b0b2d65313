#include "App/AutoplayPointer.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace vessim {

void PointerTapper::update() {
    if (upAt_ > 0 && engine::Time::frameCount() >= upAt_) {
        engine::Input::feedPointerUp(tapAt_);
        upAt_ = 0;
        nextAt_ = engine::Time::frameCount() + kGapFrames;
    }
}

bool PointerTapper::busy() const { return upAt_ > 0 || engine::Time::frameCount() < nextAt_; }

void PointerTapper::tap(const engine::GameObject* go) {
    if (!go) return;
    tapAt_ = screenCentre(go);
    engine::Input::feedPointerDown(tapAt_);
    upAt_ = engine::Time::frameCount() + kLiftFrames;
}

void PointerTapper::pause(int64_t frames) { nextAt_ = engine::Time::frameCount() + frames; }

bool PointerTapper::tapChallengeCard(std::string_view playButton, int32_t& pageTaps) {
    if (engine::GameObject* play = findActive(playButton)) {
        tap(play);
        return true;
    }
    if (++pageTaps > 5) return false;
    tap(findActive("PageButtonChallenge"));
    pause(90);  // the page row slides
    return true;
}

engine::Vector2 PointerTapper::screenCentre(const engine::GameObject* go) {
    auto* rt = engine::RectTransform::cast(go->transform());
    const engine::Vector3 w = rt->transformPoint(rt->rect().center());
    return engine::Canvas::worldToScreenPoint(engine::Canvas::eventCameraOf(go), w);
}

engine::GameObject* PointerTapper::activeChild(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    engine::GameObject* go = t ? t->gameObject() : nullptr;
    return go && go->activeInHierarchy() ? go : nullptr;
}

engine::GameObject* PointerTapper::findActive(std::string_view name) {
    engine::GameObject* go = engine::GameObject::find(std::string(name));
    return go && go->activeInHierarchy() ? go : nullptr;
}

}  // namespace vessim
