#pragma once
// The SDK bridge's direct route to the native consent service: consent gathering, the privacy
// options form, whether privacy options are required, the consent parameters, and the service's
// switches. Each operation calls the consent class itself, synchronously; an error of that call is
// logged and swallowed (the operation then answers false or none).
//
// Consent gathering and the privacy form answer later through two listener objects that the native
// side calls, from any of its threads. A listener only hands the answer to the main-thread
// dispatcher; on the main thread the answer goes to the delegates that the last call of its
// operation stored (`instance()` at that time), in the order the answers arrived. An answer whose
// delegate is not set is dropped. Answers never clear the delegates.
#include <cstdint>
#include <functional>
#include <string>

#include "PerlixSDK/bean/SdkJson.h"
#include "engine/core/Core.h"
#include "engine/native/Native.h"

// The result type of a consent call that answers nothing.
struct Void {};

class PerlixSDKGoogleUMP : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    using FailAction = std::function<void(int32_t code, const SdkText& message)>;

    // The live component; when there is none, a new persistent object is made for one.
    static PerlixSDKGoogleUMP* instance();
    static const std::string javaClassName;

    void SetEuropean(bool isEuropean);
    void SetDebugGeography(bool debugGeography);
    void SetForceTesting(bool isForceTesting);
    void AddTestDeviceHashedId(const SdkText& deviceHashedId);
    // False when the consent class is missing or its call fails.
    bool isPrivacyOptionsRequired();
    // None when the consent class is missing or its call fails.
    SdkText GetUMPParameters();
    // The delegates are stored first; an error reading the host object then reaches the caller.
    void DoInit(Action initSDK, Action success, FailAction fail);
    void ShowPrivacyOptionsForm(Action success, FailAction fail);

    Action initSDKDelegate;
    Action gatherSuccessDelegate;
    FailAction gatherFailDelegate;
    Action formSuccessDelegate;
    FailAction formFailDelegate;

    // One consent call: a log line, the call, and the default of T (false, none) on any error.
    template <class T>
    static T callStatic(const std::string& className, const std::string& method, const engine::native::Args& args);

    const char* typeName() const override { return "PerlixSDKGoogleUMP"; }

protected:
    void awake() override;

private:
    static engine::native::NativeObject hostObject();
    static engine::Ref<PerlixSDKGoogleUMP> instance_;
};
