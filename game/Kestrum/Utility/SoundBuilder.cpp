/*
 * Converts a sound request to and from a JSON object, writing all four fields even when they hold
 * defaults.
 */
#include "Kestrum/Utility/SoundBuilder.h"

void from_json(const nlohmann::json& j, SoundBuilder& b) {
    // The reset comes first because each lookup below falls back on the field's present value.
    b = SoundBuilder{};
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a sound request is an object", &j);
    if (auto it = j.find("clip"); it != j.end()) it->get_to(b.clip);
    b.volumeScale = j.value("volumeScale", b.volumeScale);
    b.delay = j.value("delay", b.delay);
    b.loop = j.value("loop", b.loop);
}

void to_json(nlohmann::json& j, const SoundBuilder& b) {
    j = nlohmann::json::object();
    j["clip"] = b.clip;
    j["volumeScale"] = b.volumeScale;
    j["delay"] = b.delay;
    j["loop"] = b.loop;
}
