// Error numbers of the inflate and PNG decoders, in one table.
//
// The numbers 10-69 below with a fixed meaning are the decoders' documented
// codes; the ones marked "assigned" cover cases that the formats leave open
// (a distance before the output's start, a missing previous length, output
// or images too large, short image data, memory exhaustion).
#pragma once

#include "engine/types.h"

enum DECODEERR : i32 {
    DEC_OK = 0,

    // inflate (zlib + Deflate)
    INF_ERR_SYMBOL_END = 10,        // the data ended inside a Huffman symbol
    INF_ERR_EMPTY_CODE = 11,        // a code that no symbol has
    INF_ERR_REPEAT_FIRST = 12,      // assigned: repeat 16 with no previous length
    INF_ERR_REPEAT16_PAST = 13,     // code-length repeat 16 runs past the lengths
    INF_ERR_REPEAT17_PAST = 14,     // code-length repeat 17 runs past the lengths
    INF_ERR_REPEAT18_PAST = 15,     // code-length repeat 18 runs past the lengths
    INF_ERR_CL_SYMBOL = 16,         // a code-length symbol above 18
    INF_ERR_DIST_TOO_FAR = 17,      // assigned: a match reaching before the output's start
    INF_ERR_DIST_SYMBOL = 18,       // distance symbol 30 or 31
    INF_ERR_TOO_LARGE = 19,         // assigned: the output would exceed its limit
    INF_ERR_BLOCK_TYPE = 20,        // block type 3
    INF_ERR_STORED_NLEN = 21,       // stored block whose LEN and NLEN do not match
    INF_ERR_STORED_LONG = 23,       // stored block longer than the remaining data
    INF_ERR_FCHECK = 24,            // zlib header check value not a multiple of 31
    INF_ERR_METHOD = 25,            // compression method not 8 or window code above 7
    INF_ERR_DICT = 26,              // preset dictionary requested
    INF_ERR_DYN_HEADER = 49,        // no room for a dynamic block header
    INF_ERR_REPEAT_EXTRA = 50,      // extra bits of a code-length repeat beyond the data
    INF_ERR_LEN_EXTRA = 51,         // extra bits of a length or distance beyond the data
    INF_ERR_BLOCK_END = 52,         // a block starts at the end, or no room for LEN/NLEN
    INF_ERR_SHORT = 53,             // fewer than 2 bytes of zlib data
    INF_ERR_OVERSUBSCRIBED = 55,    // over-subscribed code lengths
    INF_ERR_NO_END_CODE = 64,       // end-of-block symbol without a code

    // PNG
    PNG_ERR_SHORT = 27,             // fewer than 29 bytes
    PNG_ERR_SIGNATURE = 28,         // no PNG signature
    PNG_ERR_NO_IHDR = 29,           // the first chunk is not IHDR
    PNG_ERR_CHUNK_ROOM = 30,        // no room for the next chunk's length and type (IEND missing)
    PNG_ERR_COLOR_TYPE = 31,        // colour type not 0, 2, 3, 4 or 6
    PNG_ERR_COMPRESSION = 32,       // compression method not 0
    PNG_ERR_FILTER_METHOD = 33,     // filter method not 0
    PNG_ERR_INTERLACE = 34,         // interlace method above 1
    PNG_ERR_CHUNK_LONG = 35,        // a chunk runs to or past the end of the data
    PNG_ERR_FILTER_TYPE = 36,       // scanline filter type above 4
    PNG_ERR_BIT_DEPTH = 37,         // bit depth not allowed for the colour type
    PNG_ERR_PLTE_SIZE = 38,         // PLTE with more than 256 entries
    PNG_ERR_TRNS_PAL = 39,          // tRNS with more values than palette entries
    PNG_ERR_TRNS_GREY = 40,         // tRNS of a grey image not 2 bytes long
    PNG_ERR_TRNS_RGB = 41,          // tRNS of an RGB image not 6 bytes long
    PNG_ERR_TRNS_ALPHA = 42,        // tRNS in a grey-and-alpha or RGBA image
    PNG_ERR_DATA_SHORT = 43,        // assigned: image data shorter than its scanlines
    PNG_ERR_TOO_LARGE = 44,         // assigned: the image would not fit in memory
    DEC_ERR_NO_MEMORY = 45,         // assigned: an allocation failed
    PNG_ERR_NO_DATA = 48,           // no data
    PNG_ERR_CHUNK_LENGTH = 63,      // chunk length above 0x7FFFFFFF
    PNG_ERR_CRITICAL_CHUNK = 69,    // an unknown critical chunk after the header
};
