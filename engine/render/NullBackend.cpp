/*
 * Records each frame into `painter_` and hands it to `last_` at the end, so the last finished
 * frame stays readable while the next is recorded.
 */
#include "engine/render/NullBackend.h"

#include <cstdio>

#include "engine/platform/Screen.h"

namespace engine {
Vector2 NullBackend::outputSize() const {
    if (!following_) return initial_;
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void NullBackend::beginFrame(Color background) {
    // Taken once per frame: a resize during a frame reaches the painter at the next one.
    painter_.size_ = outputSize();
    painter_.commands.clear();
    background_ = background;
}

void NullBackend::endFrame() {
    std::swap(last_.commands, painter_.commands);
    painter_.commands.clear();
    lastBackground_ = background_;
    ++frames_;
}

bool NullBackend::saveScreenshot(const std::filesystem::path& file) {
    std::fprintf(stderr, "vessim: no picture to save as %s: the null renderer draws nothing\n", file.string().c_str());
    return false;
}

}  // namespace engine
