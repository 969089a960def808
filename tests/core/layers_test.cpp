// The layers depend downward only: shell -> board, minigames, frontend ->
// game -> engine, and the three modules side by side see only each other's
// types. Read from the sources' own #include lines, so a header of a module
// above, or beside, that a file starts to include fails here at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The project files under a folder that include a header that refused()
// refuses, with the header.
template <class REFUSED>
std::vector<std::string> refusedIncludes(const std::string& folder, REFUSED refused) {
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
            if (refused(name)) found.push_back(fs::relative(entry.path(), root).string() + ": " + name);
        }
    }
    return found;
}

bool inFolder(const std::string& name, const std::string& folder) { return name.rfind(folder + "/", 0) == 0; }

// The project files under a folder that include a header of one of the
// folders above it.
std::vector<std::string> upwardIncludes(const std::string& folder, const std::vector<std::string>& above) {
    return refusedIncludes(folder, [&](const std::string& name) {
        for (const auto& a : above)
            if (inFolder(name, a)) return true;
        return false;
    });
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

// The modules above game/ meet through the game's interfaces: of each
// other they see only the types and constants of the plain .types.h, never
// a class, a fragment or a helper header.
TEST(Layers, AModuleSeesOfAnotherOnlyItsTypes) {
    const struct {
        const char* folder;
        const char* types;
    } modules[] = {
        {"board", "board/board.types.h"},
        {"minigames", "minigames/session/session.types.h"},
        {"frontend", "frontend/frontend.types.h"},
    };
    for (const auto& m : modules) {
        const auto found = refusedIncludes(m.folder, [&](const std::string& name) {
            for (const auto& other : modules)
                if (other.folder != m.folder && inFolder(name, other.folder) && name != other.types) return true;
            return false;
        });
        EXPECT_TRUE(found.empty()) << m.folder << " includes another module's headers: " << testing::PrintToString(found);
    }
}

} // namespace
