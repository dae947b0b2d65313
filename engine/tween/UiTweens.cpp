/*
 * Builds tweens for UI elements by wrapping an element's getter and setter in a `ValuePlugin`,
 * with the element as the tween's target. A null element gives a warning and an empty `Tween`
 * instead.
 */
#include "engine/tween/UiTweens.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::UiTween {

namespace {

bool present(const void* p, const char* what) {
    if (p) return true;
    Log::warning(std::string("tween: ") + what + " of a missing UI element; no tween made");
    return false;
}

// The getter is not called here: the plugin reads it in `capture`, so the tween begins from the
// value the element has at that point, not at creation.
template <class T>
Tween uiTween(const Object* target, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return Tween::fromPlugin(std::make_unique<tween_detail::ValuePlugin<T>>(std::move(get), std::move(set), end),
                             duration, target);
}

}  // namespace

Tween fade(CanvasGroup* group, float alpha, float duration) {
    if (!present(group, "fade")) return {};
    // The lambdas hold the plain pointer. Passing the group as target as well lets `Tween::kill`
    // and `Tween::pause` find this tween by it.
    return uiTween<float>(
        group, [group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, alpha, duration);
}

Tween fade(Graphic* graphic, float alpha, float duration) {
    if (!present(graphic, "fade")) return {};
    return uiTween<float>(
        graphic, [graphic] { return graphic->alpha(); }, [graphic](float a) { graphic->setAlpha(a); }, alpha,
        duration);
}

Tween color(Graphic* graphic, Color to, float duration) {
    if (!present(graphic, "color")) return {};
    return uiTween<Color>(
        graphic, [graphic] { return graphic->color(); }, [graphic](Color c) { graphic->setColor(c); }, to, duration);
}

}  // namespace engine::UiTween
