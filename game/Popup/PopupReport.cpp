/*
 * Runs a report form with two faces held by one ItemNode: the category buttons and the detail
 * form. A category tap goes through showDetail(), which titles and empties the form and turns the
 * node to it. Submit empties the field, thanks the user in a dialog and turns the node back once
 * that dialog closes, so the same window can be used again. The template at the end builds both
 * faces and ties the buttons to the handlers by action name.
 */
#include "Popup/PopupReport.h"

#include <string>
#include <utility>

#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"

// The shared step of the four categories. The field is emptied on each entry, so text typed under
// one category does not show under another; the WithoutNotify form does so without raising the
// field's change event.
void PopupReport::showDetail(const std::string& title) {
    PopupKit::setText(textDetailTitle, title);
    if (engine::InputField* input = inputTextReport.get()) input->setTextWithoutNotify("");
    if (ItemNode* node = nodeButton_Detail.get()) node->setPositive(false);
}

void PopupReport::onClickButtonSuggest() { showDetail(PopupKit::localizedOr("report_suggest", "Suggestion")); }
void PopupReport::onClickButtonOther() { showDetail(PopupKit::localizedOr("report_other", "Other problem")); }
void PopupReport::onClickButtonFrozen() { showDetail(PopupKit::localizedOr("report_frozen", "The game froze")); }
void PopupReport::onClickButtonCrash() { showDetail(PopupKit::localizedOr("report_crash", "The game crashed")); }

void PopupReport::onClickButtonSubmit() {
    // Nothing is sent: the typed text is dropped here.
    if (engine::InputField* input = inputTextReport.get()) input->setTextWithoutNotify("");
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // The dialog's listener runs later, when this window may be gone, so it holds a Ref and tests
    // it rather than keeping a raw this.
    engine::Ref<PopupReport> self(this);
    auto backToCategories = [self] {
        if (PopupReport* window = self.get())
            if (ItemNode* node = window->nodeButton_Detail.get()) node->setPositive(true);
    };
    // Without a canvas there is no dialog whose closing could turn the node back, so that is done
    // at once.
    if (!canvas) {
        backToCategories();
        return;
    }
    canvas->showDialogOneButton(PopupKit::localizedOr("report_thanks_title", "Thank you"),
                                PopupKit::localizedOr("report_thanks_content", "Your report helps us make the game better."),
                                PopupKit::localizedOr("report_thanks_button", "OK"))
        ->setOnClosedListener(backToCategories);
}

// ---- Template ----

namespace {

// Leaves 50 on each side of the two 800 wide faces.
constexpr engine::Vector2 kReportPanel{900, 1200};

engine::GameObject* buildReport(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupReport>(parent, kReportPanel, "Report a problem", &root);

    engine::GameObject* categories = UiBuild::element("Categories", root, {800, 900}, {0, -60});
    // The order here is the order on screen, top to bottom. Each label stands beside its action,
    // so a pair can be moved without changing which handler it calls.
    const std::pair<const char*, std::string_view> buttons[4] = {{"Suggestion", PopupReport::ACTION_SUGGEST},
                                                                 {"The game froze", PopupReport::ACTION_FROZEN},
                                                                 {"The game crashed", PopupReport::ACTION_CRASH},
                                                                 {"Other problem", PopupReport::ACTION_OTHER}};
    // The y values run 270, 90, -90, -270: steps of 180 for buttons 130 high, which leaves gaps of
    // 50. A fifth button would need new spacing and a new array size.
    for (int i = 0; i < 4; ++i)
        PopupKit::button(std::string("Button") + std::to_string(i), categories, "UI/Button", buttons[i].first, {640, 130},
                         {0, 270.f - 180.f * static_cast<float>(i)}, buttons[i].second);

    // Same size and place as the categories, since only one of the two shows at a time.
    engine::GameObject* detail = UiBuild::element("Detail", root, {800, 900}, {0, -60});
    window->textDetailTitle = PopupKit::text("TextDetailTitle", detail, "", {780, 90}, {0, 360}, 50, UiBuild::titleColor(), true);
    engine::GameObject* field = UiBuild::element("InputTextReport", detail, {760, 440}, {0, 40});
    UiBuild::image(field, "UI/PanelDark");
    engine::Text* typed = PopupKit::text("Text", field, "", {720, 400}, {0, 0}, 40, UiBuild::textColor());
    engine::Text* hint = PopupKit::staticText("Placeholder", field, "Tell us what happened...", {720, 400}, {0, 0}, 40,
                                              UiBuild::textDimColor());
    auto* input = field->addComponent<engine::InputField>();
    // The field writes the typed text into one Text and shows the other while it is empty; both
    // fill the same area.
    input->setTextComponent(typed);
    input->setPlaceholder(hint);
    input->setCharacterLimit(500);
    window->inputTextReport = input;
    PopupKit::button("ButtonSubmit", detail, "UI/ButtonGreen", "Send", {420, 130}, {0, -330}, PopupReport::ACTION_SUBMIT);

    auto* node = root->addComponent<ItemNode>();
    node->itemPositive = categories;
    node->itemNegative = detail;
    // Called after both items are assigned, because it shows one and hides the other; the window
    // therefore opens on the categories.
    node->setPositive(true);
    window->nodeButton_Detail = node;
    return root;
}

}  // namespace

// firstCall is keyed by this function, so later calls return before registering anything again. An
// action constant left out here would leave its button without a handler.
void PopupReport::registerTemplate() {
    if (!firstCall<&PopupReport::registerTemplate>()) return;
    PopupKit::registerWindow<PopupReport>(buildReport);
    PopupKit::registerClick<PopupReport, &PopupReport::onClickButtonSuggest>(ACTION_SUGGEST);
    PopupKit::registerClick<PopupReport, &PopupReport::onClickButtonOther>(ACTION_OTHER);
    PopupKit::registerClick<PopupReport, &PopupReport::onClickButtonFrozen>(ACTION_FROZEN);
    PopupKit::registerClick<PopupReport, &PopupReport::onClickButtonCrash>(ACTION_CRASH);
    PopupKit::registerClick<PopupReport, &PopupReport::onClickButtonSubmit>(ACTION_SUBMIT);
}
