/*
 * Keeps a process-wide map from name to function and runs its entries on request. Bindings hold
 * only a name and an argument, read from JSON in a short or a long form, and bindClick wraps each
 * in a click listener that looks the name up at the moment of the click.
 */
#include "engine/ui/UiActions.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

// Built on first use, so an action can be registered even during another source file's static
// initialisation.
std::map<std::string, UiActions::Action>& actions() {
    static std::map<std::string, UiActions::Action> m;
    return m;
}

}  // namespace

void UiActions::registerAction(const std::string& name, Action action) {
    if (name.empty() || !action) {
        Log::error("a UI action needs a name and a function");
        return;
    }
    actions()[name] = std::move(action);
}

void UiActions::unregisterAction(const std::string& name) { actions().erase(name); }

bool UiActions::has(const std::string& name) { return actions().count(name) > 0; }

bool UiActions::invoke(const std::string& name, GameObject* sender, const std::string& argument) {
    auto it = actions().find(name);
    if (it == actions().end()) {
        Log::error("unknown UI action '" + name + "'" + (sender ? " called by '" + sender->name() + "'" : std::string()));
        return false;
    }
    const Action action = it->second;  // the action may replace itself
    return Engine::guarded("UI action", name, [&] { action(sender, argument); });
}

void from_json(const nlohmann::json& j, ActionBinding& b) {
    // A bare string such as "Popup.close" is the short form and means an empty argument.
    if (j.is_string()) {
        b.action = j.get<std::string>();
        b.argument.clear();
        return;
    }
    // Throws when the key is absent, so an object must name its action.
    j.at("action").get_to(b.action);
    b.argument = j.contains("argument") ? j.at("argument").get<std::string>() : std::string();
}

void to_json(nlohmann::json& j, const ActionBinding& b) {
    j = nlohmann::json{{"action", b.action}};
    if (!b.argument.empty()) j["argument"] = b.argument;
}

void bindClick(Button* button, const ActionBinding& binding) {
    if (!button) return;
    // The listener keeps a Ref, not the raw pointer, and does nothing once that yields null.
    Ref<Button> self(button);
    button->onClick().add([self, binding] {
        if (Button* b = self.get()) binding.invoke(b->gameObject());
    });
}

void bindClick(Button* button, const std::vector<ActionBinding>& bindings) {
    for (const ActionBinding& b : bindings) bindClick(button, b);
}

}  // namespace engine
