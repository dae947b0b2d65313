#pragma once
// Whole files as text, for the tests that damage a file and put it back.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vessim::test {

inline std::string readAll(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

inline void writeAll(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace vessim::test
