#include "Game/Home/MetaTutorialLobby.h"

#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/TExtension.h"

void MetaTutorialLobby::start() {
    if (engine::Prefs::getInt(KEY_SHOWN, 0) > 0) {
        engine::destroy(this);
        return;
    }
    // Stored before the picker opens: a visit cut short does not bring it again.
    engine::Prefs::setInt(KEY_SHOWN, 1);
    engine::Prefs::save();
    TExtension::invokeDelayed(this, OPEN_DELAY, [] {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupTutorialSelectStage();
    });
}
