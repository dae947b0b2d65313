/*
 * Stores the tile's cell and moves it there: cell (2, -1) lies at x 40, y -20.
 */
#include "Game/Brakkan/GroundPlane.h"

#include "Game/Brakkan/GroundGenerator.h"

void GroundPlane::placeAtCell(int32_t i, int32_t j) {
    index_ = {i, j};
    transform()->setPosition({GroundGenerator::PLANE_SIZE * float(i), GroundGenerator::PLANE_SIZE * float(j), GroundGenerator::PLANE_POS_Z});
}
