// The session fixture, shared with the session's own tests.
#include "tests/minigames/fixture.cpp"
