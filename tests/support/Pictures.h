#pragma once
// Pictures drawn offscreen by tests: where they go (VESSIM_SHOT_DIR keeps them for a look, else the
// test's temporary folder), the main camera they are drawn through, and one drawn picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderBackend.h"

namespace vessim::test {

inline std::filesystem::path shotDir() {
    const char* dir = std::getenv("VESSIM_SHOT_DIR");
    std::filesystem::path out = dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
    std::filesystem::create_directories(out);
    return out;
}

// The camera a scene's pictures are drawn through, on the screen's background colour.
inline engine::Camera* placeMainCamera() {
    engine::GameObject* camera = engine::GameObject::create("Main Camera");
    camera->setTag(engine::Camera::kMainCameraTag);
    camera->transform()->setPosition({0, 0, -10});
    auto* cam = camera->addComponent<engine::Camera>();
    cam->setBackgroundColor(engine::Palette::get("background"));
    return cam;
}

// Plays `frames` frames and writes the last one to shotDir() / name; a picture with nothing in it
// (a file of a few hundred bytes) counts as not drawn.
inline ::testing::AssertionResult drawPicture(const std::string& name, int frames = 2) {
    const std::filesystem::path file = shotDir() / name;
    if (engine::render::runScreenshot(file, frames) != 0)
        return ::testing::AssertionFailure() << "no picture was written to " << file;
    if (std::filesystem::file_size(file) <= 1000u)
        return ::testing::AssertionFailure() << file << " holds next to nothing";
    return ::testing::AssertionSuccess();
}

}  // namespace vessim::test
