#pragma once
// One authored look of the survivor ground: its name, preview, unlock value and templates.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct ThemeAsset {
    int32_t id = 0;
    std::string themeName;
    std::string iconPreview;
    int32_t unlockingValue = 0;
    std::string prefabGround;      // tile template path
    std::string prefabControlPad;  // joystick template path
    std::vector<std::string> listThemeObject;
};
void from_json(const nlohmann::json& j, ThemeAsset& v);
