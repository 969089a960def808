// Narrow and wide text, and the diagnostic output.
#include "engine/strings.h"

#include "platform/platform.h"

#include <cstdarg>
#include <cstdio>

char16_t* sysToWide(const char* src, char16_t* dst, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        // Going through u8 stops a signed char from sign-extending: byte 0xE9 becomes 0x00E9, not
        // 0xFFE9.
        dst[i] = static_cast<char16_t>(static_cast<u8>(src[i]));
        if (src[i] == 0) break;
    }
    return dst;
}

char* sysToNarrow(const char16_t* src, char* dst, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        dst[i] = src[i] <= 0xFF ? static_cast<char>(src[i]) : '?';
        // Tested after the store, so the terminator itself is copied.
        if (src[i] == 0) break;
    }
    return dst;
}

size_t sysWideLen(const char16_t* text) {
    size_t n = 0;
    while (text[n]) ++n;
    return n;
}

char16_t* sysWideCat(char16_t* dst, size_t capacity, const char16_t* src) {
    // With capacity 0 the index capacity - 1 below would wrap around.
    if (capacity == 0) return dst;
    size_t n = 0;
    while (n < capacity && dst[n]) ++n;
    if (n == capacity) { // not terminated within its size: cut at the end
        dst[capacity - 1] = 0;
        return dst;
    }
    // n + 1 keeps one unit for the terminator: capacity 8 with 5 units in dst takes 2 more.
    for (size_t i = 0; n + 1 < capacity && src[i]; ++i) dst[n++] = src[i];
    dst[n] = 0;
    return dst;
}

void sysDebugPrint(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    platDebugOutput(line);
    // Sent separately, so a line cut to fit the buffer still ends in a newline.
    platDebugOutput("\n");
}
