// Writer of sprite-bank entries.
#include "tools/writers/spritebank.h"

#include "engine/spritebank.h"

namespace {

// Serializes a sprite bank and works out the format flags it needs. sprwFlagsFor scans the model
// with the range checks and collects flags, which the caller may store in the bank. sprwWrite
// follows the bank's flags as they are, sending each section through OUT, which appends bytes and
// notes values that do not fit. Data is stored by column: one property for all modules, frames,
// pieces or steps, then the next.
bool fitsU8(i32 v) { return v >= 0 && v <= 255; }
bool fitsS8(i32 v) { return v >= -128 && v <= 127; }

// Output buffer with a delayed error: writing goes on after a bad value, and sprwWrite drops the
// bytes at the end if why is set. When several values fail, the last reason stays.
struct OUT {
    std::vector<u8> bytes;
    std::string why;
    void u8v(i32 v) { bytes.push_back(u8(v)); }
    void u16v(i32 v) {
        bytes.push_back(u8(v));
        bytes.push_back(u8(v >> 8));
    }
    // The 16-bit form when the flag is set, else the byte form.
    void value(u16 flags, u16 flag, i32 v, bool signedByte, const char* what) {
        // The 16-bit form takes signed values only, even for fields that are unsigned in their
        // byte form.
        if (flags & flag) {
            if (v < -32768 || v > 32767) why = std::string(what) + " does not fit 16 bits";
            u16v(v);
        } else {
            if (!(signedByte ? fitsS8(v) : fitsU8(v))) why = std::string(what) + " does not fit a byte";
            u8v(v);
        }
    }
};

} // namespace

// One value that needs the wide form sets the flag for its whole column: a single module at x =
// 300 makes every module x two bytes long.
u16 sprwFlagsFor(const SPRWBANK& b) {
    u16 f = 0;
    auto need = [&](bool wide, u16 flag) {
        if (wide) f |= flag;
    };
    // The module count and the skin entries share this flag, so either can ask for it.
    need(b.modules.size() > 255, SPR_FLAG_MODULE_INDEX16);
    for (const auto& s : b.skins)
        for (i32 m : s) need(!fitsU8(m), SPR_FLAG_MODULE_INDEX16);
    need(b.frames.size() > 255, SPR_FLAG_FRAME_INDEX16);
    for (const auto& m : b.modules) {
        need(!fitsU8(m.x), SPR_FLAG_MODULE_X16);
        need(!fitsU8(m.y), SPR_FLAG_MODULE_Y16);
        // Sizes are signed in their byte form, so a width of 200 already needs 16 bits, while an x
        // of 200 does not.
        need(!fitsS8(m.w), SPR_FLAG_MODULE_W16);
        need(!fitsS8(m.h), SPR_FLAG_MODULE_H16);
    }
    for (const auto& fr : b.frames) {
        need(fr.w != 0 || fr.h != 0, SPR_FLAG_FRAME_SIZES);
        need(!fitsS8(fr.w), SPR_FLAG_FRAME_W16);
        need(!fitsS8(fr.h), SPR_FLAG_FRAME_H16);
        need(!fitsS8(fr.ax), SPR_FLAG_ANCHOR_X16);
        need(!fitsS8(fr.ay), SPR_FLAG_ANCHOR_Y16);
        for (const auto& p : fr.pieces) {
            need(p.flags != 0, SPR_FLAG_PIECE_FLAGS);
            need(!fitsS8(p.x), SPR_FLAG_PIECE_X16);
            need(!fitsS8(p.y), SPR_FLAG_PIECE_Y16);
        }
    }
    for (const auto& a : b.anims)
        for (const auto& s : a.steps) {
            // Step frames share their width flag with the frame count.
            need(!fitsU8(s.frame), SPR_FLAG_FRAME_INDEX16);
            need(s.x != 0 || s.y != 0, SPR_FLAG_STEP_OFFSETS);
            // Step offsets use the same width flags as the frame anchors, so a wide offset widens
            // the anchors too.
            need(!fitsS8(s.x), SPR_FLAG_ANCHOR_X16);
            need(!fitsS8(s.y), SPR_FLAG_ANCHOR_Y16);
            // One flag switches on the flag bytes of pieces and of steps together.
            need(s.flags != 0, SPR_FLAG_PIECE_FLAGS);
        }
    return f;
}

