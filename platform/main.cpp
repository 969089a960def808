// Program entry of the windowed game.
#include "platform/shell/shell.h"

int main() { return sysMain(); }
