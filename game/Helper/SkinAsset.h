#pragma once
// The skin and chapter records of the cell-and-bomb board layer. Pictures are sprite names and
// effects are template paths; nothing else in the game reads these records.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

struct CellSprite {
    int32_t id = 0;
    std::string sprite;        // the cell's picture
    std::string fxLineBreak;   // effect played when a line breaks
    std::string fxExplosion;   // effect played on explosion
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CellSprite, id, sprite, fxLineBreak, fxExplosion)

struct SkinAsset {
    int32_t skinId = 0;
    CellSprite bombCellSprite;
    std::vector<CellSprite> listCellSprite;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkinAsset, skinId, bombCellSprite, listCellSprite)

struct SceneInfo {
    bool isPuzzleGame = false;
    int32_t puzzleLevel = 0;
    engine::Ref<engine::Behaviour> sceneDirector;  // a component of the scene, set by its builder
};

struct ChapterAsset {
    std::vector<SceneInfo> listScene;
};
