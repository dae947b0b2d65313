/*
 * Registers builders for the resource counters and the icons that fly to them, keyed by template
 * path. Registration only stores lambdas; the objects are built when a template is invoked with a
 * parent. Counters share buildCounterParts, after which each lambda adds its own counter component
 * and hands it the parts it needs. The diamond, gold and crystal counters also receive the path of
 * their flying icon, so the two registrations must use the same path.
 */
#include "Kestrum/UI/ResourceTemplates.h"

#include <optional>
#include <string>

#include "Kestrum/UI/ItemCurveTransition.h"
#include "Kestrum/UI/ItemSprite.h"
#include "Kestrum/UI/RotationRestrictor.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiResourceCrystal.h"
#include "Kestrum/UI/UiResourceDiamond.h"
#include "Kestrum/UI/UiResourceFreeAdTicket.h"
#include "Kestrum/UI/UiResourceGold.h"
#include "Kestrum/UI/UiResourceMagicBook.h"
#include "Kestrum/UI/UiResourceRefiningStone.h"
#include "Kestrum/UI/UiResourceSoulStone.h"
#include "Kestrum/UI/UiResourceStamina.h"
#include "Kestrum/Utility/FirstCall.h"
#include "engine/ui/Button.h"

namespace ResourceTemplates {
namespace {

constexpr engine::Vector2 kIconSize{84, 84};
constexpr engine::Vector2 kCounterSize{320, 96};

// What a counter or a flying icon shows: its kind's picture from the one table, or for what is no
// reward kind (the refining stone) the table's picture of it.
struct Look {
    // When set, the kind decides the picture through ItemSprite; when empty, the sprite name alone
    // does.
    std::optional<PackageRewardType> kind;
    std::string_view sprite;
};

Look kindLook(PackageRewardType kind) { return {kind, {}}; }

void paintLook(engine::GameObject* holder, const Look& look) {
    engine::Image* image = UiBuild::image(holder, look.sprite, engine::Color::white(), false);
    // The picture takes no raycasts, so inside a counter a tap on the icon is left to the button's
    // background.
    image->setRaycastTarget(false);
    // Runs after the image is created because it paints onto that image.
    if (look.kind) ItemSprite::paint(image, *look.kind);
}

// Root (flies) > JumpLayer (hops) > Icon (stays upright).
engine::GameObject* buildFlyingIcon(engine::GameObject* parent, const Look& look) {
    engine::GameObject* root = UiBuild::element("ResourceIcon", parent, kIconSize);
    engine::GameObject* jump = UiBuild::element("JumpLayer", root, kIconSize);
    engine::GameObject* icon = UiBuild::element("Icon", jump, kIconSize);
    paintLook(icon, look);
    icon->addComponent<RotationRestrictor>();
    // The transition sits on the root, the layer that flies, so its motion stays apart from the
    // hop of JumpLayer and the upright Icon below it.
    root->addComponent<ItemCurveTransition>()->reset();
    return root;
}

// Lets the shared builder stay free of counter types: the caller adds its component to root and
// wires in the other two, which belong to objects below that root.
struct CounterParts {
    engine::GameObject* root;
    engine::Text* text;
    engine::Transform* iconPoint;
};

CounterParts buildCounterParts(engine::GameObject* parent, std::string_view name, const Look& look, bool plus) {
    engine::GameObject* root = UiBuild::element(std::string(name), parent, kCounterSize);
    engine::Image* back = UiBuild::image(root, "UI/Counter/Back");
    auto* button = root->addComponent<engine::Button>();
    button->setTargetGraphic(back);
    // The offset is -160 + 46 = -114; 46 is half the icon's width, which sets the icon flush with
    // the counter's left edge.
    engine::GameObject* icon = UiBuild::element("Icon", root, {92, 92}, {-kCounterSize.x / 2 + 46, 0});
    paintLook(icon, look);
    UiBuild::LabelStyle style;
    style.size = 46;
    style.bold = true;
    style.color = UiBuild::textColor();
    // With a plus badge the number sits 18 units further left, leaving room at the right.
    engine::Text* text = UiBuild::label("Value", root, "0", {180, 80}, {plus ? 6.f : 24.f, 0}, style);
    if (plus) {
        engine::GameObject* badge = UiBuild::element("Plus", root, {56, 56}, {kCounterSize.x / 2 - 34, 0});
        UiBuild::image(badge, "UI/Plus", engine::Color::white(), false)->setRaycastTarget(false);
    }
    return {root, text, icon->transform()};
}

// Counter must be a component with a textValue member that accepts the label.
template <class Counter>
void registerCounter(std::string_view path, Look look, bool plus) {
    // Names the object after the last path segment: "A/B" gives "B". Without a slash, rfind
    // returns npos, adding 1 wraps to 0, and the whole path is used.
    const std::string name(path.substr(path.rfind('/') + 1));
    // The name is captured as an owned string, but look.sprite remains a view, so its text must
    // outlive the registered template.
    engine::Resources::registerTemplate(std::string(path), [name, look, plus](engine::GameObject* parent) {
        const CounterParts parts = buildCounterParts(parent, name, look, plus);
        auto* counter = parts.root->addComponent<Counter>();
        counter->textValue = parts.text;
        return parts.root;
    });
}

// For counters with flying icons: besides textValue, Counter needs iconPoint, resourceIconTemplate
// and maxSpawningRange. The plus badge is always built.
template <class Counter>
void registerVisualCounter(std::string_view path, PackageRewardType kind, std::string_view iconTemplate) {
    const std::string name(path.substr(path.rfind('/') + 1));
    // Copied into a string so that the lambda does not depend on the caller's view when it runs
    // later.
    const std::string icon(iconTemplate);
    engine::Resources::registerTemplate(std::string(path), [name, kind, icon](engine::GameObject* parent) {
        const CounterParts parts = buildCounterParts(parent, name, kindLook(kind), true);
        auto* counter = parts.root->addComponent<Counter>();
        counter->textValue = parts.text;
        // The counter's own icon serves as the point handed to the flying icons' logic.
        counter->iconPoint = parts.iconPoint;
        counter->resourceIconTemplate = icon;
        counter->maxSpawningRange = 160;  // canvas units: how far the burst reaches
        return parts.root;
    });
}

void registerIcon(std::string_view path, PackageRewardType kind) {
    engine::Resources::registerTemplate(std::string(path), [kind](engine::GameObject* parent) {
        return buildFlyingIcon(parent, kindLook(kind));
    });
}

}  // namespace

void registerAll() {
    // The guard is keyed to this function, so a repeated call returns before registering anything
    // again.
    if (!firstCall<&registerAll>()) return;
    using R = PackageRewardType;
    registerIcon(PATH_ICON_DIAMOND, R::Diamond);
    registerIcon(PATH_ICON_GOLD, R::Gold);
    registerIcon(PATH_ICON_CRYSTAL, R::Crystal);
    registerVisualCounter<UiResourceDiamond>(PATH_COUNTER_DIAMOND, R::Diamond, PATH_ICON_DIAMOND);
    registerVisualCounter<UiResourceGold>(PATH_COUNTER_GOLD, R::Gold, PATH_ICON_GOLD);
    registerVisualCounter<UiResourceCrystal>(PATH_COUNTER_CRYSTAL, R::Crystal, PATH_ICON_CRYSTAL);
    registerCounter<UiResourceStamina>(PATH_COUNTER_STAMINA, kindLook(R::Stamina), true);
    // This counter shows the picture of the MagicScroll kind, and the final false leaves out the
    // plus badge.
    registerCounter<UiResourceMagicBook>(PATH_COUNTER_MAGIC_BOOK, kindLook(R::MagicScroll), false);
    // No reward kind exists for this one, so the Look carries a sprite name instead.
    registerCounter<UiResourceRefiningStone>(PATH_COUNTER_REFINING_STONE, {std::nullopt, ItemSprite::REFINING_STONE}, false);
    registerCounter<UiResourceSoulStone>(PATH_COUNTER_SOUL_STONE, kindLook(R::SoulStone), false);
    // The free-ad ticket counter carries its red dot at the top right.
    engine::Resources::registerTemplate(std::string(PATH_COUNTER_FREE_AD_TICKET), [](engine::GameObject* parent) {
        // Built by hand rather than through registerCounter because the counter also needs its
        // redNotice set; the object name is therefore a literal.
        const CounterParts parts = buildCounterParts(parent, "FreeAdTicket", kindLook(PackageRewardType::FreeAdTicket), true);
        auto* counter = parts.root->addComponent<UiResourceFreeAdTicket>();
        counter->textValue = parts.text;
        engine::GameObject* dot = UiBuild::element("RedNotice", parts.root, {34, 34}, {-12, -12}, {1, 1});
        UiBuild::image(dot, "UI/Badge", engine::Color::white(), false)->setRaycastTarget(false);
        // The dot starts hidden; the counter gets a reference to it through redNotice.
        dot->setActive(false);
        counter->redNotice = dot;
        return parts.root;
    });
}

}  // namespace ResourceTemplates
