#pragma once
// The window's painter: shapes as triangles (SDL_RenderGeometry), upright rectangles with SDL's own
// fill, texts with SDL2_ttf. A text line is rendered once into a texture and kept while it is
// drawn; texts not drawn for a few seconds are let go.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/FontSet.h"
#include "engine/render/Painter.h"
#include "engine/render/TextMetrics.h"

namespace engine::sdl_detail {

SDL_Color toSdl(Color c);

class SdlPainter final : public Painter {
public:
    SdlPainter(SDL_Renderer* r, FontSet& fonts, const TextMetrics& metrics) : r_(r), fonts_(fonts), metrics_(metrics) {}
    ~SdlPainter() override { clearTextCache(); }
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // A new frame of `size` pixels: no clip.
    void begin(Vector2 size);

    void fillRect(const Rect& rect, Color c, float rotation, std::optional<Vector2> pivot) override;
    void fillRoundedRect(const Rect& rect, float radius, Color c, float rotation, std::optional<Vector2> pivot) override;
    void fillCircle(Vector2 o, float radius, Color c) override;
    void fillPolygon(std::span<const Vector2> points, Color c) override;
    void drawLine(Vector2 a, Vector2 b, float width, Color c) override;
    void drawText(std::string_view text, const Rect& box, const TextStyle& st) override;
    void drawImage(const Sprite& sprite, const Rect& rect, const ImageStyle& style) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;
    Vector2 size() const override { return size_; }

private:
    struct CachedText {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t used = 0;
    };

    float sdlY(float y) const { return size_.y - y; }
    SDL_Rect toSdlRect(const Rect& r) const;
    void applyClip();
    void geometry(const Vector2* pts, int n, const int* indices, int count, Color c);
    void fan(const std::vector<Vector2>& pts, Color c);
    void textLine(std::string_view text, float x, float lineTop, float width, const LineMetrics& lm, const TextStyle& st);
    CachedText* cached(std::string_view text, int size, bool bold, TTF_Font* font);
    void evictText();
    void clearTextCache();

    SDL_Renderer* r_;
    FontSet& fonts_;
    const TextMetrics& metrics_;
    Vector2 size_{};
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> verts_;
    std::vector<Vector2> pts_;
    std::vector<int> idx_;
    std::unordered_map<std::string, CachedText> texts_;
    uint64_t frame_ = 0;
};

}  // namespace engine::sdl_detail
