#pragma once
// Registration of the UI framework's templates (the two canvases and the windows opened under a
// custom id) and of the named actions their buttons call. Once per process, before the first
// scene is built; a second call does nothing.
namespace UiTemplates {

void registerAll();

// The parts of registerAll, each next to the classes it builds.
void registerCanvasTemplates();
void registerDialogTemplates();
void registerPopupTemplates();
void registerUiActions();

}  // namespace UiTemplates
