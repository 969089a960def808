// Writer of sprite-bank entries, every format flag: the model in the
// in-memory shape of the bank, written in the forms the flags select.
#pragma once

#include "engine/types.h"

#include <string>
#include <vector>

struct SPRWMODULE {
    i32 x = 0, y = 0, w = 0, h = 0;
};
struct SPRWPIECE {
    i32 module = 0; // a frame number with SPR_PIECE_SUBFRAME in flags
    i32 x = 0, y = 0;
    u8 flags = 0;
};
struct SPRWFRAME {
    i32 w = 0, h = 0;   // written only with SPR_FLAG_FRAME_SIZES
    i32 ax = 0, ay = 0; // anchor
    std::vector<SPRWPIECE> pieces;
};
struct SPRWSTEP {
    i32 frame = 0;
    i32 time = 1;     // ticks; 0 is held (written as 255, or 0 with heldAsZero)
    i32 x = 0, y = 0; // written only with SPR_FLAG_STEP_OFFSETS
    u8 flags = 0;     // written only with SPR_FLAG_PIECE_FLAGS
};
struct SPRWANIM {
    std::vector<SPRWSTEP> steps;
};
struct SPRWBANK {
    u16 flags = 0;
    std::vector<SPRWMODULE> modules;
    std::vector<SPRWFRAME> frames;
    std::vector<SPRWANIM> anims;
    std::vector<std::vector<i32>> skins; // skins 1..R, each a table of M module numbers
    bool heldAsZero = false;
};

// The smallest flags that hold every value of the bank: 16-bit forms where a
// value does not fit its byte form, the optional sections where the bank
// has anything other than 0 in them.
u16 sprwFlagsFor(const SPRWBANK& bank);
// The entry in the forms bank.flags selects; empty with the reason in *why
// when a value does not fit its form or a count its field.
std::vector<u8> sprwWrite(const SPRWBANK& bank, std::string* why = nullptr);
