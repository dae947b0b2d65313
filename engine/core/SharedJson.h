#pragma once
// JSON records handed out read-only and shared instead of copied: a large record read at every
// boot then costs neither a parse nor a copy while its bytes stay the same.
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// The document Resources::loadJson reads at `path`, shared; null for a missing file, and it throws
// as loadJson does. A holder keeps the document it was given even after the file changes.
std::shared_ptr<const nlohmann::json> loadSharedJson(std::string_view path);

}  // namespace engine
