#include "engine/core/Resources.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SharedJson.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
fs::path g_root;
std::map<std::string, TemplateBuilder>& templates() {
    static std::map<std::string, TemplateBuilder> t;
    return t;
}
}  // namespace

void Resources::setAssetRoot(const fs::path& root) { g_root = root; }
const fs::path& Resources::assetRoot() { return g_root; }

fs::path Resources::defaultAssetRoot() {
    if (const char* env = std::getenv("VESSIM_ASSETS"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (const fs::path& cand : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets",
                                    exe.parent_path().parent_path() / "share/vessim/assets"}) {
            if (fs::is_directory(cand / "i18n", ec) || fs::exists(cand / "sprites.json", ec)) return cand;
        }
    }
    return VESSIM_DEFAULT_ASSET_DIR;
}

void Resources::registerTemplate(const std::string& path, TemplateBuilder builder) {
    templates()[path] = std::move(builder);
}

bool Resources::hasTemplate(const std::string& path) { return templates().count(path) > 0; }

GameObject* Resources::instantiate(const std::string& path, GameObject* parent) {
    auto it = templates().find(path);
    if (it == templates().end()) {
        Log::error("no template at '" + path + "'");
        return nullptr;
    }
    GameObject* made = nullptr;
    {
        Engine::BuildScope scope;
        Engine::guarded("template", path, [&] { made = it->second(parent); });
        if (made && parent && made->parent() != parent) made->transform()->setParent(parent->transform(), false);
    }
    return made;
}

GameObject* Resources::instantiate(const std::string& path, Vector3 worldPosition, GameObject* parent) {
    GameObject* made = nullptr;
    {
        Engine::BuildScope scope;  // position is set before awake runs
        made = instantiate(path, parent);
        if (made) made->transform()->setPosition(worldPosition);
    }
    return made;
}

bool Resources::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == ".." || part == ".") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<fs::path> Resources::resolve(std::string_view path) {
    if (!isSafePath(path)) {
        Log::error("refused resource path '" + std::string(path) + "'");
        return std::nullopt;
    }
    return g_root / fs::path(std::string(path));
}

bool Resources::exists(std::string_view path) {
    auto p = resolve(path);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

std::optional<std::string> Resources::readText(std::string_view path) {
    auto p = resolve(path);
    if (!p) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Resources::readTextAsync(std::string_view path, std::function<void(std::optional<std::string>)> done) {
    auto text = readText(path);
    // Delivered through the main-thread queue so that it never arrives inside this call.
    MainThread::post([done = std::move(done), text = std::move(text)]() mutable {
        if (done) done(std::move(text));
    });
}

namespace {

// No authored record nests anywhere near this (the outermost value is level 1); a deeper document would exhaust the stack of
// whatever walks it (a copy, a dump, a from_json), so it is refused as malformed.
constexpr int kMaxJsonDepth = 64;
// The largest magnitude of a number read as a fraction: one written with a point or an exponent, or a
// whole number past 64 bits. Whole numbers within 64 bits are range-checked by the records that use them.
constexpr double kMaxJsonFraction = 2147483647.0;

// The last document parsed from each path, kept with the exact text it came from. Every boot reads
// the same records again (a fresh engine registers the content anew), and parsing them was the
// biggest single cost of a boot; a file whose bytes changed in any way is parsed again, so the
// cache never answers with a stale document. Only documents that parsed are kept.
struct ParsedJson {
    std::string text;
    std::shared_ptr<const nlohmann::json> document;
};

std::mutex g_parsedMutex;
std::unordered_map<std::string, ParsedJson>& parsedJson() {
    static std::unordered_map<std::string, ParsedJson> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const nlohmann::json> loadSharedJson(std::string_view path) {
    std::string p(path);
    if (fs::path(p).extension().empty()) p += ".json";
    auto text = Resources::readText(p);
    if (!text) return nullptr;
    const std::string key = g_root.generic_string() + '\0' + p;
    {
        const std::lock_guard<std::mutex> lock(g_parsedMutex);
        const auto it = parsedJson().find(key);
        if (it != parsedJson().end() && it->second.text == *text) return it->second.document;
    }
    const nlohmann::json::parser_callback_t limits = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json& value) {
        if (depth >= kMaxJsonDepth) throw ResourceError("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        // A fraction beyond what an int holds has no value the game can take: turning it into the int or
        // float a record declares is undefined, so it is refused here, once, for every reader.
        if (event == nlohmann::json::parse_event_t::value && value.is_number_float()) {
            const double v = value.get<double>();
            if (!(std::fabs(v) <= kMaxJsonFraction))
                throw ResourceError("a number beyond +-" + std::to_string(static_cast<int64_t>(kMaxJsonFraction)) + ": " + value.dump());
        }
        return true;
    };
    // Empty, cut short, not UTF-8, too deep or a fraction out of range: one error naming the file.
    std::shared_ptr<const nlohmann::json> document;
    try {
        document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text, limits));
    } catch (const nlohmann::json::exception& e) {
        throw ResourceError("malformed " + p + ": " + e.what());
    } catch (const ResourceError& e) {
        throw ResourceError("malformed " + p + ": " + e.what());
    }
    const std::lock_guard<std::mutex> lock(g_parsedMutex);
    parsedJson()[key] = ParsedJson{std::move(*text), document};
    return document;
}

std::optional<nlohmann::json> Resources::loadJson(std::string_view path) {
    const std::shared_ptr<const nlohmann::json> document = loadSharedJson(path);
    if (!document) return std::nullopt;
    return *document;
}

}  // namespace engine
