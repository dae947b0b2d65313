#pragma once
// One text row of the talents window's detail panel.
#include <string>

#include "engine/core/Core.h"

namespace engine {
class Text;
}  // namespace engine

class ILvTalentBinder : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textContent;
    void setTextContent(const std::string& content);
    const char* typeName() const override { return "ILvTalentBinder"; }
};
