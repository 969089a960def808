// Program entry of the windowed game.
#include "shell/shell.h"

int main() { return sysMain(); }
