#pragma once
// A tutorial overlay built by hand, as an author would place one: a full-screen tap receiver and
// one faded item per plan under a tutorial director.
#include <string>
#include <vector>

#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/TutorialDirector.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace uifwtest {

// How one item of the overlay is set up: its delay, whether it carries a skip button, and whether
// the series pauses at it.
struct ItemPlan {
    float delay;
    bool skip;
    bool pause;
};

// A full-screen overlay: a tap receiver and one item per plan, each a caption with a canvas group.
inline engine::GameObject* buildTutorial(engine::GameObject* parent, const std::vector<ItemPlan>& items) {
    engine::GameObject* root = UiBuild::stretched("Tutorial", parent);
    engine::GameObject* receiverGo = UiBuild::stretched("Receiver", root);
    engine::Image* shade = UiBuild::image(receiverGo, "UI/Tutorial/Shade", engine::Color::white(), false);
    auto* receiver = receiverGo->addComponent<TouchDownOneTime>();
    receiver->image = shade;
    shade->setRaycastTarget(false);
    auto* director = root->addComponent<TutorialDirector>();
    director->touchReceiver = receiver;
    for (size_t i = 0; i < items.size(); ++i) {
        engine::GameObject* go = UiBuild::element("Item" + std::to_string(i), root, {760, 170}, {0, 300});
        UiBuild::image(go, "UI/Tutorial/Bubble")->setRaycastTarget(false);
        go->addComponent<engine::CanvasGroup>();
        if (items[i].skip) {
            engine::GameObject* skip = UiBuild::element("Skip", go, {160, 80}, {280, -130});
            skip->addComponent<engine::Button>()->setTargetGraphic(UiBuild::image(skip, "UI/ButtonGrey"));
        }
        auto* item = go->addComponent<TutorialItem>();
        item->reset();
        item->delay = items[i].delay;
        item->pauseSerie = items[i].pause;
        go->setActive(false);
        director->tutorialItems.emplace_back(item);
    }
    return root;
}

}  // namespace uifwtest
