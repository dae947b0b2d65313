#include "engine/i18n/Localize.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

Localize::~Localize() { unsubscribe(); }

void Localize::setTerm(std::string term) {
    term_ = std::move(term);
    if (isActiveAndEnabled()) refresh();
}

void Localize::setParam(const std::string& name, std::string value) {
    auto it = std::find_if(params_.begin(), params_.end(), [&](const auto& p) { return p.first == name; });
    if (it != params_.end()) it->second = std::move(value);
    else params_.emplace_back(name, std::move(value));
    if (isActiveAndEnabled()) refresh();
}

void Localize::clearParams() {
    params_.clear();
    if (isActiveAndEnabled()) refresh();
}

void Localize::setTarget(Setter setter) {
    setter_ = std::move(setter);
    if (isActiveAndEnabled()) refresh();
}

std::string Localize::localizedText() const {
    return params_.empty() ? Localization::translate(term_) : Localization::translate(term_, params_);
}

void Localize::refresh() {
    if (term_.empty()) return;
    if (setter_) {
        setter_(localizedText());
        return;
    }
    if (Text* text = gameObject() ? gameObject()->getComponent<Text>() : nullptr) text->setText(localizedText());
}

void Localize::onEnable() {
    if (!token_) {
        // The handler reaches this component through a Ref, so a late switch cannot touch a freed one.
        token_ = Localization::languageChanged().add([self = Ref<Localize>(this)] {
            if (Localize* l = self.get(); l && l->isActiveAndEnabled()) l->refresh();
        });
    }
    refresh();
}

void Localize::onDisable() { unsubscribe(); }

void Localize::unsubscribe() {
    if (token_) Localization::languageChanged().remove(token_);
    token_ = 0;
}

}  // namespace engine
