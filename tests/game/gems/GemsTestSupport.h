#pragma once
// What the gem and gear window tests share: the game booted as the first scene boots it with the
// small gem database (grade pictures included), the two hero-page panels placed on the scene
// canvas, taps on buttons by path, and a few gem numbers.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Game/Home/GemPanels.h"
#include "Helper/GearHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/StageHelper.h"
#include "engine/ui/Button.h"
#include "game/progress2/Progress2TestSupport.h"

namespace gemtest {

using p2::gemNumber;
using E = GemEffect;
using G = GemGrade;
using R = GearType;

class GemsTest : public p2::Progress2Test {
protected:
    void SetUp() override {
        p2::Progress2Test::SetUp();
        for (GemGradeInfo& info : gems->listGemGradeInfo) {
            info.frameInventory = info.frameMini = info.frameGear = "UI/Frame";
            info.indicator = "UI/Dot";
            info.frameInfo = "UI/PanelLight";
        }
        for (int g = 1; g <= 6; ++g) {
            const auto type = static_cast<GearType>(g);
            gems->listGear.push_back({type, "Icons/Gear/" + enumName(type), "Icons/Gear/Blueprint" + enumName(type),
                                      "Icons/Gear/" + enumName(type)});
        }
    }
    // The hero page's two panels on the scene canvas.
    void placePanels() {
        inventory = GemPanels::buildInventory(local->gameObject());
        gear = GemPanels::buildGear(local->gameObject());
        frames(2);
    }
    // Every plan's inventory, exactly in this order (nothing inlaid in another plan).
    static void setInventory(const std::vector<int32_t>& list) {
        for (int32_t plan = 0; plan < GemHelper::FORMATION_COUNT; ++plan) GemHelper::saveInventory(plan, list, true);
    }
    template <class W>
    W* window() const {
        const auto all = global->canvasTransform->gameObject()->getComponentsInChildren<W>();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (!(*it)->gameObject()->isDestroying()) return *it;
        return nullptr;
    }
    static bool tap(engine::Component* root, std::string_view path) {
        if (!root) return false;
        engine::Transform* t = path.empty() ? root->transform() : root->transform()->find(path);
        auto* button = t ? t->gameObject()->getComponent<engine::Button>() : nullptr;
        if (!button || !button->gameObject()->activeInHierarchy() || !button->isInteractable()) return false;
        button->onClick().emit();
        return true;
    }
    static std::string textAt(engine::Component* root, std::string_view path) {
        engine::Transform* t = root ? root->transform()->find(path) : nullptr;
        auto* text = t ? t->gameObject()->getComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
    static bool shown(engine::Component* root, std::string_view path) {
        engine::Transform* t = root ? root->transform()->find(path) : nullptr;
        return t && t->gameObject()->activeInHierarchy();
    }
    std::vector<int32_t> inventoryNow() const { return GemHelper::listCurrentInventoryGem(); }

    PanelLobbyInventory* inventory = nullptr;
    PanelLobbyGear* gear = nullptr;
};

}  // namespace gemtest
