// The session fixture of the minigame tests, built into this program.
#include "tests/minigames/fixture.cpp"
