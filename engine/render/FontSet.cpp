/*
 * Looks for the two face files once, at construction, then opens faces on demand and caches them
 * by size and weight. A font installed later goes unnoticed by an existing set. Opened faces are
 * closed with the set, so it must be destroyed before TTF_Quit.
 */
#include "engine/render/FontSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Resources.h"

namespace engine::sdl_detail {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxFontPixels = 400;

// Order is priority, since findFont takes the first match: the environment's folder, then the
// assets', then the system's.
std::vector<fs::path> fontFolders() {
    std::vector<fs::path> dirs;
    if (const char* env = std::getenv("VESSIM_FONT_DIR"); env && *env) dirs.emplace_back(env);
    if (!Resources::assetRoot().empty()) dirs.push_back(Resources::assetRoot() / "fonts");
    for (const char* d : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
                          "/usr/share/fonts/truetype", "/usr/local/share/fonts"})
        dirs.emplace_back(d);
    return dirs;
}

std::optional<fs::path> findFont(const char* file) {
    for (const auto& dir : fontFolders()) {
        // With an error code, a missing or unreadable folder counts as no match instead of
        // throwing.
        std::error_code ec;
        if (fs::is_regular_file(dir / file, ec)) return dir / file;
    }
    return std::nullopt;
}

}  // namespace

FontSet::FontSet() {
    regularFile_ = findFont("DejaVuSans.ttf");
    boldFile_ = findFont("DejaVuSans-Bold.ttf");
    if (!regularFile_) {
        std::string where;
        for (const auto& d : fontFolders()) where += "\n  " + d.string();
        std::fprintf(stderr,
                     "vessim: the font DejaVuSans.ttf was not found (install the Debian package "
                     "fonts-dejavu-core, or set VESSIM_FONT_DIR); looked in:%s\n"
                     "vessim: texts are drawn as bars until then\n",
                     where.c_str());
    } else if (!boldFile_) {
        std::fprintf(stderr, "vessim: DejaVuSans-Bold.ttf not found: bold texts use the regular face\n");
    }
}

FontSet::~FontSet() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

// Rounds halves up and keeps to the range 1 to 400: 12.5 gives 13, 0.3 gives 1.
int FontSet::wholeSize(float px) { return std::clamp(static_cast<int>(std::lround(px)), 1, kMaxFontPixels); }

TTF_Font* FontSet::font(int size, bool bold) {
    if (!regularFile_) return nullptr;
    // Size and weight share one key without clashes: 12 regular is 24, 12 bold is 25.
    const int key = size * 2 + (bold ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const fs::path& file = bold && boldFile_ ? *boldFile_ : *regularFile_;
    TTF_Font* f = TTF_OpenFont(file.string().c_str(), size);
    if (!f) std::fprintf(stderr, "vessim: cannot open %s: %s\n", file.string().c_str(), TTF_GetError());
    // A failed open is stored as null too, so it is reported once per key and not retried.
    fonts_[key] = f;
    return f;
}

}  // namespace engine::sdl_detail
