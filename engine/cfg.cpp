// Key-value option files.
#include "engine/cfg.h"

#include "engine/filestream.h"

#include <climits>
#include <cstring>
#include <new>
#include <string>
#include <vector>

static char cfgUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char* cfgToUpper(char* s) {
    if (!s) return s;
    for (char* p = s; *p; ++p) *p = cfgUpper(*p);
    return s;
}

const char* cfgFindNoCase(const char* text, const char* pattern) {
    if (!text || !pattern || !*pattern) return nullptr;
    const char first = cfgUpper(*pattern);
    for (const char* p = text; *p; ++p) {
        if (cfgUpper(*p) != first) continue;
        size_t i = 1;
        while (pattern[i] && p[i] && cfgUpper(p[i]) == cfgUpper(pattern[i])) ++i;
        if (!pattern[i]) return p;
        if (!p[i]) return nullptr; // the rest of the text is shorter than the pattern
    }
    return nullptr;
}

bool cfgLookupText(const char* text, size_t size, const char* key, char* value, size_t valueSize) {
    // The text as one terminated string, ending at its first zero byte.
    std::string whole(text ? text : "", text ? strnlen(text, size) : 0);
    std::string pattern = std::string(key ? key : "") + "=";
    const char* hit = pattern.size() > 1 ? cfgFindNoCase(whole.c_str(), pattern.c_str()) : nullptr;
    if (!hit) {
        if (value && valueSize) value[0] = 0;
        return false;
    }
    const char* start = hit + pattern.size();
    size_t len = std::strcspn(start, "\r\n");
    if (value && valueSize) {
        if (len > valueSize - 1) len = valueSize - 1; // a long value is cut to the buffer
        std::memcpy(value, start, len);
        value[len] = 0;
    }
    return true;
}

bool cfgLookup(const char* fileName, const char* key, char* value, size_t valueSize) {
    FILESTREAM file;
    if (!file.filOpen(fileName)) return false;
    std::vector<char> text;
    try {
        text.assign(static_cast<size_t>(file.iSize_) + 1, 0);
    } catch (const std::bad_alloc&) {
        return false; // as a file that cannot be read
    }
    i32 got = file.filRead(text.data(), 0, file.iSize_);
    file.filClose();
    if (got < 0) got = 0;
    return cfgLookupText(text.data(), static_cast<size_t>(got), key, value, valueSize);
}

i32 cfgParseInt(const char* value) {
    if (!value) return 0;
    const char* p = value;
    while (*p == ' ') ++p;
    // Trailing blanks cannot change the digits read from the start, so the
    // trimmed copy is not needed. The number is taken modulo 2^32, as 32-bit
    // arithmetic without an overflow check gives it.
    u32 n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) n = n * 10u + u32(*p - '0');
    return static_cast<i32>(n);
}
