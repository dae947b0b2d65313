/*
 * Builds the ad card from UI objects and takes it down again. openAdCard() puts a background, a
 * panel and lines of text under a root canvas, then gives the root a countdown that rewrites its
 * label on each update from the real-time clock. Reaching zero does not close the card: the caller
 * keeps the returned root and hands it to closeAdCard().
 */
#include "native/perlix/AdCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vessim::native::detail {
namespace {

// Above every canvas the game makes.
constexpr int kCardSortingOrder = 32000;

class AdCardCountdown : public engine::Behaviour {
public:
    double endsAt = 0;
    engine::Ref<engine::Text> label;

    void update() override { refresh(); }
    void refresh() {
        engine::Text* t = label.get();
        if (!t) return;
        // Uses real time because the game's time scale is 0 while the card shows. The lower bound
        // holds the text at 0 once `endsAt` has passed.
        const double left = std::max(0.0, endsAt - static_cast<double>(engine::Time::realtimeSinceStartup()));
        // Rounded up, so 4.2 s left reads as 5 and 0 appears only when the time is over.
        t->setText("Closes in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
    }
    const char* typeName() const override { return "AdCardCountdown"; }
};

// Placed by anchors alone: with no extra size, anchors from (0.08, 0.3) to (0.92, 0.7) cover 84%
// of the parent's width and 40% of its height at any screen size.
engine::GameObject* stretched(const char* name, engine::GameObject* parent, engine::Vector2 anchorMin,
                              engine::Vector2 anchorMax) {
    engine::GameObject* go = engine::createUiObject(name, parent);
    auto* rt = engine::RectTransform::of(go);
    rt->setAnchors(anchorMin, anchorMax);
    rt->setSizeDelta({0, 0});
    rt->setAnchoredPosition({0, 0});
    return go;
}

// `bottom` and `top` are fractions of the parent's height; the sides keep a margin of 5%.
engine::Text* label(const char* name, engine::GameObject* parent, float bottom, float top, std::string text,
                    float size, bool bold, engine::Color colour) {
    engine::GameObject* go = stretched(name, parent, {0.05f, bottom}, {0.95f, top});
    auto* t = go->addComponent<engine::Text>();
    t->setText(std::move(text));
    t->setFontSize(size);
    t->setBold(bold);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setColor(colour);
    t->setWrapping(false);
    t->setRaycastTarget(false);
    return t;
}

const char* headline(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded: return "Rewarded video";
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::AppOpen: return "App open";
        case AdKind::Banner: return "Banner";
    }
    return "";
}

}  // namespace

engine::GameObject* openAdCard(AdKind kind, double endsAt) {
    engine::GameObject* root = engine::createUiObject("PerlixStandIn AdCard");
    root->addComponent<engine::Canvas>()->setSortingOrder(kCardSortingOrder);
    engine::dontDestroyOnLoad(root);

    engine::GameObject* back = stretched("Background", root, {0, 0}, {1, 1});
    auto* image = back->addComponent<engine::Image>();
    image->setColor(engine::Color::rgb(24, 28, 40));
    image->setRaycastTarget(true);  // the game beneath takes no pointer

    engine::GameObject* panel = stretched("Panel", root, {0.08f, 0.3f}, {0.92f, 0.7f});
    auto* panelImage = panel->addComponent<engine::Image>();
    panelImage->setColor(engine::Color::rgb(236, 190, 64));
    panelImage->setRaycastTarget(false);

    label("Title", panel, 0.6f, 0.9f, "Advertisement", 92, true, engine::Color::rgb(24, 28, 40));
    label("Kind", panel, 0.42f, 0.6f, headline(kind), 56, false, engine::Color::rgb(24, 28, 40));
    engine::Text* countdown = label("Countdown", panel, 0.1f, 0.38f, "", 64, true, engine::Color::rgb(24, 28, 40));
    label("Footer", root, 0.05f, 0.15f, "desktop stand-in of the publisher's ads", 36, false,
          engine::Color::rgb(160, 168, 190));

    auto* timer = root->addComponent<AdCardCountdown>();
    timer->endsAt = endsAt;
    timer->label = countdown;
    // Writes the first text now instead of waiting for the first update().
    timer->refresh();
    return root;
}

void closeAdCard(engine::GameObject* card) {
    // Null is a normal input: a show of zero seconds has no card.
    if (!card) return;
    // Hidden first, so that the card is gone from view even if the destruction itself takes effect
    // later.
    card->setActive(false);
    engine::destroy(card);
}

}  // namespace vessim::native::detail
