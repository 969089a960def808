// Key-value option files: lines of key=value in plain text, looked up by key
// anywhere in the file, ignoring case. The value is the rest of its line.
#pragma once

#include "engine/types.h"

#include <cstddef>

// Reads the file (name passed unchanged) and looks for key + "=". True when
// found: the value, up to the first CR, LF or the end of the text, is copied
// to value (cut to valueSize - 1 characters) and terminated. False when the
// key is missing (value becomes "") or the file cannot be opened (value is
// left untouched).
bool cfgLookup(const char* fileName, const char* key, char* value, size_t valueSize);
// The same lookup over text in memory; the text ends at its first zero byte
// or after size bytes.
bool cfgLookupText(const char* text, size_t size, const char* key, char* value, size_t valueSize);
// The decimal number at the start of the value, after leading spaces and
// trailing spaces, CR, LF and TAB are trimmed; 0 when it does not start with
// a digit. Numbers above 2147483647 give 2147483647.
i32 cfgParseInt(const char* value);
// Upper-cases the ASCII letters of s in place; returns s.
char* cfgToUpper(char* s);
// The first place in text where pattern occurs, comparing upper-cased
// characters, or null. An empty pattern never matches.
const char* cfgFindNoCase(const char* text, const char* pattern);
