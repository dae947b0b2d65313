/*
 * Keeps nine ground tiles around the hero while it walks. start lays cells -1 to 1 on both axes
 * and launches trackHeroPosition, which runs trackOnce once a second. That step sends tiles more
 * than one cell away to pool_, then fills the gaps through takeTile, which prefers a pooled tile
 * to a new copy. A cell that receives a tile also goes through decorate, whose record in
 * decoratedCells_ outlives the tile, so walking back over old ground adds nothing twice.
 */
#include "Game/Brakkan/GroundGenerator.h"
#include "Game/Brakkan/GroundPlane.h"
#include "Game/Brakkan/ThemeObject.h"

#include <algorithm>
#include <cmath>

#include "Game/Brakkan/BrakkanHero.h"
#include "Game/Brakkan/IngameUI.h"
#include "Game/Brakkan/ThemeHelperSurvivor.h"
#include "Kestrum/Utility/GameRandom.h"

// Half a tile is added away from zero before the division is truncated, which rounds to the
// nearest cell: 9 gives 19 / 20, cell 0; 10 gives 20 / 20, cell 1; -10 gives cell -1.
std::pair<int32_t, int32_t> GroundGenerator::cellOf(engine::Vector3 p) {
    auto axis = [](float c) {
        const double shifted = c >= 0 ? double(c) + PLANE_HALF_SIZE : double(c) - PLANE_HALF_SIZE;
        const double cell = std::trunc(shifted / PLANE_SIZE);
        // Half the int32 range is the limit, so a huge coordinate still fits the cast and the
        // loops from heroCell_ - 1 to heroCell_ + 1 cannot overflow.
        return static_cast<int32_t>(std::clamp(cell, double(INT32_MIN / 2), double(INT32_MAX / 2)));
    };
    return {axis(p.x), axis(p.y)};
}

bool GroundGenerator::hasPlaneAtIndex(int32_t i, int32_t j) const {
    for (const auto& ref : activePlanes_)
        if (const GroundPlane* p = ref.get(); p && p->indexPosition() == std::pair{i, j}) return true;
    return false;
}

void GroundGenerator::start() {
    // Walks a copy of the child list, because destroying children may alter the list itself.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children())) engine::destroy(child->gameObject());
    if (!hero.get())
        if (BrakkanHero* h = BrakkanHero::instance()) hero = h->transform();
    // A stored theme id the list no longer holds plays the first theme.
    currentTheme_ = ThemeHelperSurvivor::getThemeAssetOrFirst(testTheme ? testingThemeId : ThemeHelperSurvivor::currentThemeId());
    if (currentTheme_)
        if (IngameUI* ui = IngameUI::instance()) ui->setJoystick(currentTheme_->prefabControlPad);
    tileRoot_ = engine::GameObject::create("Tiles");
    for (int32_t j = -1; j <= 1; ++j)
        for (int32_t i = -1; i <= 1; ++i) {
            GroundPlane* plane = takeTile();
            if (!plane) continue;
            plane->placeAtCell(i, j);
            activePlanes_.emplace_back(plane);
            decorate(i, j);
        }
    startRoutine(trackHeroPosition());
}

GroundPlane* GroundGenerator::takeTile() {
    // Pooled references whose tile is gone are dropped until a living one turns up; only an empty
    // pool leads to a new copy, which alone raises tilesMade_.
    while (!pool_.empty()) {
        GroundPlane* plane = pool_.back().get();
        pool_.pop_back();
        if (plane) {
            plane->gameObject()->setActive(true);
            return plane;
        }
    }
    if (!currentTheme_) return nullptr;
    engine::GameObject* go = engine::Resources::instantiate(currentTheme_->prefabGround, tileRoot_.get());
    if (!go) return nullptr;
    GroundPlane* plane = go->getComponent<GroundPlane>();
    if (!plane) plane = go->addComponent<GroundPlane>();
    ++tilesMade_;
    return plane;
}

void GroundGenerator::returnTile(GroundPlane* plane) {
    plane->gameObject()->setActive(false);
    pool_.emplace_back(plane);
}

engine::Routine GroundGenerator::trackHeroPosition() {
    engine::WaitForSeconds second(1.f);
    while (true) {
        co_await second;
        trackOnce();
    }
}

void GroundGenerator::trackOnce() {
    const engine::Transform* h = hero.get();
    if (!h) return;
    heroCell_ = cellOf(h->position());
    // Runs backwards, so erasing entry k does not shift the entries still to be visited.
    for (size_t k = activePlanes_.size(); k-- > 0;) {
        GroundPlane* plane = activePlanes_[k].get();
        if (!plane) {
            activePlanes_.erase(activePlanes_.begin() + std::ptrdiff_t(k));
            continue;
        }
        const auto [i, j] = plane->indexPosition();
        // The subtraction is done in 64 bits so that distant cells cannot overflow it. With the
        // hero in column 3, columns 2 to 4 stay and columns 1 and 5 go.
        if (std::abs(int64_t(i) - heroCell_.first) > 1 || std::abs(int64_t(j) - heroCell_.second) > 1) {
            activePlanes_.erase(activePlanes_.begin() + std::ptrdiff_t(k));
            returnTile(plane);
        }
    }
    // Comes after the release loop so that freed tiles can be used at once: one cell to the right
    // frees three tiles on the left and places them in the three new cells.
    for (int32_t i = heroCell_.first - 1; i <= heroCell_.first + 1; ++i)
        for (int32_t j = heroCell_.second - 1; j <= heroCell_.second + 1; ++j) {
            if (hasPlaneAtIndex(i, j)) continue;
            GroundPlane* plane = takeTile();
            if (!plane) continue;
            activePlanes_.emplace_back(plane);
            plane->placeAtCell(i, j);
            decorate(i, j);
        }
}

void GroundGenerator::decorate(int32_t i, int32_t j) {
    // The search is linear over the cells decorated so far, a list that only grows during a run.
    if (std::find(decoratedCells_.begin(), decoratedCells_.end(), std::pair{i, j}) != decoratedCells_.end()) return;
    decoratedCells_.emplace_back(i, j);
    if (!currentTheme_) return;
    for (const std::string& path : currentTheme_->listThemeObject) {
        // The template's own rate and depth are read from a copy: the first copy is kept.
        engine::GameObject* first = engine::Resources::instantiate(path, gameObject());
        if (!first) continue;
        const ThemeObject* object = first->getComponent<ThemeObject>();
        const MinMaxInt rate = object ? object->spawningRate : MinMaxInt{1, 1};
        const float posZ = object ? object->posZ : 4.f;
        const int32_t n = rate.random();
        for (int32_t k = 0; k < n; ++k) {
            engine::GameObject* go = k == 0 ? first : engine::Resources::instantiate(path, gameObject());
            if (!go) continue;
            const float r1 = GameRandom::range(-0.5f, 0.5f), r2 = GameRandom::range(-0.5f, 0.5f);
            // The offset is at most half a tile either way, which keeps the object's position in
            // its own cell: for i = 1, x lies between 10 and 30.
            go->transform()->setPosition({PLANE_SIZE * float(i) + PLANE_SIZE * r1, PLANE_SIZE * float(j) + PLANE_SIZE * r2, posZ});
            // One factor for all three axes, so the object varies in size but keeps its
            // proportions.
            const float f = GameRandom::range(0.8f, 1.2f);
            const engine::Vector3 s = go->transform()->localScale();
            go->transform()->setLocalScale({s.x * f, s.y * f, s.z * f});
        }
        // With a count of zero the copy made to read the rate was never placed, so it has to be
        // removed here.
        if (n <= 0) engine::destroy(first);
    }
}
