// Screenshots of a test's private display, kept as PNG files in
// test-artefacts/ of the build folder for a person to look at.
#pragma once

#include <string>

// The folder screenshots go to (created when missing).
std::string test_artefact_folder();

// Writes the whole screen of display_name to test_artefact_folder()/stem.png.
// Returns the file's path, empty when it could not be taken.
std::string save_screenshot(const std::string& display_name,
                            const std::string& stem);
