#pragma once
// Puts the translation of a term into a text: the Text on the same object, or whatever setter it
// was given. It re-texts when enabled, when its term or values change, and at every language switch.
//
//   auto* l = label->addComponent<engine::Localize>();
//   l->setTerm("Settings/Title");
//   l->setParam("STAGE", "5");   // fills {[STAGE]}
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"
#include "engine/i18n/Localization.h"

namespace engine {

class Localize : public Behaviour {
public:
    using Setter = std::function<void(const std::string&)>;

    ~Localize() override;

    const std::string& term() const { return term_; }
    void setTerm(std::string term);
    const Localization::Params& params() const { return params_; }
    // Adds or replaces a named value.
    void setParam(const std::string& name, std::string value);
    void clearParams();
    // Texts this setter instead of the object's Text.
    void setTarget(Setter setter);

    // The text the target shows for the current language.
    std::string localizedText() const;
    // Re-texts now (nothing without a term or a target).
    void refresh();

    void onEnable() override;
    void onDisable() override;
    const char* typeName() const override { return "Localize"; }

private:
    void unsubscribe();

    std::string term_;
    Localization::Params params_;
    Setter setter_;
    Signal<>::Token token_ = 0;
};

}  // namespace engine
