// The layers depend downward only: shell -> board, minigames, frontend ->
// game -> engine. Read from the sources' own #include lines, so a header of
// a module above that a lower file starts to include fails here at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The project files under a folder that include a header of one of the
// folders above it.
std::vector<std::string> upwardIncludes(const std::string& folder, const std::vector<std::string>& above) {
    std::vector<std::string> found;
    const fs::path root = GLIMBO_SOURCE_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            const size_t at = line.find("#include \"");
            if (at == std::string::npos || line.find_first_not_of(" \t") != at) continue;
            const std::string name = line.substr(at + 10, line.find('"', at + 10) - at - 10);
            bool up = false;
            for (const auto& a : above) up = up || name.rfind(a + "/", 0) == 0;
            if (up) found.push_back(fs::relative(entry.path(), root).string() + ": " + name);
        }
    }
    return found;
}

TEST(Layers, NoFolderIncludesAHeaderOfALayerAboveIt) {
    // The game object owns the modules above it behind forward declarations:
    // no file of game/ takes in any of their headers, so an upward call
    // cannot compile.
    const struct {
        const char* folder;
        std::vector<std::string> above;
    } cases[] = {
        {"engine", {"game", "board", "minigames", "frontend", "shell"}},
        {"game", {"board", "minigames", "frontend", "shell"}},
        {"board", {"shell"}},
        {"minigames", {"shell"}},
        {"frontend", {"shell"}},
    };
    for (const auto& c : cases) {
        const auto found = upwardIncludes(c.folder, c.above);
        EXPECT_TRUE(found.empty()) << c.folder << " includes upward: " << testing::PrintToString(found);
    }
}

} // namespace
