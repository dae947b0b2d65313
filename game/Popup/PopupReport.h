#pragma once
// The problem report window: four categories, a form, a thank-you. Nothing is sent and the typed
// text is never kept or logged.
#include <string>
#include <string_view>

#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/Popup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class PopupReport : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupReport";
    static constexpr std::string_view ACTION_SUGGEST = "PopupReport.onClickButtonSuggest";
    static constexpr std::string_view ACTION_OTHER = "PopupReport.onClickButtonOther";
    static constexpr std::string_view ACTION_FROZEN = "PopupReport.onClickButtonFrozen";
    static constexpr std::string_view ACTION_CRASH = "PopupReport.onClickButtonCrash";
    static constexpr std::string_view ACTION_SUBMIT = "PopupReport.onClickButtonSubmit";

    // Positive: the category buttons; negative: the detail form.
    engine::Ref<ItemNode> nodeButton_Detail;
    engine::Ref<engine::Text> textDetailTitle;
    engine::Ref<engine::InputField> inputTextReport;

    void onClickButtonSuggest();
    void onClickButtonOther();
    void onClickButtonFrozen();
    void onClickButtonCrash();
    void onClickButtonSubmit();
    void showDetail(const std::string& title);

    static void registerTemplate();
    const char* typeName() const override { return "PopupReport"; }
};