std::vector<u8> sprwWrite(const SPRWBANK& b, std::string* why) {
    OUT o;
    const u16 f = b.flags;
    const i32 M = i32(b.modules.size()), F = i32(b.frames.size()), A = i32(b.anims.size());
    o.u16v(f);
    o.value(f, SPR_FLAG_MODULE_INDEX16, M, false, "module count");
    for (const auto& m : b.modules) o.value(f, SPR_FLAG_MODULE_X16, m.x, false, "module x");
    for (const auto& m : b.modules) o.value(f, SPR_FLAG_MODULE_Y16, m.y, false, "module y");
    for (const auto& m : b.modules) o.value(f, SPR_FLAG_MODULE_W16, m.w, true, "module width");
    for (const auto& m : b.modules) o.value(f, SPR_FLAG_MODULE_H16, m.h, true, "module height");
    o.value(f, SPR_FLAG_FRAME_INDEX16, F, false, "frame count");
    // Without this flag the frame sizes are left out, whatever the model holds.
    if (f & SPR_FLAG_FRAME_SIZES) {
        for (const auto& fr : b.frames) o.value(f, SPR_FLAG_FRAME_W16, fr.w, true, "frame width");
        for (const auto& fr : b.frames) o.value(f, SPR_FLAG_FRAME_H16, fr.h, true, "frame height");
    }
    for (const auto& fr : b.frames) o.value(f, SPR_FLAG_ANCHOR_X16, fr.ax, true, "anchor x");
    for (const auto& fr : b.frames) o.value(f, SPR_FLAG_ANCHOR_Y16, fr.ay, true, "anchor y");
    // The piece counts come before all piece data; the later columns run through the pieces of all
    // frames without a break, so only these counts tell where a frame's pieces begin.
    for (const auto& fr : b.frames) {
        if (fr.pieces.size() > 32767) o.why = "too many pieces";
        o.u16v(i32(fr.pieces.size()));
    }
    if (f & SPR_FLAG_PIECE_FLAGS)
        for (const auto& fr : b.frames)
            for (const auto& p : fr.pieces) o.u8v(p.flags);
    for (const auto& fr : b.frames)
        for (const auto& p : fr.pieces) o.value(0xFFFF, 0xFFFF, p.module, true, "piece module");
    for (const auto& fr : b.frames)
        for (const auto& p : fr.pieces) o.value(f, SPR_FLAG_PIECE_X16, p.x, true, "piece x");
    for (const auto& fr : b.frames)
        for (const auto& p : fr.pieces) o.value(f, SPR_FLAG_PIECE_Y16, p.y, true, "piece y");
    if (A > 255) o.why = "too many animations";
    o.u8v(A);
    for (const auto& a : b.anims) {
        if (a.steps.size() > 255) o.why = "too many steps";
        // Like the piece counts, these divide the step columns below among the animations.
        o.u8v(i32(a.steps.size()));
    }
    for (const auto& a : b.anims)
        for (const auto& s : a.steps) o.value(f, SPR_FLAG_FRAME_INDEX16, s.frame, false, "step frame");
    for (const auto& a : b.anims)
        for (const auto& s : a.steps) {
            // 255 marks a held step, so the longest real duration is 254.
            if (s.time < 0 || s.time > 254) o.why = "step duration out of 0..254";
            // Time 0 becomes 255 unless heldAsZero is set; 1 to 254 are written unchanged.
            o.u8v(s.time == 0 && !b.heldAsZero ? 255 : s.time);
        }
    if (f & SPR_FLAG_STEP_OFFSETS) {
        for (const auto& a : b.anims)
            for (const auto& s : a.steps) o.value(f, SPR_FLAG_ANCHOR_X16, s.x, true, "step x");
        for (const auto& a : b.anims)
            for (const auto& s : a.steps) o.value(f, SPR_FLAG_ANCHOR_Y16, s.y, true, "step y");
    }
    if (f & SPR_FLAG_PIECE_FLAGS)
        for (const auto& a : b.anims)
            for (const auto& s : a.steps) o.u8v(s.flags);
    if (b.skins.size() > 127) o.why = "too many skins";
    o.u8v(i32(b.skins.size()));
    for (const auto& s : b.skins) {
        // Skin tables carry no length of their own, so each must match the module count or the
        // tables after it would shift.
        if (i32(s.size()) != M) o.why = "a skin table must have one entry per module";
        for (i32 m : s) o.value(f, SPR_FLAG_MODULE_INDEX16, m, false, "skin entry");
    }
    if (!o.why.empty()) {
        if (why) *why = o.why;
        return {};
    }
    return o.bytes;
}
