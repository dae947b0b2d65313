/*
 * Builds resource paths and turns away text identifiers that could climb out of their folder.
 * pathOfText runs isSafePart before join.
 */
#include "Kestrum/Utility/ResourceLoader.h"

std::string ResourceLoader::join(std::string_view left, std::string_view right) {
    if (left.empty()) return std::string(right);
    if (right.empty()) return std::string(left);
    std::string out(left);
    if (out.back() != '/') out += '/';
    out += right;
    return out;
}

bool ResourceLoader::isSafePart(std::string_view part) {
    // ".." is refused anywhere in the text, so "a..b" fails too. An empty text passes, and
    // pathOfText then returns the folder itself.
    const bool unsafe = part.find("..") != std::string_view::npos || part.find('\\') != std::string_view::npos ||
                        (!part.empty() && part.front() == '/');
    if (unsafe) engine::Log::error("resource identifier refused: " + std::string(part));
    return !unsafe;
}

std::optional<std::string> ResourceLoader::pathOfText(std::string_view folder, std::string_view text) {
    if (!isSafePart(text)) return std::nullopt;
    return join(folder, text);
}

std::optional<std::string> ResourceLoader::templateAt(std::string path) {
    if (!engine::Resources::hasTemplate(path)) return std::nullopt;
    return path;
}
