#pragma once
// The desktop's native side: an in-process registry of fake classes that stand in for the phone's
// native libraries. Tests register a fake class for what they exercise; the desktop stand-in of the
// publisher SDK registers its own. A fake method receives the argument array and answers a Value
// (null for nothing); it may raise NativeError (or any exception) to fail the call, call back into
// a proxy it was given (from a thread of its own, as a phone would), and send messages back with
// engine::native::sendMessage. Registrations live for the process; calls are recorded per boot.
#include "engine/native/FakeClass.h"
#include "engine/native/NativeRegistry.h"
