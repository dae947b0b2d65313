#pragma once
// A one-line text entry. A tap focuses it: the platform's text input starts (the on-screen
// keyboard on a phone), typed text is appended, Backspace removes the last character, Return
// ends the edit, and so does pressing anywhere else. `characterLimit` (in characters, 0 for none)
// cuts what is typed or set beyond it. Listeners hear every change of the text and the end of
// each edit. The shown label is `textComponent`; `placeholder` is shown while the text is empty.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public PointerClickHandler {
public:
    ~InputField() override;

    const std::string& text() const { return text_; }
    void setText(std::string t) { set(std::move(t), true); }
    void setTextWithoutNotify(std::string t) { set(std::move(t), false); }
    int characterLimit() const { return limit_; }
    void setCharacterLimit(int n);

    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);

    Signal<const std::string&>& onValueChanged() { return onValueChanged_; }
    Signal<const std::string&>& onEndEdit() { return onEndEdit_; }

    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    void onPointerClick(PointerEventData& e) override;
    void onDeselect() override;
    void update() override;
    const char* typeName() const override { return "InputField"; }

protected:
    void onDisable() override;

private:
    void set(std::string t, bool notify);
    void refreshLabel();
    std::string text_;
    int limit_ = 0;
    bool focused_ = false;
    float blink_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Signal<const std::string&> onValueChanged_;
    Signal<const std::string&> onEndEdit_;
};

}  // namespace engine
