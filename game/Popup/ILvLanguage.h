#pragma once
#include <string_view>

#include "Helper/LanguageInfo.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One language of the language window.
class ILvLanguage : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ILvLanguage";
    static constexpr std::string_view ACTION_CLICK = "ILvLanguage.onClick";

    engine::Ref<engine::Image> flag;
    engine::Ref<engine::Text> textLangName;
    engine::Ref<engine::GameObject> markerActive;
    LanguageInfo languageInfo;
    // The item whose marker is shown, or none.
    static engine::Ref<ILvLanguage> currentItem;

    // The row's template and its tap action.
    static void registerTemplate();
    void setData(const LanguageInfo& info);
    void onClick();
    const char* typeName() const override { return "ILvLanguage"; }
};
