// Narrow and wide text, and the diagnostic output.
//
// Wide text is 16-bit code units (char16_t). Narrow to wide is Latin-1: each
// byte becomes the code unit of the same value, whatever the locale; wide to
// narrow keeps units up to 0xFF and writes '?' for the others.
#pragma once

#include "engine/types.h"

#include <cstddef>

// Converts up to count characters; the conversion stops after a terminating
// zero, and adds none when the count runs out first. Returns dst.
char16_t* sysToWide(const char* src, char16_t* dst, size_t count);
char* sysToNarrow(const char16_t* src, char* dst, size_t count);

// Length of a terminated wide text.
size_t sysWideLen(const char16_t* text);

// Appends src with its terminator after dst's last character; capacity is the
// size of dst in characters. What does not fit is cut, and dst stays
// terminated. Returns dst.
char16_t* sysWideCat(char16_t* dst, size_t capacity, const char16_t* src);

// Formats like printf and writes the line to the diagnostic output (silent
// unless asked for). Lines longer than 511 characters are cut.
void sysDebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
