/*
 * Provides the motion and the common parts of a card window. The text builders start with an empty
 * string, which the caller fills through the returned pointer.
 */
#include "Popup/CardTemplates.h"

#include "Kestrum/UI/UiConstants.h"
#include "engine/tween/Tween.h"

namespace CardTemplates {

void playEntrance(engine::Transform* root, float fromX, engine::GameObject* link) {
    if (!root) return;
    // Read before the shift, because it is the tween's target. A card still on its way would give
    // a passing position as its home, so call this with the card at rest.
    const engine::Vector3 home = root->localPosition();
    root->setLocalPosition({home.x + fromX, home.y, home.z});
    // Windows run on unscaled time, so the card springs in while a run is paused too.
    engine::Tween::localMove(root, home, ENTRANCE_SECONDS).setEase(engine::Ease::OutElastic).setUpdate(true).setLink(link);
}

ButtonText* closeButton(engine::GameObject* card, engine::Vector2 cardSize) {
    // A 900 by 1200 card puts the button at (390, 540), 60 units in from the right and top edges.
    ButtonText* b = UiBuild::textButton("ButtonClose", card, "UI/Close", "", {96, 96},
                                        {cardSize.x / 2 - 60, cardSize.y / 2 - 60});
    engine::bindClick(b, {std::string(UiConstants::ACTION_POPUP_CLOSE), ""});
    return b;
}

engine::Text* bodyText(const std::string& name, engine::GameObject* card, engine::Vector2 size, engine::Vector2 pos) {
    UiBuild::LabelStyle style;
    style.size = 40;
    style.color = UiBuild::textColor();
    engine::Text* t = UiBuild::label(name, card, "", size, pos, style);
    t->setWrapping(true);
    return t;
}

engine::Text* titleText(const std::string& name, engine::GameObject* card, engine::Vector2 size, engine::Vector2 pos) {
    UiBuild::LabelStyle style;
    style.size = 64;
    style.bold = true;
    style.color = UiBuild::titleColor();
    return UiBuild::label(name, card, "", size, pos, style);
}

}  // namespace CardTemplates
