/*
 * Reads one theme record; the id must be written, or at() throws, while other absent fields become
 * empty or zero.
 */
#include "Records/ThemeAsset.h"

#include <string>
#include <vector>

void from_json(const nlohmann::json& j, ThemeAsset& v) {
    v.id = j.at("id").get<int32_t>();
    v.themeName = j.value("themeName", std::string());
    v.iconPreview = j.value("iconPreview", std::string());
    v.unlockingValue = j.value("unlockingValue", 0);
    v.prefabGround = j.value("prefabGround", std::string());
    v.prefabControlPad = j.value("prefabControlPad", std::string());
    v.listThemeObject = j.value("listThemeObject", std::vector<std::string>{});
}
