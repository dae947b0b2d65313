#pragma once
// Named actions that data can call, so templates can be data: a button's click or an animation's
// event names an action (and optionally a text argument) and the registry runs it. The game
// registers its actions once (they live for the whole process); a binding looks its action up each
// time it fires, so bindings may be made before the action is registered.
//
//   UiActions::registerAction("Popup.close", [](GameObject* sender, const std::string&) {...});
//   bindClick(button, {"Popup.close", ""});
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Button;

class UiActions {
public:
    // The object that fired the action (the button's object) and the binding's argument.
    using Action = std::function<void(GameObject* sender, const std::string& argument)>;
    // Registers or replaces an action.
    static void registerAction(const std::string& name, Action action);
    static void unregisterAction(const std::string& name);
    static bool has(const std::string& name);
    // Runs the action; an unknown name is logged as an error and runs nothing (false). An
    // exception from the action is logged and the caller goes on.
    static bool invoke(const std::string& name, GameObject* sender, const std::string& argument = {});
};

// One call of a named action, as a template writes it: {"action": "Popup.close", "argument": "x"}.
struct ActionBinding {
    std::string action;
    std::string argument;
    bool invoke(GameObject* sender) const { return UiActions::invoke(action, sender, argument); }
};
void from_json(const nlohmann::json& j, ActionBinding& b);
void to_json(nlohmann::json& j, const ActionBinding& b);

// Adds the bindings to the button's click actions, in order.
void bindClick(Button* button, const std::vector<ActionBinding>& bindings);
void bindClick(Button* button, const ActionBinding& binding);

}  // namespace engine
