/*
 * Reads the sprite tables into shared, constant sprite data and answers lookups by path. The first
 * lookup reads sprites.json and the JSON files in the sprites folder, then resolves palettes,
 * parts and sprites in that order, since sprites refer to the other two. A bad field throws
 * BadField, which is caught per sprite, so a bad entry does not stop the rest. Lookups try exact
 * entries, then family members made earlier, then the nearest family; Sprite::named falls back to
 * a placeholder. One Library holds everything and is replaced whole when tables are read again.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Palette.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Everything read from the tables, plus the sprites made from them on demand. The std::less<>
// comparators let the maps be searched with a string_view without building a string first.
struct Library {
    // Set even when reading failed, so a missing or broken table is not read again on each lookup.
    bool loaded = false;
    std::string root;  // the asset root it was read from
    std::map<std::string, Color, std::less<>> palette;
    // Kept as raw JSON because "$" colours and positions depend on the layer that uses the part. A
    // mistake inside a part is therefore reported by each sprite that uses it.
    std::map<std::string, Json, std::less<>> parts;  // shared layer lists, resolved where they are used
    std::map<std::string, std::shared_ptr<const SpriteData>, std::less<>> sprites;
    std::map<std::string, SpriteData, std::less<>> families;  // key without the "/*"
    // Keeping these means a second lookup of the same path returns the same pointer, so the two
    // Sprite handles compare equal.
    std::map<std::string, std::shared_ptr<const SpriteData>, std::less<>> derived;  // family members and placeholders
};

Library& lib() {
    static Library l;
    return l;
}

// Accepts "#RRGGBB" and "#RRGGBBAA" in either letter case, and none for anything else. "#FF8000"
// gives 255, 128, 0 with alpha left at 255.
std::optional<Color> parseHex(std::string_view t) {
    if (t.size() != 7 && t.size() != 9) return std::nullopt;
    if (t[0] != '#') return std::nullopt;
    int v[4] = {0, 0, 0, 255};
    // `i` stands just before each pair of digits: 0, 2, 4 and, for the long form, 6, so i / 2 is
    // the channel.
    for (size_t i = 0; i + 1 < t.size(); i += 2) {
        int byte = 0;
        for (size_t k = 1; k <= 2; ++k) {
            const char c = t[i + k];
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return std::nullopt;
            byte = byte * 16 + d;
        }
        v[i / 2] = byte;
    }
    return Color::rgb(v[0], v[1], v[2], v[3]);
}

// Hex is tried first, so a palette name that looks like a hex colour could never be reached.
std::optional<Color> parseColor(const Library& l, std::string_view t) {
    if (auto c = parseHex(t)) return c;
    if (auto it = l.palette.find(t); it != l.palette.end()) return it->second;
    return std::nullopt;
}

std::optional<SpriteShape> parseShape(std::string_view s) {
    if (s == "rectangle") return SpriteShape::Rectangle;
    if (s == "roundedRectangle") return SpriteShape::RoundedRectangle;
    if (s == "circle") return SpriteShape::Circle;
    if (s == "polygon") return SpriteShape::Polygon;
    if (s == "icon") return SpriteShape::Icon;
    return std::nullopt;
}

// Carries a message about one bad field. Each level adds its own place on the way out, giving
// texts such as "layers[2]: part 'x': layers[0]: scale must be positive".
struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

float number(const Json& j, const char* field) {
    if (!j.is_number()) throw BadField(std::string(field) + " must be a number");
    const double v = j.get<double>();
    // The limit keeps later arithmetic and the conversion to float finite.
    if (!std::isfinite(v) || std::fabs(v) > 1e6) throw BadField(std::string(field) + " is out of range");
    return static_cast<float>(v);
}

Vector2 pair(const Json& j, const char* field) {
    if (!j.is_array() || j.size() != 2) throw BadField(std::string(field) + " must be [x, y]");
    return {number(j[0], field), number(j[1], field)};
}

// For a sprite's own colours: hex or palette names only. The "$" forms need a base colour and are
// handled by layerColor.
Color colorField(const Library& l, const Json& j, const char* field) {
    if (!j.is_string()) throw BadField(std::string(field) + " must be a colour text");
    auto c = parseColor(l, j.get<std::string>());
    if (!c) throw BadField(std::string(field) + ": unknown colour '" + j.get<std::string>() + "'");
    return *c;
}

std::string text(const Json& j, const char* field) {
    if (!j.is_string()) throw BadField(std::string(field) + " must be a text");
    return j.get<std::string>();
}

// ---- layers ------------------------------------------------------------------------------------

// Bounds on what one entry may ask for, so a bad table costs time and memory in proportion to its size.
constexpr size_t kMaxLayers = 256;       // after shared parts are expanded
constexpr size_t kMaxPoints = 512;       // per polygon or path, after curves are flattened
// Also what stops a part that uses itself, directly or through another part.
constexpr int kMaxPartDepth = 4;         // a part may use parts, this deep
constexpr int kCurveSteps = 8;           // line pieces per quadratic curve
// The style's outline: about 2 pixels on a 48-pixel icon.
constexpr float kOutlineShare = 2.f / 48.f;

// Moves the colour channels from `a` towards `b` by the share `t`; the alpha stays that of `a`.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// The frame a list of layers is placed in: its unit square maps onto `origin` + `extent` (sprite
// pixels). `base` is the colour "$" stands for; `side` is the sprite's smaller side, which sets the
// outline width; `where` names the list in messages.
struct LayerFrame {
    Vector2 origin, extent;
    Color base;
    // Passed into parts unchanged, so an outline is equally wide however small the part's box is.
    float side = 100;
    // How many parts have been opened to get here; 0 for the sprite's own list.
    int depth = 0;
    Color outline;  // what "outline": true draws in: the sprite's outline colour, else the palette's
};

// "$" is the base colour, "$dark" and "$light" a shade of it; anything else a palette name or hex.
Color layerColor(const Library& l, const Json& j, const char* field, Color base) {
    if (!j.is_string()) throw BadField(std::string(field) + " must be a colour text");
    const std::string t = j.get<std::string>();
    if (t == "$") return base;
    if (t == "$dark") return {base.r * 0.62f, base.g * 0.62f, base.b * 0.62f, base.a};
    // With a base channel of 0.5, "$light" gives 0.5 + 0.5 * 0.45 = 0.725 and "$dark" gives 0.31.
    if (t == "$light") return mix(base, Color::white(), 0.45f);
    if (auto c = parseColor(l, t)) return *c;
    throw BadField(std::string(field) + ": unknown colour '" + t + "'");
}

// Reads corners in the 0..1 frame. With `curves` set, an entry of four numbers is a curve and is
// flattened into straight pieces; without it, every entry must be [x, y].
std::vector<Vector2> unitPoints(const Json& j, const std::string& field, bool curves) {
    if (!j.is_array()) throw BadField(field + " must be a list of points");
    std::vector<Vector2> out;
    Vector2 last{0, 0};
    for (const Json& p : j) {
        if (curves && p.is_array() && p.size() == 4) {
            // A quadratic curve from the last point through the control point to the end point.
            if (out.empty()) throw BadField(field + ": a curve needs a point before it");
            const Vector2 c{number(p[0], field.c_str()), number(p[1], field.c_str())};
            const Vector2 e{number(p[2], field.c_str()), number(p[3], field.c_str())};
            // Starts at 1 because the curve's start is already in the list. From (0, 0) with
            // control (0.5, 1) to (1, 0), the fourth of the eight points is (0.5, 0.5).
            for (int i = 1; i <= kCurveSteps; ++i) {
                const float t = static_cast<float>(i) / kCurveSteps, u = 1 - t;
                out.push_back(last * (u * u) + c * (2 * u * t) + e * (t * t));
            }
            last = e;
        } else {
            last = pair(p, field.c_str());
            out.push_back(last);
        }
        if (out.size() > kMaxPoints) throw BadField(field + ": more than " + std::to_string(kMaxPoints) + " points");
    }
    // A repeated first corner would make an edge of no length. It is dropped before the count
    // below, so a triangle written with four points passes and a line there and back does not.
    if (out.size() > 1 && out.back() == out.front()) out.pop_back();  // closed anyway
    if (out.size() < 3) throw BadField(field + ": a shape needs 3 or more points");
    return out;
}

// A layer's own offset, rotation and scale, about the centre of its box.
struct LayerMove {
    Vector2 offset{0, 0};   // in sprite pixels
    float rotation = 0;
    Vector2 scale{1, 1};
    bool any() const { return offset != Vector2{0, 0} || rotation != 0 || scale != Vector2{1, 1}; }
};

// Reads the optional offset, rotation and scale; missing ones leave the layer as it is. The offset
// is a share of the frame: 0.1 on a frame 200 wide moves by 20 pixels.
LayerMove layerMove(const Json& j, const LayerFrame& f) {
    LayerMove m;
    if (auto it = j.find("offset"); it != j.end()) {
        const Vector2 o = pair(*it, "offset");
        m.offset = {o.x * f.extent.x, o.y * f.extent.y};
    }
    if (auto it = j.find("rotation"); it != j.end()) m.rotation = number(*it, "rotation");
    if (auto it = j.find("scale"); it != j.end()) {
        // One number scales both axes alike.
        m.scale = it->is_array() ? pair(*it, "scale") : Vector2{number(*it, "scale"), number(*it, "scale")};
        // Zero would flatten the shape and a negative value would give boxes and ellipses negative
        // half sizes.
        if (m.scale.x <= 0 || m.scale.y <= 0) throw BadField("scale must be positive");
    }
    return m;
}

// Scales about `about`, then rotates, then offsets. With `about` (50, 50), scale 2, rotation 90
// and offset (0, 5), the point (60, 50) goes to (70, 50), then (50, 70), then (50, 75). The
// outline width is left alone, so a scaled layer keeps its line weight.
void moveLayer(SpriteLayer& layer, const LayerMove& m, Vector2 about) {
    const float a = m.rotation * Mathf::Deg2Rad, ca = std::cos(a), sa = std::sin(a);
    auto move = [&](Vector2 p) {
        const Vector2 d{(p.x - about.x) * m.scale.x, (p.y - about.y) * m.scale.y};
        return Vector2{about.x + d.x * ca - d.y * sa + m.offset.x, about.y + d.x * sa + d.y * ca + m.offset.y};
    };
    // A polygon has no rotation of its own to add to, so its corners are moved instead.
    if (layer.kind == SpriteLayer::Kind::Polygon) {
        for (Vector2& p : layer.points) p = move(p);
        return;
    }
    layer.centre = move(layer.centre);
    layer.half = {layer.half.x * m.scale.x, layer.half.y * m.scale.y};
    // The smaller factor keeps the corner radius within half of the scaled box when it was within
    // it before.
    layer.corner *= std::min(m.scale.x, m.scale.y);
    layer.rotation += m.rotation;
}

// Maps the layer's "rect" from the unit square to sprite pixels, or gives the whole frame when
// there is none. In a 200 by 100 frame at the origin, [0.25, 0.5, 0.5, 0.5] becomes x 50, y 50,
// width 100, height 50. Positions outside 0..1 are accepted.
Rect unitRect(const Json& j, const LayerFrame& f) {
    Rect u{0, 0, 1, 1};
    if (auto it = j.find("rect"); it != j.end()) {
        if (!it->is_array() || it->size() != 4) throw BadField("rect must be [x, y, width, height]");
        u = {number((*it)[0], "rect"), number((*it)[1], "rect"), number((*it)[2], "rect"), number((*it)[3], "rect")};
        if (u.width <= 0 || u.height <= 0) throw BadField("rect must have a positive size");
    }
    return {f.origin.x + u.x * f.extent.x, f.origin.y + u.y * f.extent.y, u.width * f.extent.x, u.height * f.extent.y};
}

// Declared ahead because a layer that names a part reads that part's list, which leads back to
// parseLayer.
void parseLayers(const Library& l, const Json& list, const LayerFrame& f, std::vector<SpriteLayer>& out);

// Appends what one entry stands for: a single shape, or all the layers of a part. Optional keys
// are tested with contains() first, because operator[] on a constant JSON object requires the key
// to exist.
void parseLayer(const Library& l, const Json& j, const LayerFrame& f, std::vector<SpriteLayer>& out) {
    if (!j.is_object()) throw BadField("must be an object");
    const Color colour = j.contains("color") ? layerColor(l, j["color"], "color", f.base) : f.base;
    const LayerMove move = layerMove(j, f);
    const float frameSide = std::min(f.extent.x, f.extent.y);

    if (auto it = j.find("part"); it != j.end()) {
        const std::string name = text(*it, "part");
        auto part = l.parts.find(name);
        if (part == l.parts.end()) throw BadField("part: unknown part '" + name + "'");
        // The sprite's own list has depth 0, so a chain of four parts passes and a fifth one
        // fails.
        if (f.depth >= kMaxPartDepth) throw BadField("part: parts nest deeper than " + std::to_string(kMaxPartDepth));
        const Rect box = unitRect(j, f);
        // The part's unit square becomes this layer's box, and this layer's colour becomes "$"
        // inside the part.
        LayerFrame inner{{box.x, box.y}, {box.width, box.height}, colour, f.side, f.depth + 1, f.outline};
        // `out` already holds the layers before this one. Remembering where the part begins lets
        // its move touch only the part's own layers.
        const size_t first = out.size();
        try {
            parseLayers(l, part->second, inner, out);
        } catch (const BadField& e) {
            throw BadField("part '" + name + "': " + e.what());
        }
        // The part moves as one piece, about the centre of its box and not about each layer's own
        // centre.
        if (move.any())
            for (size_t i = first; i < out.size(); ++i) moveLayer(out[i], move, box.center());
        return;
    }

    SpriteLayer layer;
    layer.color = colour;
    const std::string shape = j.contains("shape") ? text(j["shape"], "shape") : "rectangle";
    if (shape == "rectangle" || shape == "roundedRectangle" || shape == "ellipse") {
        const Rect box = unitRect(j, f);
        layer.kind = shape == "ellipse" ? SpriteLayer::Kind::Ellipse : SpriteLayer::Kind::Box;
        layer.centre = box.center();
        layer.half = {box.width / 2, box.height / 2};
        if (shape == "roundedRectangle") {
            // A share of the frame's smaller side, not of the box's. In a 100 by 100 frame the
            // default gives 20, which is cut to 10 for a box only 20 wide.
            const float share = j.contains("radius") ? number(j["radius"], "radius") : 0.2f;
            layer.corner = std::clamp(share * frameSide, 0.f, std::min(layer.half.x, layer.half.y));
        }
    } else if (shape == "circle") {
        layer.kind = SpriteLayer::Kind::Ellipse;
        const Vector2 c = j.contains("center") ? pair(j["center"], "center") : Vector2{0.5f, 0.5f};
        const float r = j.contains("radius") ? number(j["radius"], "radius") : 0.5f;
        if (r <= 0) throw BadField("radius must be positive");
        layer.centre = {f.origin.x + c.x * f.extent.x, f.origin.y + c.y * f.extent.y};
        // The radius uses the smaller side on both axes, so the circle stays round in a frame that
        // is not square: 0.5 in a 200 by 100 frame gives 50 pixels.
        layer.half = {r * frameSide, r * frameSide};
    } else if (shape == "polygon" || shape == "path") {
        layer.kind = SpriteLayer::Kind::Polygon;
        const char* field = shape == "polygon" ? "points" : "path";
        if (!j.contains(field)) throw BadField(std::string(field) + " is missing");
        for (Vector2 u : unitPoints(j[field], field, shape == "path"))
            layer.points.push_back({f.origin.x + u.x * f.extent.x, f.origin.y + u.y * f.extent.y});
    } else {
        throw BadField("shape: unknown shape '" + shape + "'");
    }

    if (auto it = j.find("outline"); it != j.end()) {
        if (it->is_boolean()) {
            // `false` leaves the outline clear, so none is drawn.
            if (it->get<bool>()) layer.outline = f.outline;
        } else {
            // "$" here is the frame's base colour, not the colour this layer set for itself.
            layer.outline = layerColor(l, *it, "outline", f.base);
        }
        const float share = j.contains("outlineWidth") ? number(j["outlineWidth"], "outlineWidth") : kOutlineShare;
        if (share < 0) throw BadField("outlineWidth must not be negative");
        // The default share gives 2 pixels for a sprite whose smaller side is 48, and about 4.2
        // for one of 100.
        layer.outlineWidth = share * f.side;
    }

    Vector2 about = layer.centre;
    if (layer.kind == SpriteLayer::Kind::Polygon) {
        // A polygon has no centre of its own, so it turns about the middle of its bounding box.
        // points[0] exists because unitPoints refuses fewer than three corners.
        Vector2 lo = layer.points[0], hi = lo;
        for (Vector2 p : layer.points) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        about = (lo + hi) * 0.5f;
    }
    if (move.any()) moveLayer(layer, move, about);
    out.push_back(std::move(layer));
    // `out` is shared by all nested parts, so this counts the expanded layers of the whole sprite.
    if (out.size() > kMaxLayers) throw BadField("more than " + std::to_string(kMaxLayers) + " layers");
}

// Keeps the list's order, which is the painting order, and adds the position in the list to any
// error passing through.
void parseLayers(const Library& l, const Json& list, const LayerFrame& f, std::vector<SpriteLayer>& out) {
    if (!list.is_array()) throw BadField("layers must be a list");
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            parseLayer(l, list[i], f, out);
        } catch (const BadField& e) {
            throw BadField("layers[" + std::to_string(i) + "]: " + e.what());
        }
    }
}

// Builds one sprite from its entry. The first bad field throws and the whole entry is given up.
// The size, colour and outline have to be read before the layers, which are placed and coloured
// from them.
SpriteData parseSprite(const Library& l, const std::string& key, const Json& j) {
    if (!j.is_object()) throw BadField("the entry must be an object");
    SpriteData d;
    d.name = key;
    if (auto it = j.find("shape"); it != j.end()) {
        auto s = parseShape(text(*it, "shape"));
        if (!s) throw BadField("shape: unknown shape '" + it->get<std::string>() + "'");
        d.shape = *s;
    }
    if (auto it = j.find("color"); it != j.end()) d.color = colorField(l, *it, "color");
    if (auto it = j.find("size"); it != j.end()) {
        d.size = pair(*it, "size");
        if (d.size.x <= 0 || d.size.y <= 0) throw BadField("size must be positive");
    }
    // A negative radius counts as 0. A rounded rectangle without one gets a fifth of its smaller
    // side, so 100 by 60 gives 12.
    if (auto it = j.find("radius"); it != j.end()) d.radius = std::max(0.f, number(*it, "radius"));
    else if (d.shape == SpriteShape::RoundedRectangle) d.radius = std::min(d.size.x, d.size.y) * 0.2f;
    if (auto it = j.find("points"); it != j.end()) {
        if (!it->is_array()) throw BadField("points must be a list of [x, y]");
        for (const auto& p : *it) d.points.push_back(pair(p, "points"));
    }
    if (d.shape == SpriteShape::Polygon && d.points.size() < 3) throw BadField("points: a polygon needs 3 or more");
    if (auto it = j.find("glyph"); it != j.end()) d.glyph = text(*it, "glyph");
    if (auto it = j.find("label"); it != j.end()) d.label = text(*it, "label");
    if (auto it = j.find("labelColor"); it != j.end()) d.labelColor = colorField(l, *it, "labelColor");
    if (auto it = j.find("outline"); it != j.end()) d.outline = colorField(l, *it, "outline");
    if (auto it = j.find("pivot"); it != j.end()) d.pivot = pair(*it, "pivot");
    if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
        d.pixelsPerUnit = number(*it, "pixelsPerUnit");
        if (d.pixelsPerUnit <= 0) throw BadField("pixelsPerUnit must be positive");
    }
    if (auto it = j.find("layers"); it != j.end()) {
        // A sprite's own outline colour (a boss's red, the steered reaper's yellow) replaces the
        // style's dark one on every outlined layer.
        const Color outline = d.outline.a > 0 ? d.outline : parseColor(l, "outline").value_or(Color::rgb(28, 26, 36));
        const LayerFrame frame{{0, 0}, d.size, d.color, std::min(d.size.x, d.size.y), 0, outline};
        parseLayers(l, *it, frame, d.layers);
        // An empty list would otherwise look like a sprite without layers and be drawn from
        // `shape`.
        if (d.layers.empty()) throw BadField("layers must not be empty");
    }
    return d;
}

// One table as read: its source name for messages and its parsed text.
struct Table {
    std::string source;
    Json root;
};

// Palettes first, then shared parts, then sprites, each over every table in order: a sprite may
// use a colour or a part of any table, and a later table's entry of the same name replaces an
// earlier one.
void parseTables(Library& l, const std::vector<Table>& tables) {
    // Palette values must be hex: a palette name cannot refer to another one.
    for (const Table& t : tables) {
        if (!t.root.is_object()) {
            Log::error(t.source + ": the sprite table must be an object");
            continue;
        }
        if (auto it = t.root.find("palette"); it != t.root.end() && it->is_object()) {
            for (const auto& [name, value] : it->items()) {
                auto c = value.is_string() ? parseHex(value.get<std::string>()) : std::nullopt;
                if (!c) Log::error(t.source + ": palette." + name + " must be \"#RRGGBB\" or \"#RRGGBBAA\"");
                else l.palette[name] = *c;
            }
        }
    }
    // Only the outer form is checked here; the layers in a part are parsed when a sprite uses
    // them.
    for (const Table& t : tables) {
        if (!t.root.is_object()) continue;
        auto it = t.root.find("parts");
        if (it == t.root.end()) continue;
        if (!it->is_object()) {
            Log::error(t.source + ": \"parts\" must be an object of layer lists");
            continue;
        }
        for (const auto& [name, value] : it->items()) {
            if (!value.is_array()) Log::error(t.source + ": part '" + name + "': must be a list of layers");
            else l.parts[name] = value;
        }
    }
    for (const Table& t : tables) {
        if (!t.root.is_object()) continue;
        auto it = t.root.find("sprites");
        if (it == t.root.end() || !it->is_object()) {
            // A table of shared colours and parts alone needs no sprites of its own.
            if (it != t.root.end() || !(t.root.contains("parts") || t.root.contains("palette")))
                Log::error(t.source + ": no \"sprites\" table");
            continue;
        }
        for (const auto& [key, value] : it->items()) {
            try {
                SpriteData d = parseSprite(l, key, value);
                if (key.size() >= 2 && key.ends_with("/*")) l.families[key.substr(0, key.size() - 2)] = std::move(d);
                else l.sprites[key] = std::make_shared<const SpriteData>(std::move(d));
            } catch (const BadField& e) {
                // The failed entry is skipped before anything is stored, so an earlier table's
                // entry of the same name stays in use.
                Log::error(t.source + ": sprite '" + key + "': " + e.what());
            }
        }
    }
}

// Each area of the game may keep its own table in sprites/<name>.json; they are read after the main
// table, in name order, and add to it (a later entry of the same name replaces an earlier one).
void readSpriteFolder(const std::string& root, std::vector<Table>& tables) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(root) / "sprites";
    // The error-code form reports a missing folder as false and does not throw; having no folder
    // is normal.
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
    // Directory order is not specified, and the order decides which of two entries with the same
    // name wins.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string source = "sprites/" + name;
        auto text = Resources::readText(source);
        if (!text) continue;
        // With exceptions switched off, broken JSON comes back as a discarded value. The file is
        // then reported and the remaining ones are still read.
        Json parsed = Json::parse(*text, nullptr, false);
        if (parsed.is_discarded()) {
            Log::error(source + ": not valid JSON; its sprites are drawn as placeholders");
            continue;
        }
        tables.push_back({source, std::move(parsed)});
    }
}

// Called by the lookups before they touch the library. Reads the tables once per asset root and
// starts from an empty Library when the root has changed or reload() was called. Sprites already
// handed out share ownership of their data, so they outlive the replacement.
void ensureLoaded() {
    Library& l = lib();
    const std::string root = Resources::assetRoot().string();
    if (l.loaded && l.root == root) return;
    l = Library{};
    l.loaded = true;
    l.root = root;
    auto textFile = Resources::readText("sprites.json");
    if (!textFile) {
        Log::notice("sprites.json not found under " + root + ": every sprite is drawn as a placeholder");
        // Without a readable main table the sprites folder is not read either.
        return;
    }
    std::vector<Table> tables;
    Json parsed = Json::parse(*textFile, nullptr, false);
    if (parsed.is_discarded()) {
        Log::error("sprites.json: not valid JSON; every sprite is drawn as a placeholder");
        return;
    }
    tables.push_back({"sprites.json", std::move(parsed)});
    readSpriteFolder(root, tables);
    parseTables(l, tables);
}

// "Icons/Hero/3" gives "3"; a path without a slash is returned whole.
std::string lastPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// Replaces the whole library with one table given as text, reading no files. Palettes, parts and
// sprites from before are gone.
void SpriteLibrary::loadFromText(std::string_view json, std::string_view source) {
    Library& l = lib();
    const std::string root = Resources::assetRoot().string();
    l = Library{};
    l.loaded = true;
    // Recording the current root makes ensureLoaded() accept this table. If the asset root changes
    // later, the files are read in its place.
    l.root = root;
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        Log::error(std::string(source) + ": not valid JSON; every sprite is drawn as a placeholder");
        return;
    }
    std::vector<Table> tables;
    tables.push_back({std::string(source), std::move(parsed)});
    parseTables(l, tables);
}

// Only marks the library as stale; the next lookup reads the tables. Sprites fetched after that
// are new objects and do not compare equal to handles from before.
void SpriteLibrary::reload() { lib().loaded = false; }

// Returns the sprite for `path`, or null when neither an entry nor a family matches. An exact
// entry wins over a family.
std::shared_ptr<const SpriteData> SpriteLibrary::find(std::string_view path) {
    ensureLoaded();
    Library& l = lib();
    if (auto it = l.sprites.find(path); it != l.sprites.end()) return it->second;
    // Placeholders share this map but are passed over, so a path that was once drawn as a
    // placeholder is still reported as not found.
    if (auto it = l.derived.find(path); it != l.derived.end() && !it->second->missing) return it->second;
    // The nearest family above the path.
    std::string_view prefix = path;
    while (true) {
        const size_t slash = prefix.rfind('/');
        if (slash == std::string_view::npos) return nullptr;
        prefix = prefix.substr(0, slash);
        if (auto fam = l.families.find(prefix); fam != l.families.end()) {
            // A copy, because the family is the pattern for all its members and each one gets its
            // own name and label.
            SpriteData d = fam->second;
            d.name = std::string(path);
            // The 6 below is the length of "{last}". Only the first occurrence is replaced: "Lv
            // {last}" for "Icons/Hero/3" becomes "Lv 3".
            if (const size_t at = d.label.find("{last}"); at != std::string::npos)
                d.label.replace(at, 6, lastPart(path));
            auto made = std::make_shared<const SpriteData>(std::move(d));
            l.derived[std::string(path)] = made;
            return made;
        }
    }
}

std::shared_ptr<const SpriteData> SpriteLibrary::placeholder(std::string_view path) {
    ensureLoaded();
    Library& l = lib();
    if (auto it = l.derived.find(path); it != l.derived.end()) return it->second;
    Log::warning("no sprite '" + std::string(path) + "' in sprites.json: drawing a placeholder");
    SpriteData d;
    d.name = std::string(path);
    d.missing = true;
    d.shape = SpriteShape::Rectangle;
    d.color = Color::rgb(214, 51, 132);  // loud magenta: seen at once, never mistaken for art
    d.outline = Color::rgb(255, 255, 255);
    d.size = {100, 100};
    // The end of the path is drawn on the placeholder, which shows on screen which sprite is
    // missing.
    d.label = lastPart(path);
    auto made = std::make_shared<const SpriteData>(std::move(d));
    l.derived[std::string(path)] = made;
    return made;
}

std::optional<Color> SpriteLibrary::paletteColor(std::string_view name) {
    ensureLoaded();
    const Library& l = lib();
    if (auto it = l.palette.find(name); it != l.palette.end()) return it->second;
    return std::nullopt;
}

std::vector<std::string> SpriteLibrary::names() {
    ensureLoaded();
    const Library& l = lib();
    std::vector<std::string> out;
    for (const auto& [key, _] : l.sprites) out.push_back(key);
    for (const auto& [key, _] : l.families) out.push_back(key + "/*");
    std::sort(out.begin(), out.end());
    return out;
}

// ---------------------------------------------------------------------------------------------

const std::string& Sprite::name() const {
    // An empty sprite has no data to refer to, so the returned reference needs a string that
    // outlives the call.
    static const std::string none;
    return data_ ? data_->name : none;
}

std::optional<Sprite> Sprite::find(std::string_view path) {
    // Refused paths count as not found, so Sprite::named shows a placeholder for them too.
    if (!Resources::isSafePath(path)) return std::nullopt;
    if (auto d = SpriteLibrary::find(path)) return Sprite(std::move(d));
    return std::nullopt;
}

Sprite Sprite::named(std::string_view path) {
    if (auto s = find(path)) return *s;
    return Sprite(SpriteLibrary::placeholder(path));
}

Color Palette::get(std::string_view name, Color fallback) { return find(name).value_or(fallback); }
std::optional<Color> Palette::find(std::string_view name) { return SpriteLibrary::paletteColor(name); }
std::optional<Color> Palette::parse(std::string_view t) {
    // Same order as parseColor, but a hex colour is answered without loading the tables.
    if (auto c = parseHex(t)) return c;
    return find(t);
}

}  // namespace engine
