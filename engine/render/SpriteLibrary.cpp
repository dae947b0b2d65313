#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Palette.h"

namespace engine {
namespace {

using Json = nlohmann::json;

struct Library {
    bool loaded = false;
    std::string root;  // the asset root it was read from
    std::map<std::string, Color, std::less<>> palette;
    std::map<std::string, std::shared_ptr<const SpriteData>, std::less<>> sprites;
    std::map<std::string, SpriteData, std::less<>> families;  // key without the "/*"
    std::map<std::string, std::shared_ptr<const SpriteData>, std::less<>> derived;  // family members and placeholders
};

Library& lib() {
    static Library l;
    return l;
}

std::optional<Color> parseHex(std::string_view t) {
    if (t.size() != 7 && t.size() != 9) return std::nullopt;
    if (t[0] != '#') return std::nullopt;
    int v[4] = {0, 0, 0, 255};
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

struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

float number(const Json& j, const char* field) {
    if (!j.is_number()) throw BadField(std::string(field) + " must be a number");
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 1e6) throw BadField(std::string(field) + " is out of range");
    return static_cast<float>(v);
}

Vector2 pair(const Json& j, const char* field) {
    if (!j.is_array() || j.size() != 2) throw BadField(std::string(field) + " must be [x, y]");
    return {number(j[0], field), number(j[1], field)};
}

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
    return d;
}

void parseInto(Library& l, const Json& root, std::string_view source) {
    if (!root.is_object()) {
        Log::error(std::string(source) + ": the sprite table must be an object");
        return;
    }
    if (auto it = root.find("palette"); it != root.end() && it->is_object()) {
        for (const auto& [name, value] : it->items()) {
            auto c = value.is_string() ? parseHex(value.get<std::string>()) : std::nullopt;
            if (!c) Log::error(std::string(source) + ": palette." + name + " must be \"#RRGGBB\" or \"#RRGGBBAA\"");
            else l.palette[name] = *c;
        }
    }
    auto it = root.find("sprites");
    if (it == root.end() || !it->is_object()) {
        Log::error(std::string(source) + ": no \"sprites\" table");
        return;
    }
    for (const auto& [key, value] : it->items()) {
        try {
            SpriteData d = parseSprite(l, key, value);
            if (key.size() >= 2 && key.ends_with("/*")) l.families[key.substr(0, key.size() - 2)] = std::move(d);
            else l.sprites[key] = std::make_shared<const SpriteData>(std::move(d));
        } catch (const BadField& e) {
            Log::error(std::string(source) + ": sprite '" + key + "': " + e.what());
        }
    }
}

// Each area of the game may keep its own table in sprites/<name>.json; they are read after the main
// table, in name order, and add to it (a later entry of the same name replaces an earlier one).
void mergeSpriteFolder(Library& l, const std::string& root) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(root) / "sprites";
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string source = "sprites/" + name;
        auto text = Resources::readText(source);
        if (!text) continue;
        Json parsed = Json::parse(*text, nullptr, false);
        if (parsed.is_discarded()) {
            Log::error(source + ": not valid JSON; its sprites are drawn as placeholders");
            continue;
        }
        parseInto(l, parsed, source);
    }
}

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
        return;
    }
    SpriteLibrary::loadFromText(*textFile, "sprites.json");
    mergeSpriteFolder(l, root);
}

std::string lastPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void SpriteLibrary::loadFromText(std::string_view json, std::string_view source) {
    Library& l = lib();
    const std::string root = Resources::assetRoot().string();
    l = Library{};
    l.loaded = true;
    l.root = root;
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        Log::error(std::string(source) + ": not valid JSON; every sprite is drawn as a placeholder");
        return;
    }
    parseInto(l, parsed, source);
}

void SpriteLibrary::reload() { lib().loaded = false; }

std::shared_ptr<const SpriteData> SpriteLibrary::find(std::string_view path) {
    ensureLoaded();
    Library& l = lib();
    if (auto it = l.sprites.find(path); it != l.sprites.end()) return it->second;
    if (auto it = l.derived.find(path); it != l.derived.end() && !it->second->missing) return it->second;
    // The nearest family above the path.
    std::string_view prefix = path;
    while (true) {
        const size_t slash = prefix.rfind('/');
        if (slash == std::string_view::npos) return nullptr;
        prefix = prefix.substr(0, slash);
        if (auto fam = l.families.find(prefix); fam != l.families.end()) {
            SpriteData d = fam->second;
            d.name = std::string(path);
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

// ---------------------------------------------------------------------------------------------

const std::string& Sprite::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

std::optional<Sprite> Sprite::find(std::string_view path) {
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
    if (auto c = parseHex(t)) return c;
    return find(t);
}

}  // namespace engine
