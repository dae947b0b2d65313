#pragma once
// The window's fonts: DejaVu Sans and its bold face, found in VESSIM_FONT_DIR, the assets' fonts
// folder or the system's font folders. Without the regular face texts are drawn as bars (said once
// at start-up); without the bold one bold texts use the regular face.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>

namespace engine::sdl_detail {

// Fonts opened at whole pixel sizes; a fractional size is drawn from the nearest one, scaled.
class FontSet {
public:
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool available() const { return regularFile_.has_value(); }
    static int wholeSize(float px);

    // The face at a whole pixel size, opened on first use; none without a font file or when it
    // cannot be opened.
    TTF_Font* font(int size, bool bold);

private:
    std::optional<std::filesystem::path> regularFile_, boldFile_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace engine::sdl_detail
