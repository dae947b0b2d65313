#pragma once
// Typed values over the stored preferences, which themselves keep only integers and texts here:
// booleans, 64-bit integers (two integers), vectors, quaternions, colours, and arrays packed into one
// byte block per key (a type tag byte, then the elements) stored as Base64 text.
//
// Number arrays:  tag, then 4 little-endian bytes per component (floats as IEEE single bits).
// Boolean arrays: tag 2, a 32-bit little-endian count, then the bits, least significant first.
// String arrays:  Base64 of (tag 3, one length byte per string), a separator, the strings back to
//                 back. Lengths count 16-bit code units, and a string must be shorter than 256 of them.
//
// Reading never throws. A missing key gives the caller's default (or an empty array). A stored
// value that does not fit its format, invalid Base64 included, is logged and reads as an empty
// array, or as the zero vector, the identity quaternion or transparent black.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class PlayerPrefsX {
public:
    enum class ArrayType : uint8_t { Float = 0, Int32 = 1, Bool = 2, String = 3, Vector2 = 4, Vector3 = 5, Quaternion = 6, Color = 7 };

    struct Quaternion {
        float x = 0, y = 0, z = 0, w = 1;
        bool operator==(const Quaternion&) const = default;
    };

    // A stored boolean array may not claim more elements than this; more is taken as damage.
    static constexpr int32_t MAX_BOOL_COUNT = 65536;
    // A string of this many 16-bit code units or more cannot be stored in a string array.
    static constexpr size_t MAX_STRING_UNITS = 256;

    static bool SetBool(const std::string& name, bool value);
    static bool GetBool(const std::string& name);
    static bool GetBool(const std::string& name, bool defaultValue);

    static void SetLong(const std::string& key, int64_t value);
    static int64_t GetLong(const std::string& key);
    static int64_t GetLong(const std::string& key, int64_t defaultValue);

    static bool SetVector2(const std::string& key, engine::Vector2 value);
    static bool SetVector3(const std::string& key, engine::Vector3 value);
    static bool SetQuaternion(const std::string& key, Quaternion value);
    static bool SetColor(const std::string& key, engine::Color value);
    static engine::Vector2 GetVector2(const std::string& key);
    static engine::Vector2 GetVector2(const std::string& key, engine::Vector2 defaultValue);
    static engine::Vector3 GetVector3(const std::string& key);
    static engine::Vector3 GetVector3(const std::string& key, engine::Vector3 defaultValue);
    static Quaternion GetQuaternion(const std::string& key);
    static Quaternion GetQuaternion(const std::string& key, Quaternion defaultValue);
    static engine::Color GetColor(const std::string& key);
    static engine::Color GetColor(const std::string& key, engine::Color defaultValue);

    static bool SetFloatArray(const std::string& key, const std::vector<float>& array);
    static bool SetIntArray(const std::string& key, const std::vector<int32_t>& array);
    static bool SetVector2Array(const std::string& key, const std::vector<engine::Vector2>& array);
    static bool SetVector3Array(const std::string& key, const std::vector<engine::Vector3>& array);
    static bool SetQuaternionArray(const std::string& key, const std::vector<Quaternion>& array);
    static bool SetColorArray(const std::string& key, const std::vector<engine::Color>& array);

    static std::vector<float> GetFloatArray(const std::string& key);
    static std::vector<float> GetFloatArray(const std::string& key, float defaultValue, int defaultSize);
    static std::vector<int32_t> GetIntArray(const std::string& key);
    static std::vector<int32_t> GetIntArray(const std::string& key, int32_t defaultValue, int defaultSize);
    static std::vector<engine::Vector2> GetVector2Array(const std::string& key);
    static std::vector<engine::Vector2> GetVector2Array(const std::string& key, engine::Vector2 defaultValue, int defaultSize);
    static std::vector<engine::Vector3> GetVector3Array(const std::string& key);
    static std::vector<engine::Vector3> GetVector3Array(const std::string& key, engine::Vector3 defaultValue, int defaultSize);
    static std::vector<Quaternion> GetQuaternionArray(const std::string& key);
    static std::vector<Quaternion> GetQuaternionArray(const std::string& key, Quaternion defaultValue, int defaultSize);
    static std::vector<engine::Color> GetColorArray(const std::string& key);
    static std::vector<engine::Color> GetColorArray(const std::string& key, engine::Color defaultValue, int defaultSize);

    static bool SetBoolArray(const std::string& key, const std::vector<bool>& boolArray);
    static std::vector<bool> GetBoolArray(const std::string& key);
    static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int defaultSize);

    // Refuses (false, nothing stored) a string of MAX_STRING_UNITS code units or more, or one that
    // is not valid UTF-8.
    static bool SetStringArray(const std::string& key, const std::vector<std::string>& stringArray);
    static std::vector<std::string> GetStringArray(const std::string& key);
    static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue, int defaultSize);

    // Logs which kind of array is stored under the key; nothing for a missing or empty value.
    static void ShowArrayType(const std::string& key);
    static void Save();

    static std::string_view arrayTypeName(ArrayType type);

    // Standard Base64 with padding. decode gives false for anything else (stray characters,
    // a length that is not a multiple of 4, misplaced padding).
    static std::string base64Encode(const std::vector<uint8_t>& bytes);
    static bool base64Decode(std::string_view text, std::vector<uint8_t>& out);
};
