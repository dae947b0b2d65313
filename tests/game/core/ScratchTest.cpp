/*
 * Builds a canvas with a stretched image, runs it, then destroys the root and runs on; with no
 * expectations, it passes by getting through the teardown.
 */
#include <gtest/gtest.h>
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Headless.h"

class ScratchTest : public vessim::test::HeadlessTest {};
TEST_F(ScratchTest, DestroyCanvasWithImage) {
    auto* root = engine::createUiObject("Root");
    root->addComponent<engine::Canvas>();
    root->addComponent<engine::CanvasGroup>();
    auto* bg = engine::createUiObject("Bg", root);
    auto* rt = engine::RectTransform::of(bg);
    rt->setAnchors({0, 0}, {1, 1});
    bg->addComponent<engine::Image>();
    frames(2);
    engine::destroy(root);
    // Frames after the destroy let the deferred removal happen.
    frames(2);
}
