// Golden frames: the headless window's 840x480 client pixels against a PNG
// reference in tests/command_ui/golden/.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// 0x00RRGGBB pixels, top-down rows of 840.
std::vector<uint32_t> ClientPixels();

// Writes and reads 24-bit RGB PNGs (deflate level 9, Sub filter on writing).
bool WritePng(const std::string& path, const std::vector<uint32_t>& pixels, int w, int h);
bool ReadPng(const std::string& path, std::vector<uint32_t>& pixels, int& w, int& h);

// Compares the client area with golden/<name>.png. With ZORVANT_UPDATE_GOLDEN=1
// it writes the reference instead. On a mismatch the frame goes to
// <name>.actual.png in the game folder and the message says where the frames
// differ.
bool MatchesGolden(const std::string& name, std::string& message);

}  // namespace ui
