/*
 * Switches a ready-window entry between its own, hidden and revealed looks. setHidden shrinks the
 * picture and the name to scale zero under the hidden mark; reveal, at once or through
 * revealDelayed, drops the mark and tweens both back to full size. Missing parts are skipped by
 * the null checks.
 */
#include "Popup/ILvReadyEntry.h"

#include <string>

#include "Helper/PlayerNameHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/ILvCharacterReady.h"
#include "Popup/NightPreviewTemplates.h"
#include "engine/tween/Tween.h"

namespace {

void setActive(engine::GameObject* go, bool on) {
    if (go) go->setActive(on);
}

void setScale(engine::Transform* t, float s) {
    if (t) t->setLocalScale({s, s, s});
}

void grow(engine::Transform* t, engine::GameObject* link) {
    if (!t) return;
    // OutBack overshoots full size briefly before settling at 1; the link ties the tween to the
    // entry's object.
    engine::Tween::scale(t, 1.f, ILvReadyEntry::REVEAL_SECONDS).setEase(engine::Ease::OutBack).setUpdate(true).setLink(link);
}

}  // namespace

void ILvReadyEntry::setOwnEntry() {
    if (engine::Text* name = textName.get()) name->gameObject()->setActive(false);
    if (ItemNode* node = nodeBgActive.get()) node->setPositive(true);
    setActive(iconPositioning.get(), true);
    setActive(iconHidden.get(), false);
}

void ILvReadyEntry::setHidden() {
    if (ItemNode* node = nodeBgActive.get()) node->setPositive(false);
    setActive(iconPositioning.get(), false);
    setActive(iconHidden.get(), true);
    setScale(modelTransform(), 0.f);
    setScale(textName ? textName->transform() : nullptr, 0.f);
}

void ILvReadyEntry::revealDelayed(float seconds) {
    engine::Ref<ILvReadyEntry> self(this);
    engine::Tween::sequence()
        .appendInterval(seconds)
        .appendCallback([self] {
            if (ILvReadyEntry* entry = self.get()) entry->reveal();
        })
        .setUpdate(true)
        .setLink(gameObject());
}

void ILvReadyEntry::reveal() {
    setActive(iconHidden.get(), false);
    grow(modelTransform(), gameObject());
    grow(textName ? textName->transform() : nullptr, gameObject());
}

bool ILvReadyEntry::isHidden() const {
    // The mark itself is the state: an entry without one is never reported hidden, and the answer
    // turns false when reveal starts, before the growth has finished.
    const engine::GameObject* mark = iconHidden.get();
    return mark && mark->activeSelf();
}
