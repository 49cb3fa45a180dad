// The level texts of resources/levels/, read from the source tree, for logic
// tests that link no Qt (the program itself reads them from its resources).
#pragma once

#include "doors/level_text.h"
#include "base/text_lines.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace testing_support {

inline doors::LevelText ResourceTextFile(const std::string& door, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return doors::LevelText(door, base::SplitLines(bytes.str()));
}

inline doors::LevelText LevelFile(const std::string& door, const std::string& name)
{
    return ResourceTextFile(door, std::string(ADVENT_RESOURCES_DIR) + "/levels/" + name + ".txt");
}

// A riddle's text (resources/texts/<name>.txt).
inline doors::LevelText TextFile(const std::string& door, const std::string& name)
{
    return ResourceTextFile(door, std::string(ADVENT_RESOURCES_DIR) + "/texts/" + name + ".txt");
}

} // namespace testing_support
