// The session fixture of tests/minigames, built into this program too.
#include "tests/minigames/fixture.cpp"
