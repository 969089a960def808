// Bounds-checked reading of little- and big-endian numbers over (data, size).
//
// Every reader of outside bytes (packs, pictures, sprite banks, PNG, fonts,
// texts, boards, WAV, the save file) goes through this. A read past the end
// returns 0 and sets the sticky 'bad' flag; nothing is ever read outside the
// buffer, so a parser can read a whole record and check ok() once.
#pragma once

#include "engine/types.h"

#include <cstring>

struct BYTEREADER {
    const u8* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    bool bad = false;

    BYTEREADER() = default;
    BYTEREADER(const void* d, size_t n) : data(static_cast<const u8*>(d)), size(d ? n : 0) {}

    bool ok() const { return !bad; }
    size_t remaining() const { return pos <= size ? size - pos : 0; }
    bool has(size_t n) const { return !bad && n <= remaining(); }

    // Moves to an absolute offset; an offset past the end marks the reader bad.
    bool seek(size_t to) {
        if (bad || to > size) { bad = true; return false; }
        pos = to;
        return true;
    }
    bool skip(size_t n) {
        if (!has(n)) { bad = true; return false; }
        pos += n;
        return true;
    }
    // Pointer to the next n bytes, which are consumed; null (and bad) when short.
    const u8* take(size_t n) {
        if (!has(n)) { bad = true; return nullptr; }
        const u8* p = data + pos;
        pos += n;
        return p;
    }
    bool read(void* dst, size_t n) {
        const u8* p = take(n);
        if (!p) return false;
        if (n) std::memcpy(dst, p, n);
        return true;
    }

    u8 u8v() { const u8* p = take(1); return p ? p[0] : 0; }
    s8 s8v() { return static_cast<s8>(u8v()); }
    u16 u16le() { const u8* p = take(2); return p ? static_cast<u16>(p[0] | (p[1] << 8)) : 0; }
    u16 u16be() { const u8* p = take(2); return p ? static_cast<u16>((p[0] << 8) | p[1]) : 0; }
    s16 s16le() { return static_cast<s16>(u16le()); }
    s16 s16be() { return static_cast<s16>(u16be()); }
    u32 u32le() {
        const u8* p = take(4);
        return p ? (u32(p[0]) | (u32(p[1]) << 8) | (u32(p[2]) << 16) | (u32(p[3]) << 24)) : 0;
    }
    u32 u32be() {
        const u8* p = take(4);
        return p ? ((u32(p[0]) << 24) | (u32(p[1]) << 16) | (u32(p[2]) << 8) | u32(p[3])) : 0;
    }
    i32 i32le() { return static_cast<i32>(u32le()); }
    i32 i32be() { return static_cast<i32>(u32be()); }
};

// Single reads at an offset of a buffer of size bytes; 0 when the bytes are
// not all inside it.
inline u8 sysReadU8(const u8* buf, size_t size, size_t off) {
    return buf && off < size ? buf[off] : 0;
}
inline u16 sysReadU16LE(const u8* buf, size_t size, size_t off) {
    return buf && off < size && size - off >= 2 ? static_cast<u16>(buf[off] | (buf[off + 1] << 8)) : 0;
}
inline s16 sysReadS16LE(const u8* buf, size_t size, size_t off) {
    return static_cast<s16>(sysReadU16LE(buf, size, off));
}
inline u16 sysReadU16BE(const u8* buf, size_t size, size_t off) {
    return buf && off < size && size - off >= 2 ? static_cast<u16>((buf[off] << 8) | buf[off + 1]) : 0;
}
// Stores the low byte at off and bits 8-15 at off + 1; nothing when the two
// bytes are not inside the buffer.
inline void sysWriteU16LE(u8* buf, size_t size, size_t off, u16 value) {
    if (!buf || off >= size || size - off < 2) return;
    buf[off] = static_cast<u8>(value);
    buf[off + 1] = static_cast<u8>(value >> 8);
}
