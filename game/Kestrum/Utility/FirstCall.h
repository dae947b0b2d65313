#pragma once
// The once-per-process guard of a registration function:
//
//     void PopupReport::registerTemplate() {
//         if (!firstCall<&PopupReport::registerTemplate>()) return;
//         ...
//
// true on the first call only. Each function passes its own address, so each has a flag of its own
// (a function template, one per instantiation). The flag is set before the body runs, so a
// registration that reaches itself again through another returns at once.
template <auto Fn>
bool firstCall() {
    static bool called = false;
    if (called) return false;
    called = true;
    return true;
}
