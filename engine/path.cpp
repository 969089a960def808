// Paths of the install folder.
#include "engine/path.h"

#include "platform/platform.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

// Builds file names by cutting the program's path at its last '/' and joining a printf-formatted
// relative name to what remains.
std::string sysInstallDirOf(const std::string& programPath) {
    size_t cut = programPath.rfind('/');
    if (cut == std::string::npos) return programPath;
    return programPath.substr(0, cut);
}

std::string sysGetInstallDir() { return sysInstallDirOf(platProgramPath()); }

std::string sysJoinPath(const std::string& folder, const std::string& name) {
    return folder + '/' + name;
}

std::string sysInstallPath(const char* relativeFormat, ...) {
    va_list args;
    va_start(args, relativeFormat);
    // The measuring vsnprintf uses up args, so the writing call needs its own copy. An empty or
    // failed format leaves relative empty, giving the folder and a '/'.
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, relativeFormat, args);
    va_end(args);
    std::string relative;
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), relativeFormat, again);
        relative.assign(buf.data(), static_cast<size_t>(n));
    }
    va_end(again);
    return sysJoinPath(sysGetInstallDir(), relative);
}
