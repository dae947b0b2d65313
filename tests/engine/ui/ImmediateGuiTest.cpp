// The immediate-mode GUI: wrapping, scroll views and where clicks land.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextMetrics.h"
#include "engine/ui/ImmediateGui.h"

// ---- the immediate-mode GUI's wrapping and scroll views ----

namespace {

TEST(ImmediateGuiTest, WrapsAtSpacesAndCutsWordsWiderThanALineAfterASeparatorWhereOneFits) {
    const float w = engine::TextMetrics::fixed().lineWidth("abcdefghij", 20, false);  // ten characters fit
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"short", {"short"}},
        {"aaaa bbbb cccc", {"aaaa bbbb", "cccc"}},
        {"one\ntwo", {"one", "two"}},
        {"abcdefghijklmnopqrstuvwxyz", {"abcdefghij", "klmnopqrst", "uvwxyz"}},
        // A record written as JSON breaks between its fields, not inside a name or a value.
        {"{\"a\":1,\"bb\":22}", {"{\"a\":1,", "\"bb\":22}"}},
        {"aaa,bbbbbbbbbbbb", {"aaa,", "bbbbbbbbbb", "bb"}},
        {"path/to/some/file", {"path/to/", "some/file"}},
        {"", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ImmediateGui::wrapLines(c.text, w, 20), c.lines) << c.text;
}

TEST(ImmediateGuiTest, AScrollViewMovesItsContentAndClipsWhatFallsOutside) {
    engine::ImmediateGui::reset();
    // The click lands where the scrolled-away button would be without the scroll, and on the
    // visible one that the scroll brought there.
    engine::ImmediateGui::click({50, 150});
    engine::ImmediateGui::beginPass();
    const engine::Vector2 kept = engine::ImmediateGui::beginScrollView({0, 100, 200, 300}, {0, 5000}, {0, 100, 200, 1000});
    EXPECT_FLOAT_EQ(kept.y, 700);  // within the content: 1000 - 300
    const bool hidden = engine::ImmediateGui::button({0, 130, 200, 50}, "scrolled away", engine::GuiStyle::button());
    const bool shown = engine::ImmediateGui::button({0, 850, 200, 50}, "visible", engine::GuiStyle::button());
    engine::ImmediateGui::endScrollView();
    engine::ImmediateGui::endPass();
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(shown);
    const auto& r = engine::ImmediateGui::records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_FLOAT_EQ(r[1].screen.y, -570);  // 100 + (130 - 100) - 700
    EXPECT_FLOAT_EQ(r[1].clip.height, 0);
    EXPECT_FLOAT_EQ(r[2].screen.y, 150);
    EXPECT_FLOAT_EQ(r[2].clip.height, 50);

    // A click taken by the next pass lands on the button under it, once.
    engine::ImmediateGui::click({50, 120});
    engine::ImmediateGui::beginPass();
    const bool first = engine::ImmediateGui::button({0, 100, 200, 50}, "a", engine::GuiStyle::button());
    const bool second = engine::ImmediateGui::button({0, 100, 200, 50}, "b", engine::GuiStyle::button());
    engine::ImmediateGui::endPass();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    engine::ImmediateGui::reset();
}

}  // namespace
