#pragma once
// A tutorial overlay as the game builds one, with items set up by hand: a full-screen tap receiver
// and one bare item per plan under a tutorial director.
#include <vector>

#include "App/TutorialTemplates.h"
#include "Kestrum/UI/TutorialDirector.h"
#include "engine/core/Core.h"

namespace uifwtest {

// How one item of the overlay is set up: its delay, whether it carries a skip button, and whether
// the series pauses at it.
struct ItemPlan {
    float delay;
    bool skip;
    bool pause;
};

// A full-screen overlay through the game's own builder, one captionless item per plan.
inline engine::GameObject* buildTutorial(engine::GameObject* parent, const std::vector<ItemPlan>& items) {
    std::vector<TutorialTemplates::Step> steps;
    for (const ItemPlan& plan : items) steps.push_back({"", plan.delay, plan.skip, plan.pause});
    return TutorialTemplates::build(parent, steps);
}

}  // namespace uifwtest
