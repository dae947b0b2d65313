/*
 * Keeps an editable string and the label that shows it. While focused, update applies the frame's
 * typed text and keys to a copy and hands it to set, which applies the limit, stores the text,
 * refreshes the label and then tells listeners. Focus and the platform's text input are switched
 * on and off together, and Return, deselecting and disabling all end an edit through
 * deactivateInputField, which emits the final text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Byte length of the first `n` code points.
size_t prefixBytes(const std::string& s, size_t n) {
    size_t i = 0, count = 0;
    while (i < s.size() && count < n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        ++count;
    }
    return i;
}

void popCodePoint(std::string& s) {
    if (s.empty()) return;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}

// Typed text without line breaks or other control characters.
std::string printable(const std::string& in) {
    // The cast matters where char is signed: the bytes of multi-byte characters would be negative
    // there and be dropped as control characters.
    std::string out;
    for (char c : in)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out.push_back(c);
    return out;
}

constexpr float kBlinkPeriod = 1.f;

}  // namespace

InputField::~InputField() {
    if (focused_) Input::setTextInputActive(false);
}

void InputField::setCharacterLimit(int n) {
    limit_ = n < 0 ? 0 : n;
    set(text_, true);
}

void InputField::set(std::string t, bool notify) {
    // The cut counts characters, not bytes: a limit of 3 turns "héllo" into "hél", which is 4
    // bytes in UTF-8.
    if (limit_ > 0 && utf8Length(t) > static_cast<size_t>(limit_)) t.resize(prefixBytes(t, static_cast<size_t>(limit_)));
    const bool changed = t != text_;
    text_ = std::move(t);
    refreshLabel();
    if (changed && notify) onValueChanged_.emit(text_);
}

void InputField::setTextComponent(Text* t) {
    textComponent_ = t;
    refreshLabel();
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = g;
    refreshLabel();
}

void InputField::refreshLabel() {
    if (Text* t = textComponent_.get()) {
        // A caret blinks at the end while editing.
        const bool caret = focused_ && blink_ < kBlinkPeriod / 2;
        t->setRichText(false);
        // The caret goes only into the label, never into text_, so listeners don't receive it.
        t->setText(caret ? text_ + "|" : text_);
    }
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty() && !focused_);
}

void InputField::activateInputField() {
    if (focused_ || !isActiveAndEnabled() || !isInteractable()) return;
    focused_ = true;
    blink_ = 0;
    Input::setTextInputActive(true);
    refreshLabel();
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the signal goes out, so a listener that calls back here, or a deselection
    // after Return, doesn't end the edit twice.
    focused_ = false;
    Input::setTextInputActive(false);
    refreshLabel();
    onEndEdit_.emit(text_);
}

void InputField::onPointerClick(PointerEventData&) { activateInputField(); }

void InputField::onDeselect() {
    Selectable::onDeselect();
    deactivateInputField();
}

void InputField::onDisable() {
    deactivateInputField();
    Selectable::onDisable();
}

void InputField::update() {
    if (!focused_) return;
    blink_ += Time::unscaledDeltaTime();
    if (blink_ >= kBlinkPeriod) blink_ -= kBlinkPeriod;
    std::string t = text_;
    bool end = false;
    t += printable(Input::inputString());
    for (KeyCode k : Input::keysDownThisFrame()) {
        if (k == KeyCode::Backspace) popCodePoint(t);
        if (k == KeyCode::Return) end = true;
    }
    set(std::move(t), true);
    // Ending after set makes onValueChanged come before onEndEdit when both fall in one frame.
    if (end) deactivateInputField();
    else refreshLabel();
}

}  // namespace engine
