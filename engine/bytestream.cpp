// Big-endian numbers in a fixed memory buffer.
#include "engine/bytestream.h"

#include <new>

// Wider values are composed from single-byte calls, which check bounds and advance the one
// position that reads and writes share. A value that straddles the end is therefore handled byte
// by byte, not refused whole.
void BYTESTREAM::bsConstructSized(i32 capacity) {
    iCapacity_ = capacity;
    iPos_ = 0;
    pData_.clear();
    if (capacity <= 0) return;
    try {
        pData_.assign(static_cast<size_t>(capacity), 0);
    } catch (const std::bad_alloc&) {
        pData_.clear(); // no buffer: every read gives -1, every write is dropped
    }
}

i32 BYTESTREAM::bsReadU8() {
    if (iPos_ < 0 || iPos_ >= bsUsable()) return -1;
    return pData_[static_cast<size_t>(iPos_++)];
}

i32 BYTESTREAM::bsReadS8() {
    if (iPos_ < 0 || iPos_ >= bsUsable()) return -1;
    return static_cast<s8>(pData_[static_cast<size_t>(iPos_++)]);
}

i32 BYTESTREAM::bsReadS16() {
    // Separate statements fix the byte order, since operands within one expression may be
    // evaluated in either order.
    i32 b0 = bsReadU8();
    i32 b1 = bsReadU8();
    // With only 0x12 left, 18 * 256 - 1 gives 4607; with nothing left the result is -257, not -1.
    return static_cast<s16>(static_cast<u16>(static_cast<u32>(b0 * 256 + b1)));
}

i32 BYTESTREAM::bsReadU32() {
    u32 b0 = static_cast<u32>(bsReadU8());
    u32 b1 = static_cast<u32>(bsReadU8());
    u32 b2 = static_cast<u32>(bsReadU8());
    u32 b3 = static_cast<u32>(bsReadU8());
    // Unsigned arithmetic wraps, so four missing bytes give -16843009.
    return static_cast<i32>(b0 * 16777216u + b1 * 65536u + b2 * 256u + b3);
}

void BYTESTREAM::bsWriteU8(i32 value) {
    if (iPos_ < 0 || iPos_ >= bsUsable()) return;
    pData_[static_cast<size_t>(iPos_++)] = static_cast<u8>(value);
}

void BYTESTREAM::bsWriteS8(i32 value) { bsWriteU8(value); }

void BYTESTREAM::bsWriteU16(i32 value) {
    bsWriteU8(value >> 8);
    bsWriteU8(value);
}

void BYTESTREAM::bsWriteU32(u32 value) {
    // With two bytes of room, only the upper half is stored.
    bsWriteU8(static_cast<i32>(value >> 24));
    bsWriteU8(static_cast<i32>(value >> 16));
    bsWriteU8(static_cast<i32>(value >> 8));
    bsWriteU8(static_cast<i32>(value));
}
