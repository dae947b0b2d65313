/*
 * Keeps a walker's destination on a target: attaching subscribes push to the walker's searching
 * signal, update repeats attach and push, and disabling drops the subscription.
 */
#include "engine/path/DestinationSetter.h"

#include "engine/core/GameObject.h"
#include "engine/path/Walker.h"

namespace engine {

void DestinationSetter::attach() {
    // Runs on every update: without this return each call would add another handler.
    if (walker_) return;
    Walker* w = getComponent<Walker>();
    if (!w) return;
    walker_ = Ref<Walker>(w);
    Ref<DestinationSetter> self(this);
    token_ = w->searching.add([self] {
        if (DestinationSetter* s = self.get()) s->push();
    });
}

void DestinationSetter::detach() {
    if (Walker* w = walker_.get()) w->searching.remove(token_);
    // Cleared so that the next attach looks up the walker and subscribes again.
    walker_ = Ref<Walker>();
    token_ = 0;
}

void DestinationSetter::push() {
    Transform* t = target_.get();
    if (!t) return;
    if (Walker* w = walker_.get()) w->setDestination(t->position());
}

void DestinationSetter::onEnable() {
    attach();
    push();
}

void DestinationSetter::onDisable() { detach(); }

void DestinationSetter::update() {
    attach();  // a walker added after the setter
    push();
}

}  // namespace engine
