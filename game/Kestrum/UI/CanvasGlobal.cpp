/*
 * Places, reuses and opens windows on one persistent canvas, which awake claims and onDestroy
 * gives up together with the handlers plugged into the helpers. A show call runs through openPopup
 * to openPopupObject, which takes the object from popupCache or places a new one, checks, parents
 * and activates it; then the window is opened and announced through popupRequested. The same cache
 * answers whether a window is shown and when the scene's raycast blocker may go. One-time
 * tutorials take a separate path: a saved flag, a delayed placement and two callbacks.
 */
#include "Kestrum/UI/CanvasGlobal.h"

#include <tuple>
#include <utility>

#include "Helper/GameToast.h"
#include "Helper/GameplayHelper.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/StaminaHelper.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/UI/CanvasLocal.h"
#include "Kestrum/UI/Dialog.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/UI/Toast.h"
#include "Kestrum/UI/TutorialDirector.h"
#include "engine/tween/Tween.h"

engine::Ref<CanvasGlobal> CanvasGlobal::instance_;

// Null both without a canvas and when canvasTransform is unset, so callers must cope with it;
// loadOneTimeTutorial then places its copy without a parent.
engine::Transform* CanvasGlobal::instanceTransform() {
    CanvasGlobal* canvas = instance();
    return canvas ? canvas->canvasTransform.get() : nullptr;
}

std::string CanvasGlobal::qualifiedName(std::string_view className) {
    std::string key(UiConstants::CLASS_NAMESPACE);
    key += '.';
    key += className;
    return key;
}

void CanvasGlobal::awake() {
    // A canvas that is already being destroyed does not count as the current one, so a new canvas
    // waking in that moment takes over instead of removing itself.
    if (CanvasGlobal* current = instance_.get(); current && current != this && !current->isDestroying()) {
        // The first canvas survives every later scene; a copy made by a later scene goes.
        engine::destroy(gameObject());
        // Leaving here keeps the duplicate from claiming instance_ or registering the handlers a
        // second time.
        return;
    }
    instance_ = this;
    // The root is kept rather than this object alone, because the canvas may sit below other
    // objects that have to survive with it.
    engine::dontDestroyOnLoad(transform()->root()->gameObject());
    if (engine::CanvasGroup* group = groupSceneTransition.get()) group->gameObject()->setActive(false);
    // The stores show their toasts through the game's toast seam: from now on it is this canvas.
    GameToast::setHandler([](const std::string& message, float lifeTime) {
        // The canvas is looked up at each call instead of being captured, so the handler holds no
        // pointer that could outlive it.
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) {
            canvas->showToast(message, lifeTime);
        } else {
            engine::Log::info("toast (no canvas): " + message);
        }
    });
    // The stores stand below the windows they open: they reach them through this canvas.
    StaminaHelper::setBuyWindowOpener([] {
        // Without a canvas this request is dropped silently, while the ready window's opener below
        // logs an error.
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupBuyStamina();
    });
    GameplayHelper::setReadyWindowOpener([] {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupReady();
        else engine::Log::error("no global canvas to open the ready window on");
    });
}

void CanvasGlobal::onDestroy() {
    // A duplicate turned away by awake, or a canvas that another has replaced, must not unplug the
    // handlers that now serve the current one.
    if (instance_.get() != this) return;
    GameToast::setHandler(nullptr);
    StaminaHelper::setBuyWindowOpener(nullptr);
    GameplayHelper::setReadyWindowOpener(nullptr);
}

// ---- Cache ----

engine::GameObject* CanvasGlobal::openPopupObject(const std::string& key, const std::string& path,
                                                  engine::Transform* parent, std::string_view className,
                                                  WindowCheck check) {
    // A parent that is being destroyed would take the window with it, so the canvas stands in. If
    // canvasTransform is unset too, the window is placed without a parent.
    if (!parent || parent->isDestroying()) parent = canvasTransform.get();
    engine::GameObject* go = nullptr;
    const auto cached = popupCache.find(key);
    // An entry whose object has gone counts as a miss; the copy placed below then overwrites it
    // under the same key, unless that copy prevents caching.
    if (cached != popupCache.end() && cached->second && !cached->second->isDestroying()) {
        go = cached->second.get();
        // A custom id alone forms the key, so one id opened as two window classes finds the same
        // object, which may lack the class asked for now. That object stays in the cache, since it
        // still serves the other class.
        if (!check(go)) {
            reportMissingComponent(go, className);
            return nullptr;
        }
    } else {
        go = engine::Resources::instantiate(path, parent ? parent->gameObject() : nullptr);
        if (!go) return nullptr;  // the missing template is logged by the resources
        if (!check(go)) {
            reportMissingComponent(go, className);
            // Unlike a cached object, this copy has no other user yet, so it is removed instead of
            // being left on the canvas.
            engine::destroy(go);
            return nullptr;
        }
        // Safe to reach only after the check above, which proves the window class is on the
        // object. A window that prevents caching gets a new copy at each opening.
        if (!go->getComponent<Popup>()->preventCaching) popupCache[key] = go;
    }
    // Needed for a reused window, which may have been opened under another parent last time.
    if (parent) go->transform()->setParent(parent, true);
    // Activation comes before openPopup calls Open, so Open starts on an object that has been
    // switched on.
    go->setActive(true);
    return go;
}

