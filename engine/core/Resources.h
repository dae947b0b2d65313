#pragma once
// Templates and configuration records.
//  - A template (what the game calls a prefab) is a builder registered under its resource path
//    ("Popup/PopupSetting"); instantiate() builds a fresh copy; awake runs after the builder returns.
//  - Records are JSON files under the asset root, read with nlohmann-json's from_json. Paths stay
//    inside the asset root: "..", absolute paths and backslashes are refused. A missing file gives
//    none; a malformed one throws ResourceError naming the file and the field.
//  - Modules serve other kinds (sprites, clips) by specialising ResourceTraits<T>.
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;

template <class T>
struct ResourceTraits;

class Resources {
public:
    static void setAssetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& assetRoot();
    static std::filesystem::path defaultAssetRoot();

    static void registerTemplate(const std::string& path, TemplateBuilder builder);
    static bool hasTemplate(const std::string& path);
    static GameObject* instantiate(const std::string& path, GameObject* parent = nullptr);
    static GameObject* instantiate(const std::string& path, Vector3 worldPosition, GameObject* parent = nullptr);

    // True when a relative resource path is acceptable (no "..", not absolute, no backslash).
    static bool isSafePath(std::string_view path);
    // The file for a relative path, when it is safe; the file need not exist.
    static std::optional<std::filesystem::path> resolve(std::string_view path);
    static bool exists(std::string_view path);

    static std::optional<std::string> readText(std::string_view path);
    // Completes on a later frame, on the main thread.
    static void readTextAsync(std::string_view path, std::function<void(std::optional<std::string>)> done);
    // "Stages/Stage1" reads "Stages/Stage1.json"; an explicit extension is kept.
    static std::optional<nlohmann::json> loadJson(std::string_view path);

    template <class T>
    static std::optional<T> load(std::string_view path) {
        return ResourceTraits<T>::load(path);
    }
};

// The default: a JSON record read with from_json.
template <class T>
struct ResourceTraits {
    static std::optional<T> load(std::string_view path) {
        auto j = Resources::loadJson(path);
        if (!j) return std::nullopt;
        try {
            return j->template get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw ResourceError("bad record in " + std::string(path) + ": " + e.what());
        }
    }
};

}  // namespace engine
