// Program entry of the windowed game.
#include "shell/shell.h"

int main() { return sysMain(); }

#if defined(__SANITIZE_ADDRESS__)
#define GLIMBO_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLIMBO_LEAK_CHECK 1
#endif
#endif

#ifdef GLIMBO_LEAK_CHECK
// The leak checker of a sanitizer build reports, at every exit, a block that
// the system's D-Bus library (which the window's library uses) allocates and
// never frees; it is not the game's, so it does not count, and the exit
// status shows the game's own faults.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
