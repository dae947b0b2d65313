#pragma once
// The endless ground: a 3 x 3 block of 20 x 20 tiles centred on the tile under the hero. Tiles
// behind go back to a pool and come out again in front; every cell the block ever covers gets the
// theme's decorations once. The theme also gives the look of the stick.
#include <string>
#include <utility>
#include <vector>

#include "Game/Brakkan/GroundPlane.h"
#include "Records/SvvRecords.h"
#include "Records/ThemeAsset.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"

class GroundGenerator : public engine::Behaviour {
public:
    static constexpr float PLANE_SIZE = 20.f;
    static constexpr float PLANE_HALF_SIZE = 10.f;
    static constexpr float PLANE_POS_Z = 5.f;

    bool testTheme = false;
    int32_t testingThemeId = 0;
    engine::Ref<engine::Transform> hero;

    // The cell of a position: each coordinate rounded to the nearest cell (halves away from zero).
    static std::pair<int32_t, int32_t> cellOf(engine::Vector3 position);

    const ThemeAsset* currentTheme() const { return currentTheme_; }
    const std::vector<engine::Ref<GroundPlane>>& activePlanes() const { return activePlanes_; }
    std::pair<int32_t, int32_t> heroCell() const { return heroCell_; }
    const std::vector<std::pair<int32_t, int32_t>>& decoratedCells() const { return decoratedCells_; }
    bool hasPlaneAtIndex(int32_t i, int32_t j) const;
    // Tiles made so far (in use and pooled).
    int32_t tilesMade() const { return tilesMade_; }
    // One tracking step (also run every second by the routine).
    void trackOnce();

    const char* typeName() const override { return "GroundGenerator"; }

protected:
    void start() override;

private:
    engine::Routine trackHeroPosition();
    GroundPlane* takeTile();
    void returnTile(GroundPlane* plane);
    void decorate(int32_t i, int32_t j);

    const ThemeAsset* currentTheme_ = nullptr;
    std::vector<engine::Ref<GroundPlane>> activePlanes_;
    std::vector<engine::Ref<GroundPlane>> pool_;
    std::pair<int32_t, int32_t> heroCell_{0, 0};
    std::vector<std::pair<int32_t, int32_t>> decoratedCells_;
    engine::Ref<engine::GameObject> tileRoot_;
    int32_t tilesMade_ = 0;
};
