#pragma once
// A text label. It lays its text out inside the element's rectangle (wrapping at spaces unless
// wrapping is off), aligned by `alignment`, in DejaVu Sans (fixed-advance metrics headless).
//
// Rich text (on unless switched off) understands:
//   <color=#RRGGBB> or <color=#RRGGBBAA> or <color=red> ... </color>
//   <size=40> (pixels) or <size=150%> ... </size>
//   <b> ... </b>
//   <link="id"> or <link=id> ... </link>     a tappable span; findLinkAt tells which one was hit
// An unknown or malformed tag is shown as it is written. Tags may nest; an unclosed tag lasts to
// the end of the text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElementSource.h"

namespace engine {

class Camera;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// One laid-out piece of text with a single style, in the element's own space.
struct TextPiece {
    std::string text;
    Rect box;          // the piece's line box: x and width of the piece, the line's y and height
    float size = 0;
    bool bold = false;
    Color color = Color::white();
    bool hasColor = false;  // false: the graphic's colour
    int link = -1;          // index into links(), -1 outside links
    int firstChar = 0;      // index of its first visible character in the whole text
    int charCount = 0;
};

struct TextLink {
    std::string id;
    std::string text;  // the visible text of the span
};

struct TextLayout {
    std::vector<TextPiece> pieces;
    std::vector<TextLink> links;
    Vector2 size;        // of the text block
    int characterCount = 0;
};

class Text : public Graphic, public LayoutElementSource {
public:
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string t);
    float fontSize() const { return fontSize_; }
    // A size that is not a positive number is taken as 1.
    void setFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool bold() const { return bold_; }
    void setBold(bool on) { bold_ = on; }
    bool richText() const { return richText_; }
    void setRichText(bool on) { richText_ = on; }
    bool wrapping() const { return wrapping_; }
    void setWrapping(bool on) { wrapping_ = on; }
    // Best fit: a text that would overflow its rectangle at its font size is laid out smaller, in
    // steps, down to `minSize` (where it may still overflow). Sizes set by rich-text tags keep.
    bool bestFit() const { return bestFit_; }
    float bestFitMinSize() const { return bestFitMin_; }
    void setBestFit(bool on, float minSize = 24);

    // Characters shown (a typewriter reveals them); -1 shows all.
    int maxVisibleCharacters() const { return maxVisible_; }
    void setMaxVisibleCharacters(int n) { maxVisible_ = n < 0 ? -1 : n; }
    // Visible characters of the text (tags not counted).
    int characterCount() const;

    // The layout of the text at the element's current width (cached until something changes).
    const TextLayout& layout() const;
    const std::vector<TextLink>& links() const { return layout().links; }
    // The index of the link under a screen point (seen through `camera`; none for a canvas
    // without camera), or -1.
    int findLinkAt(Vector2 screenPoint, const Camera* camera) const;
    // The same for a point in the element's own space.
    int findLinkAtLocal(Vector2 localPoint) const;

    // Layout: the preferred width is the unwrapped text's, the preferred height the text's at the
    // current width.
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float minHeight() const override { return 0; }
    float preferredHeight() const override;

    void draw(Painter& painter, const UiDrawContext& ctx) const override;
    const char* typeName() const override { return "Text"; }

protected:
    void onAttached() override;

private:
    TextLayout build(float width, bool wrap, float size) const;

    std::string text_;
    float fontSize_ = 36;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool bold_ = false;
    bool richText_ = true;
    bool wrapping_ = true;
    bool bestFit_ = false;
    float bestFitMin_ = 24;
    int maxVisible_ = -1;

    struct Cache {
        bool valid = false;
        std::string text;
        float size = 0, width = 0;
        bool bold = false, rich = true, wrap = true, fit = false;
        float fitMin = 0;
        Rect rect;
        TextAnchor alignment = TextAnchor::UpperLeft;
        const void* metrics = nullptr;
        TextLayout layout;
    };
    mutable Cache cache_;
    mutable Cache unwrapped_;
};

}  // namespace engine