void CanvasGlobal::openWindow(Popup* window) {
    if (window) window->Open();
}

engine::Signal<const CanvasGlobal::PopupRequest&>& CanvasGlobal::popupRequested() {
    // Created on first use and shared by all canvases, so a listener can connect before any canvas
    // exists.
    static engine::Signal<const PopupRequest&> requested;
    return requested;
}

void CanvasGlobal::reportMissingComponent(engine::GameObject* go, std::string_view className) {
    engine::Log::error(std::string(UiConstants::LOG_NO_WINDOW_COMPONENT) + std::string(className) + " ('" +
                       go->name() + "')");
}

bool CanvasGlobal::isCachedAndShown(const std::string& key) const {
    const auto it = popupCache.find(key);
    if (it == popupCache.end()) return false;
    const engine::GameObject* go = it->second.get();
    // A window below an inactive parent counts as not shown. One that was never cached because it
    // prevents caching reports false even while it is on screen.
    return go && !go->isDestroying() && go->activeInHierarchy();
}

void CanvasGlobal::clearPopupCache(std::string_view id) {
    if (id.empty()) return;
    // The map's transparent comparison lets find take the string_view without building a string.
    // After the erase, the next opening under this key places a new copy.
    if (const auto it = popupCache.find(id); it != popupCache.end()) popupCache.erase(it);
}

// ---- Toast and blocker ----

void CanvasGlobal::showToast(const std::string& message, float lifeTime) {
    // With no toast set, the message is dropped without a log entry.
    if (Toast* t = toast.get()) t->show(message, lifeTime);
}

void CanvasGlobal::turnOnLocalRaycastBlocker() {
    if (CanvasLocal* local = CanvasLocal::instance()) local->setRaycastBlockerEnabled(true);
}

void CanvasGlobal::checkToTurnOffLocalRaycastBlocker(engine::GameObject* closingPopup) {
    CanvasLocal* local = CanvasLocal::instance();
    if (!local) return;
    // Only cached windows count: a window that prevents caching never keeps the blocker up.
    for (const auto& [key, ref] : popupCache) {
        const engine::GameObject* go = ref.get();
        // The closing window may still be active at this point, so it is left out of the count.
        // With A and B open, closing A leaves the blocker up because of B; closing B once A is
        // inactive takes it down.
        if (go && !go->isDestroying() && go->activeSelf() && go != closingPopup) return;
    }
    local->setRaycastBlockerEnabled(false);
}

// ---- The show family ----

Popup* CanvasGlobal::showPopupLoadingBlocker() { return openPopup<Popup>(UiConstants::ID_LOADING_BLOCKER); }

// Listeners of popupRequested get the class name of Popup here, not the custom id, which only
// selects the cache key and the template.
Popup* CanvasGlobal::showPopupBossIncoming() { return openPopup<Popup>(UiConstants::ID_BOSS_INCOMING); }

std::shared_ptr<DialogListener> CanvasGlobal::openDialog(std::string_view customId, const std::string& title,
                                                         const std::string& content, const std::string& buttonLeft,
                                                         const std::optional<std::string>& buttonRight) {
    // Created before the dialog opens and returned in either case, so callers never get null. A
    // reused dialog is handed a new listener at each opening.
    auto listener = std::make_shared<DialogListener>();
    if (Dialog* dialog = openPopup<Dialog>(customId)) {
        // Only an absent value selects the one-button form; an empty string still counts as a
        // second button.
        if (buttonRight) {
            dialog->setText(title, content, buttonLeft, *buttonRight, listener);
        } else {
            dialog->setText(title, content, buttonLeft, listener);
        }
    }
    return listener;
}

