#pragma once
// Reveals the Text on its object a few characters at a time. It starts when enabled (and again
// whenever the text changes); `onAllShown` is heard once the whole text is visible, also after a
// skip, which shows everything at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"

namespace engine {

class Text;

class TypewriterText : public Behaviour {
public:
    float charactersPerSecond() const { return speed_; }
    // Values that are not positive show the text at once.
    void setCharactersPerSecond(float cps) { speed_ = cps; }
    bool playOnEnable() const { return playOnEnable_; }
    void setPlayOnEnable(bool on) { playOnEnable_ = on; }
    bool useUnscaledTime() const { return unscaled_; }
    void setUseUnscaledTime(bool on) { unscaled_ = on; }

    // Sets the text and reveals it from the start.
    void showText(std::string text);
    // Reveals the current text from the start.
    void play();
    // Shows the whole text at once.
    void skip();
    bool isRevealing() const { return revealing_; }
    Signal<>& onAllShown() { return onAllShown_; }

    void onEnable() override;
    void update() override;
    const char* typeName() const override { return "TypewriterText"; }

private:
    Text* text() const;
    void finish();
    float speed_ = 30;
    bool playOnEnable_ = true;
    bool unscaled_ = false;
    bool revealing_ = false;
    float progress_ = 0;
    std::string revealed_;  // the text being revealed
    Signal<> onAllShown_;
};

}  // namespace engine
