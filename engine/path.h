// Paths of the install folder.
//
// This is the one place that builds file paths: every file of the install
// folder ("RES/s0.bar", "RES/config", "save", ...) is named relative to it
// and joined here with '/'. Names keep their case.
#pragma once

#include <string>

// The install folder: the program's own file name cut before its last '/',
// without a trailing separator. A name without '/' is returned whole; a
// program in the root folder gives "".
std::string sysGetInstallDir();
// The same cut, applied to a given program path.
std::string sysInstallDirOf(const std::string& programPath);

// "<install folder>/<relative>", the relative part formatted like printf
// (for example sysInstallPath("RES/%s%d.bar", "s", 0)).
std::string sysInstallPath(const char* relativeFormat, ...) __attribute__((format(printf, 1, 2)));

// folder + '/' + name; an empty folder gives "/name" (the root), as a cut of
// a program in the root folder does.
std::string sysJoinPath(const std::string& folder, const std::string& name);
