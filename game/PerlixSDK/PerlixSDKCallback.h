#pragma once
// The component through which the publisher's native SDK answers: it sits on the child object of
// the SDK front's object that the native side addresses by name, and declares one handler per
// message the SDK sends (sixty of them). Each handler takes the message's text payload, reads it
// into its record and hands it to whoever waits: the SDK front, the account facade's delegates,
// the attribution holder, or the ad listeners held by the SDK's ads interface.
//
// Two kinds of handler:
//   - queued: start-up, app jump, privacy form, attribution, share and account answers. The
//     handler only hands the payload over to the main-thread dispatcher; the payload is read when
//     the work runs (in the dispatcher's update of the frame the message is delivered in), and
//     the work items run in the order their messages arrived. Account answers write no log line.
//   - at once: ad events, the ad-active notice and the remote configuration, inside the delivery.
//     So an ad event runs before the queued work of an answer delivered before it in the same frame.
//
// A payload that does not read (not JSON, not an object, a member of the wrong type) is logged as
// an error and calls nobody. An empty payload gives no record: a queued handler passes that on as
// an empty optional, an ad handler that reads a record calls no listener, a raw-text handler passes
// the empty text on. A missing front, delegate or listener drops the answer.
#include <string>

#include "engine/core/Core.h"
#include "engine/native/Messages.h"

class PerlixSDKCallback : public engine::native::MessageReceiver {
public:
    // The receiver made last; never cleared (it reads as none once its object is gone).
    static engine::Ref<PerlixSDKCallback> instance() { return instance_; }

    PerlixSDKCallback();

    const char* typeName() const override { return "PerlixSDKCallback"; }

private:
    void declareQueuedHandlers();
    void declareAccountHandlers();
    void declareAdHandlers();
    void declareOtherHandlers();

    static engine::Ref<PerlixSDKCallback> instance_;
};
