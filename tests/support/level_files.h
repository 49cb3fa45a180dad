// The level texts of resources/levels/, read from the source tree, for logic
// tests that link no Qt (the program itself reads them from its resources).
#pragma once

#include "doors/level_text.h"
#include "ui/text_lines.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace testing_support {

inline doors::LevelText LevelFile(const std::string& door, const std::string& name)
{
    const std::string path = std::string(ADVENT_RESOURCES_DIR) + "/levels/" + name + ".txt";
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return doors::LevelText(door, ui::SplitLines(bytes.str()));
}

} // namespace testing_support
