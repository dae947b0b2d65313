#pragma once
// A button's click sound: play() is bound to the button's click. Before the sound manager exists it
// plays nothing. With a Button on the same object, it binds itself to that button's click.
#include "engine/core/Core.h"

class ButtonSoundAgent : public engine::Behaviour {
public:
    void play();
    const char* typeName() const override { return "ButtonSoundAgent"; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Signal<>::Token clickToken_ = 0;
};
