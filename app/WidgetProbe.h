#pragma once
// Reads a written screenshot back and tells what it shows where named widgets stand: for each
// name, the widget's rectangle in the picture (from its top left) and the colour covering most
// of it. End-to-end checks compare that colour with the widget's palette colour, and the window's
// run taps the rectangle's middle. A name may be a path from a named root: "PopupStory/ButtonNext".
#include <filesystem>
#include <string>
#include <vector>

namespace vessim::app {

// Prints one line per name on stdout: "widget NAME X Y W H #RRGGBB". False (with a message on
// stderr) when the picture cannot be read or a name is not an active widget on screen.
bool probeWidgets(const std::filesystem::path& picture, const std::vector<std::string>& names);

}  // namespace vessim::app