std::shared_ptr<DialogListener> CanvasGlobal::openTemplateDialog(std::string_view customId) {
    auto listener = std::make_shared<DialogListener>();
    // Only the listener is handed over; no texts are set here, unlike in openDialog.
    if (Dialog* dialog = openPopup<Dialog>(customId)) dialog->setListener(listener);
    return listener;
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogOneButton(const std::string& title, const std::string& content,
                                                                  const std::string& button) {
    return openDialog(UiConstants::ID_DIALOG_ONE_BUTTON, title, content, button, std::nullopt);
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogTwoButton(const std::string& title, const std::string& content,
                                                                  const std::string& buttonLeft,
                                                                  const std::string& buttonRight) {
    return openDialog(UiConstants::ID_DIALOG_TWO_BUTTON, title, content, buttonLeft, buttonRight);
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogConfirmAdBooster(const std::string& textContent) {
    return openDialog(UiConstants::ID_DIALOG_CONFIRM_AD_BOOSTER, std::string(UiConstants::AD_BOOSTER_TITLE),
                      textContent, std::string(UiConstants::AD_BOOSTER_BUTTON_LEFT),
                      std::string(UiConstants::AD_BOOSTER_BUTTON_RIGHT));
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogBuyPrivilegeMonthlyPass() {
    return openTemplateDialog(UiConstants::ID_DIALOG_BUY_PRIVILEGE_MONTHLY_PASS);
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogBuyValueMonthlyPass() {
    return openTemplateDialog(UiConstants::ID_DIALOG_BUY_VALUE_MONTHLY_PASS);
}

// ---- Tutorials ----

bool CanvasGlobal::loadOneTimeTutorial(const std::string& resourceName, float delay, engine::Transform* parent,
                                       std::function<void(TutorialDirector*)> onStarted,
                                       std::function<void()> onEndedOrSkipped) {
    // The template path doubles as the preference key, so renaming a template makes its tutorial
    // show again to players who have already seen it.
    if (engine::Prefs::getInt(resourceName, 0) > 0) return false;
    if (!engine::Resources::hasTemplate(resourceName)) {
        // Nothing to show: the flag stays unset, so the tutorial shows once it exists.
        engine::Log::error("loadOneTimeTutorial: there is no tutorial template at '" + resourceName + "'");
        // On a false result neither callback runs, so the caller must itself let go of anything it
        // prepared for the tutorial.
        return false;
    }
    // Stored before it shows: a tutorial cut short by quitting is not shown again.
    engine::Prefs::setInt(resourceName, 1);
    engine::Prefs::save();
    // Remembered apart from the reference, because a null reference later could mean either that
    // no parent was given or that the given one has gone. The first case falls back to the canvas,
    // the second drops the tutorial.
    const bool parentGiven = parent != nullptr;
    engine::Ref<engine::Transform> parentRef(parent);
    auto place = [resourceName, parentGiven, parentRef, onStarted = std::move(onStarted),
                  onEndedOrSkipped = std::move(onEndedOrSkipped)] {
        // A tutorial that cannot be placed has ended: its starter lets go of what it held for it.
        auto endUnshown = [&onEndedOrSkipped] {
            if (onEndedOrSkipped) onEndedOrSkipped();
        };
        // The canvas is asked for when the delay ends, not when it starts, so one created in the
        // meantime is used.
        engine::Transform* under = parentGiven ? parentRef.get() : instanceTransform();
        if (parentGiven && !under) {
            engine::Log::warning("loadOneTimeTutorial: the parent of '" + resourceName + "' is gone; it is not shown");
            endUnshown();
            return;
        }
        engine::GameObject* go = engine::Resources::instantiate(resourceName, under ? under->gameObject() : nullptr);
        if (!go) {
            endUnshown();
            return;
        }
        auto* director = go->getComponent<TutorialDirector>();
        if (!director) {
            engine::Log::error("loadOneTimeTutorial: '" + resourceName + "' has no tutorial director at its root");
            engine::destroy(go);
            endUnshown();
            return;
        }
        // Set before onStarted runs, so the end is still reported if onStarted finishes the
        // tutorial at once.
        director->onTutEndedOrSkipped = onEndedOrSkipped;
        if (onStarted) onStarted(director);
    };
    engine::Tween t = engine::Tween::delayedCall(delay, std::move(place), true);
    // Ties the wait to the canvas object when there is one; without a canvas the delayed call is
    // left unlinked.
    if (CanvasGlobal* canvas = instance()) t.setLink(canvas->gameObject());
    // True means scheduled, not shown: placement can still fail after the delay, and then
    // onEndedOrSkipped runs without onStarted.
    return true;
}
