/*
 * Keeps one consent component and turns its operations into static calls on the Java class named
 * by javaClassName. instance() finds or makes the component, and awake() decides which one stays
 * when there are several. The calls go through callStatic, which turns a failure into a warning
 * and a default answer. DoInit and ShowPrivacyOptionsForm store their delegates before starting
 * the native call, which also gets a new listener object for the answer.
 */
#include "PerlixSDK/PerlixSDKGoogleUMP.h"

#include <memory>
#include <type_traits>

#include "PerlixSDK/GoogleUMPInitListener.h"
#include "PerlixSDK/GoogleUMPPrivacyListener.h"
#include "PerlixSDK/PerlixSDKConstants.h"

namespace C = PerlixSDKConstants;
namespace CM = PerlixSDKConstants::ConsentMethod;
using engine::native::Args;
using engine::native::NativeClass;
using engine::native::NativeError;

engine::Ref<PerlixSDKGoogleUMP> PerlixSDKGoogleUMP::instance_;
const std::string PerlixSDKGoogleUMP::javaClassName = C::kConsentClass;

namespace {

const std::string kCallPrefix = std::string(C::kLogPrefix) + "consent call ";

}  // namespace

// A component already being destroyed counts as none, so a replacement can be made before the old
// one is gone.
PerlixSDKGoogleUMP* PerlixSDKGoogleUMP::instance() {
    // Every live component that was ever created is the instance (a later one destroys itself), so
    // no live one exists when instance_ reads as none.
    if (PerlixSDKGoogleUMP* current = instance_.get(); current && !current->isDestroying()) return current;
    auto* go = engine::GameObject::create(C::Front::kConsentObjectName);
    auto* ump = go->addComponent<PerlixSDKGoogleUMP>();
    engine::dontDestroyOnLoad(go);
    // Made during a build, it wakes only when the build ends: it is the instance from now on.
    instance_ = ump;
    return ump;
}

void PerlixSDKGoogleUMP::awake() {
    // When instance() made this component, instance_ may already point to it; the test against
    // this keeps it from destroying itself. A real duplicate takes its whole game object with it,
    // including other components there.
    if (PerlixSDKGoogleUMP* current = instance_.get(); current && current != this && !current->isDestroying()) {
        engine::destroy(gameObject());
        return;
    }
    instance_ = this;
}

// T selects the native call. Void stands in for void so that T{} is valid for each result type: an
// empty struct, false or no text.
template <class T>
T PerlixSDKGoogleUMP::callStatic(const std::string& className, const std::string& method, const Args& args) {
    engine::Log::info(kCallPrefix + method + " begins");
    try {
        // The lookup is inside the try, so a missing class ends the same way as a failed call.
        const NativeClass cls = NativeClass::find(className);
        if constexpr (std::is_same_v<T, Void>) {
            cls.callStatic(method, args);
            return T{};
        } else if constexpr (std::is_same_v<T, bool>) {
            return cls.callStaticBool(method, args);
        } else {
            static_assert(std::is_same_v<T, SdkText>, "a consent call answers nothing, a bool or a text");
            return cls.callStaticText(method, args);
        }
    } catch (const std::exception& e) {
        engine::Log::warning(kCallPrefix + method + " failed: " + e.what());
        return T{};
    }
}

// The template body is visible only in this source file, so code elsewhere links against these
// three instantiations.
template Void PerlixSDKGoogleUMP::callStatic<Void>(const std::string&, const std::string&, const Args&);
template bool PerlixSDKGoogleUMP::callStatic<bool>(const std::string&, const std::string&, const Args&);
template SdkText PerlixSDKGoogleUMP::callStatic<SdkText>(const std::string&, const std::string&, const Args&);

void PerlixSDKGoogleUMP::SetEuropean(bool isEuropean) { callStatic<Void>(javaClassName, CM::setEuropean, {isEuropean}); }

void PerlixSDKGoogleUMP::SetDebugGeography(bool debugGeography) {
    callStatic<Void>(javaClassName, CM::setDebugGeography, {debugGeography});
}

void PerlixSDKGoogleUMP::SetForceTesting(bool isForceTesting) {
    callStatic<Void>(javaClassName, CM::setForceTesting, {isForceTesting});
}

void PerlixSDKGoogleUMP::AddTestDeviceHashedId(const SdkText& deviceHashedId) {
    callStatic<Void>(javaClassName, CM::addTestDeviceHashedId, {deviceHashedId});
}

bool PerlixSDKGoogleUMP::isPrivacyOptionsRequired() { return callStatic<bool>(javaClassName, CM::isPrivacyOptionsRequired, {}); }

SdkText PerlixSDKGoogleUMP::GetUMPParameters() { return callStatic<SdkText>(javaClassName, CM::getUMPParameters, {}); }

engine::native::NativeObject PerlixSDKGoogleUMP::hostObject() {
    return NativeClass::find(C::kHostClass).getStaticObject(C::kHostField);
}

void PerlixSDKGoogleUMP::DoInit(Action initSDK, Action success, FailAction fail) {
    initSDKDelegate = std::move(initSDK);
    gatherSuccessDelegate = std::move(success);
    gatherFailDelegate = std::move(fail);
    // Read outside callStatic, so an error here is not swallowed; by then the new delegates have
    // already replaced the old.
    const engine::native::NativeObject host = hostObject();
    // A failed start is only logged: none of the three delegates is called from here, and the
    // caller gets no sign of it.
    callStatic<Void>(javaClassName, CM::startConsent, {host, std::make_shared<GoogleUMPInitListener>()});
}

void PerlixSDKGoogleUMP::ShowPrivacyOptionsForm(Action success, FailAction fail) {
    formSuccessDelegate = std::move(success);
    formFailDelegate = std::move(fail);
    const engine::native::NativeObject host = hostObject();
    callStatic<Void>(javaClassName, CM::showPrivacyOptionsForm, {host, std::make_shared<GoogleUMPPrivacyListener>()});
}
