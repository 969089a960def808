// SPRITEBANK: loading, checking and the accessors.
#include "engine/spritebank.h"

#include "engine/artcache.h"
#include "engine/bytereader.h"
#include "engine/owned_delete.h"

#include <utility>

// Turns a packed bank entry into tables in one forward pass, checks them, and serves them through
// range-checked accessors. sprLoad empties the bank, gets a parse through the art cache and moves
// its tables in; parseEntry runs parseBank, which ends in framesDrawable, and a refusal at any
// point yields empty tables. The format flags, read first, fix the width of many later values, and
// the anchor and piece accessors consult them again to choose between the 16-bit and the byte
// table. The sheet is loaded and released apart from the tables.
template struct OWNEDDELETE<SPRITEBANK>;

SPRITEBANK::~SPRITEBANK() { sprDestroy(); }

// Every table and count back to empty; the sheet and the caller's skin and
// palette stay.
void SPRITEBANK::sprFreeTables() {
    wFlags_ = 0;
    sModuleCount_ = sFrameCount_ = sAnimCount_ = sSkinCount_ = 0;
    // Swapping with an empty temporary gives the memory back, where clear() could keep the
    // capacity.
    for (auto* v : {&pModuleX_, &pModuleY_, &pModuleW_, &pModuleH_, &pAnchorX_, &pAnchorY_, &pFrameW_, &pFrameH_,
                    &pPieceCount_, &pStepCount_})
        std::vector<s16>().swap(*v);
    std::vector<s8>().swap(pAnchorX8_);
    std::vector<s8>().swap(pAnchorY8_);
    for (auto* v : {&pPieceModule_, &pPieceX_, &pPieceY_, &pStepFrame_, &pStepX_, &pStepY_, &pStepTime_, &pSkins_})
        std::vector<std::vector<s16>>().swap(*v);
    std::vector<std::vector<s8>>().swap(pPieceX8_);
    std::vector<std::vector<s8>>().swap(pPieceY8_);
    std::vector<std::vector<u8>>().swap(pPieceFlags_);
    std::vector<std::vector<u8>>().swap(pStepFlags_);
}

void SPRITEBANK::sprReleaseSheet() {
    if (!bOwnsImage_ || !pSheet_) return;
    // Only the picture held by pOwnedSheet_ is deleted; another pointer is just dropped.
    if (pOwnedSheet_.get() == pSheet_) pOwnedSheet_.reset();
    pSheet_ = nullptr;
}

bool SPRITEBANK::sprLoadImage(const u8* data, size_t size, i32) {
    sprReleaseSheet();
    pOwnedSheet_ = sysTryAlloc(std::unique_ptr<PALIMAGE>(), [] { return std::make_unique<PALIMAGE>(); });
    pSheet_ = pOwnedSheet_.get();
    // When decoding fails, pSheet_ still points at the new picture, so only the result tells the
    // caller.
    return pSheet_ && pSheet_->sprPalDecode(data, size);
}

namespace {

// The reader of one entry: values in their 16-bit or byte form, and the
// guard that refuses a table longer than the bytes left before it is made.
struct BANKREADER {
    BYTEREADER r;
    u16 flags = 0;
    s16 wide(u16 flag, bool signedByte) {
        // signedByte matters only without the flag: byte 0xF0 then gives -16 when signed and 240
        // when not. The 16-bit form is signed either way.
        if (flags & flag) return r.s16le();
        return signedByte ? s16(r.s8v()) : s16(r.u8v());
    }
    // True when count values of at least 'each' bytes can still follow.
    bool fits(i64 count, i64 each) {
        // The negative test comes first because the cast to u64 would turn -1 into a huge count.
        // Setting bad makes the failure stick, so later ok() tests fail too.
        if (count < 0 || u64(count) * u64(each) > r.remaining()) r.bad = true;
        return r.ok();
    }
    i32 each(u16 flag) const { return (flags & flag) ? 2 : 1; }
};

// Frame f's nested pieces are checked without recursion: a frame met again
// while its own pieces are being walked is a cycle; depth and the pieces a
// draw would visit are bounded.
bool framesDrawable(const SPRITETABLES& b) {
    const size_t F = b.pPieceCount_.size();
    // cost stays -1 until a frame is settled, then holds its pieces with the nested ones counted;
    // depth is the longest chain of frames below it. open marks the frames now on the stack.
    std::vector<i32> cost(F, -1), depth(F, 0);
    std::vector<u8> open(F, 0);
    struct Item {
        i32 frame;
        i32 piece;
    };
    std::vector<Item> stack;
    for (size_t root = 0; root < F; ++root) {
        if (cost[root] >= 0) continue;
        stack.push_back({i32(root), 0});
        open[root] = 1;
        while (!stack.empty()) {
            // push_back below may move the stack and leave top dangling, so f is copied and
            // top.piece advanced before it, and the loop then starts afresh.
            Item& top = stack.back();
            const size_t f = size_t(top.frame);
            if (top.piece < b.pPieceCount_[f]) {
                const size_t p = size_t(top.piece++);
                if (!(b.pPieceFlags_[f][p] & SPR_PIECE_SUBFRAME)) continue;
                const size_t sub = size_t(b.pPieceModule_[f][p]);
                if (open[sub]) return false;
                // A settled frame is not walked again, however many frames share it; its cost and
                // depth are reused.
                if (cost[sub] < 0) {
                    if (stack.size() >= size_t(SPR_MAX_NESTING)) return false;
                    open[sub] = 1;
                    stack.push_back({i32(sub), 0});
                }
                continue;
            }
            // All pieces have been passed, so every sub-frame is settled and its cost is known.
            // Three pieces, one of them a frame of cost 4, give 3 + 4 = 7.
            i64 total = 0;
            i32 deepest = 0;
            for (size_t p = 0; p < size_t(b.pPieceCount_[f]); ++p) {
                total += 1;
                if (b.pPieceFlags_[f][p] & SPR_PIECE_SUBFRAME) {
                    const size_t sub = size_t(b.pPieceModule_[f][p]);
                    total += cost[sub];
                    if (depth[sub] + 1 > deepest) deepest = depth[sub] + 1;
                }
                // Testing inside the loop stops the sum early and keeps it within the i32 that
                // cost holds.
                if (total > SPR_MAX_FRAME_PIECES) return false;
            }
            // The stack test cannot see the chain below a frame settled earlier, so the depth is
            // tested as well: a sub-frame of depth 32 makes this one 33, which is refused.
            if (deepest > SPR_MAX_NESTING) return false;
            cost[f] = i32(total);
            depth[f] = deepest;
            open[f] = 0;
            stack.pop_back();
        }
    }
    return true;
}

// The entry holds no offsets, so the sections must be read in exactly this order. Each count
// passes in.fits before tables are sized by it, so a false count cannot ask for far more memory
// than the entry's size warrants. On false, b may be partly filled; parseEntry clears it.
bool parseBank(SPRITETABLES& b, const u8* data, size_t size) {
    BANKREADER in{BYTEREADER(data, size)};
    BYTEREADER& r = in.r;
    b.wFlags_ = r.u16le();
    in.flags = b.wFlags_;
    const u16 fl = b.wFlags_;

    const i32 M = (fl & SPR_FLAG_MODULE_INDEX16) ? r.s16le() : r.u8v();
    if (!in.fits(M, in.each(SPR_FLAG_MODULE_X16) + in.each(SPR_FLAG_MODULE_Y16) + in.each(SPR_FLAG_MODULE_W16) +
                        in.each(SPR_FLAG_MODULE_H16)))
        return false;
    b.sModuleCount_ = s16(M);
    auto table = [&](std::vector<s16>& t, i32 n, u16 flag, bool signedByte) {
        t.resize(size_t(n));
        for (s16& v : t) v = in.wide(flag, signedByte);
    };
    // In byte form the positions reach 255, but the sizes, being signed, only 127.
    table(b.pModuleX_, M, SPR_FLAG_MODULE_X16, false);
    table(b.pModuleY_, M, SPR_FLAG_MODULE_Y16, false);
    table(b.pModuleW_, M, SPR_FLAG_MODULE_W16, true);
    table(b.pModuleH_, M, SPR_FLAG_MODULE_H16, true);

    const i32 F = (fl & SPR_FLAG_FRAME_INDEX16) ? r.s16le() : r.u8v();
    // 3 bytes is the least a frame takes: one for each anchor and two for its piece count.
    if (!in.fits(F, 3)) return false;
    b.sFrameCount_ = s16(F);
    b.pFrameW_.assign(size_t(F), 0);
    b.pFrameH_.assign(size_t(F), 0);
    if (fl & SPR_FLAG_FRAME_SIZES) {
        table(b.pFrameW_, F, SPR_FLAG_FRAME_W16, true);
        table(b.pFrameH_, F, SPR_FLAG_FRAME_H16, true);
    }
    auto anchors = [&](std::vector<s16>& t16, std::vector<s8>& t8, u16 flag) {
        if (fl & flag) table(t16, F, flag, true);
        else {
            t8.resize(size_t(F));
            for (s8& v : t8) v = r.s8v();
        }
    };
    anchors(b.pAnchorX_, b.pAnchorX8_, SPR_FLAG_ANCHOR_X16);
    anchors(b.pAnchorY_, b.pAnchorY8_, SPR_FLAG_ANCHOR_Y16);

    b.pPieceCount_.resize(size_t(F));
    i64 pieces = 0;
    for (s16& c : b.pPieceCount_) {
        c = r.s16le();
        // A negative count would become an enormous size in the resize below.
        if (c < 0) return false;
        pieces += c;
    }
    // A piece takes 4 bytes with no flag set (0 + 2 + 1 + 1) and 7 with all three (1 + 2 + 2 + 2).
    const i32 pieceBytes = ((fl & SPR_FLAG_PIECE_FLAGS) ? 1 : 0) + 2 + in.each(SPR_FLAG_PIECE_X16) +
                           in.each(SPR_FLAG_PIECE_Y16);
    if (!in.fits(pieces, pieceBytes)) return false;
    const bool x16 = fl & SPR_FLAG_PIECE_X16, y16 = fl & SPR_FLAG_PIECE_Y16;
    b.pPieceModule_.resize(size_t(F));
    b.pPieceFlags_.resize(size_t(F));
    if (x16) b.pPieceX_.resize(size_t(F));
    else b.pPieceX8_.resize(size_t(F));
    if (y16) b.pPieceY_.resize(size_t(F));
    else b.pPieceY8_.resize(size_t(F));
    // The rows are sized first because the entry stores one property for all frames before the
    // next property, not piece after piece.
    for (size_t f = 0; f < size_t(F); ++f) {
        const size_t n = size_t(b.pPieceCount_[f]);
        b.pPieceModule_[f].resize(n);
        // Without the flags section these zeros stay, so no piece counts as a sub-frame.
        b.pPieceFlags_[f].assign(n, 0);
        if (x16) b.pPieceX_[f].resize(n);
        else b.pPieceX8_[f].resize(n);
        if (y16) b.pPieceY_[f].resize(n);
        else b.pPieceY8_[f].resize(n);
    }
    if (fl & SPR_FLAG_PIECE_FLAGS)
        for (auto& t : b.pPieceFlags_)
            for (u8& v : t) v = r.u8v();
    for (auto& t : b.pPieceModule_)
        for (s16& v : t) v = r.s16le();
    for (size_t f = 0; f < size_t(F); ++f) {
        if (x16) for (s16& v : b.pPieceX_[f]) v = r.s16le();
        else for (s8& v : b.pPieceX8_[f]) v = r.s8v();
    }
    for (size_t f = 0; f < size_t(F); ++f) {
        if (y16) for (s16& v : b.pPieceY_[f]) v = r.s16le();
        else for (s8& v : b.pPieceY8_[f]) v = r.s8v();
    }

    const i32 A = r.u8v();
    if (!in.fits(A, 1)) return false;
    b.sAnimCount_ = s16(A);
    b.pStepCount_.resize(size_t(A));
    i64 steps = 0;
    for (s16& c : b.pStepCount_) {
        c = r.u8v();
        steps += c;
    }
    // From 2 bytes a step (frame number and time) up to 8 with every section in its wide form (2 +
    // 1 + 4 + 1).
    const i32 stepBytes = in.each(SPR_FLAG_FRAME_INDEX16) + 1 +
                          ((fl & SPR_FLAG_STEP_OFFSETS) ? in.each(SPR_FLAG_ANCHOR_X16) + in.each(SPR_FLAG_ANCHOR_Y16) : 0) +
                          ((fl & SPR_FLAG_PIECE_FLAGS) ? 1 : 0);
    if (!in.fits(steps, stepBytes)) return false;
    for (auto* t : {&b.pStepFrame_, &b.pStepX_, &b.pStepY_, &b.pStepTime_}) t->resize(size_t(A));
    b.pStepFlags_.resize(size_t(A));
    for (size_t a = 0; a < size_t(A); ++a) {
        const size_t n = size_t(b.pStepCount_[a]);
        b.pStepFrame_[a].resize(n);
        b.pStepX_[a].assign(n, 0);
        b.pStepY_[a].assign(n, 0);
        b.pStepTime_[a].resize(n);
        b.pStepFlags_[a].assign(n, 0);
    }
    for (auto& t : b.pStepFrame_)
        for (s16& v : t) v = (fl & SPR_FLAG_FRAME_INDEX16) ? r.s16le() : s16(r.u8v());
    for (auto& t : b.pStepTime_)
        for (s16& v : t) {
            const u8 d = r.u8v();
            // Storing 0 for both held values lets sprAnimEnds test just one, and keeps a held step
            // from adding 255 to sprGetAnimDuration.
            v = d == 255 ? 0 : d;
        }
    // The offsets have no width flags of their own: the anchor flags choose their form.
    if (fl & SPR_FLAG_STEP_OFFSETS) {
        for (auto& t : b.pStepX_)
            for (s16& v : t) v = in.wide(SPR_FLAG_ANCHOR_X16, true);
        for (auto& t : b.pStepY_)
            for (s16& v : t) v = in.wide(SPR_FLAG_ANCHOR_Y16, true);
    }
    // One flag announces both the piece flags and the step flags.
    if (fl & SPR_FLAG_PIECE_FLAGS)
        for (auto& t : b.pStepFlags_)
            for (u8& v : t) v = r.u8v();

    const i32 R = r.s8v();
    if (!r.ok() || R < 0 || !in.fits(i64(R) * M, in.each(SPR_FLAG_MODULE_INDEX16))) return false;
    b.sSkinCount_ = s16(R);
    // The extra table is the identity at index 0, which sSkinCount_ leaves out; the entry's first
    // table therefore becomes skin 1.
    b.pSkins_.assign(size_t(R) + 1, std::vector<s16>(size_t(M)));
    for (i32 m = 0; m < M; ++m) b.pSkins_[0][size_t(m)] = s16(m);
    for (size_t k = 1; k <= size_t(R); ++k)
        for (s16& v : b.pSkins_[k]) v = (fl & SPR_FLAG_MODULE_INDEX16) ? r.s16le() : s16(r.u8v());
    if (!r.ok()) return false;

    // Every number must name something of the bank.
    for (size_t f = 0; f < size_t(F); ++f)
        for (size_t p = 0; p < b.pPieceModule_[f].size(); ++p) {
            const i32 m = b.pPieceModule_[f][p];
            // The piece flag decides what the number names: with 10 modules and 40 frames, 25
            // passes only on a sub-frame piece.
            const i32 limit = (b.pPieceFlags_[f][p] & SPR_PIECE_SUBFRAME) ? F : M;
            if (m < 0 || m >= limit) return false;
        }
    for (const auto& t : b.pStepFrame_)
        for (s16 v : t)
            if (v < 0 || v >= F) return false;
    for (const auto& t : b.pSkins_)
        for (s16 v : t)
            if (v < 0 || v >= M) return false;
    // This must come last, since framesDrawable indexes by the piece numbers without checking
    // them.
    return framesDrawable(b);
}

} // namespace

namespace {

// The tables an entry gives, empty when it is refused.
struct BANKPARSE {
    // Tells a refused entry from an accepted one whose counts are all 0.
    bool ok = false;
    SPRITETABLES tables;
    // Roughly: each row's own storage and its values, and the flat tables.
    size_t artBytes() const {
        const SPRITETABLES& t = tables;
        size_t n = 0;
        for (const auto* rows : {&t.pPieceModule_, &t.pPieceX_, &t.pPieceY_, &t.pStepFrame_, &t.pStepX_, &t.pStepY_,
                                 &t.pStepTime_, &t.pSkins_})
            for (const auto& row : *rows) n += sizeof row + 2 * row.size();
        for (const auto* rows : {&t.pPieceX8_, &t.pPieceY8_})
            for (const auto& row : *rows) n += sizeof row + row.size();
        for (const auto* rows : {&t.pPieceFlags_, &t.pStepFlags_})
            for (const auto& row : *rows) n += sizeof row + row.size();
        // 16 bytes is a generous share for the flat tables: a module uses 8 there, a frame at most
        // 10 and an animation 2.
        return n + 16 * size_t(t.sModuleCount_ + t.sFrameCount_ + t.sAnimCount_);
    }
};

BANKPARSE parseEntry(const u8* data, size_t size) {
    BANKPARSE parsed;
    parsed.ok = parseBank(parsed.tables, data, size);
    // parseBank can fail with a count set and its rows not yet made, while the accessors rely on
    // the counts to guard their indexing.
    if (!parsed.ok) parsed.tables = SPRITETABLES();
    return parsed;
}

} // namespace

bool SPRITEBANK::sprLoad(const u8* data, size_t size) {
    sprFreeTables();
    BANKPARSE parsed = artCacheDecode<BANKPARSE>(ARTKIND::BANK, data, size, parseEntry);
    // Only the base part is assigned, which is why the skin, palette and sheet survive a load.
    static_cast<SPRITETABLES&>(*this) = std::move(parsed.tables);
    return parsed.ok;
}

// ---------------------------------------------------------------------------
// Accessors
// ---------------------------------------------------------------------------

i32 SPRITEBANK::sprGetStepCount(i32 a) const { return sprHasAnim(a) ? pStepCount_[size_t(a)] : 0; }

// Held steps add nothing: times 5, 5 and 255 in the entry give 10.
i32 SPRITEBANK::sprGetAnimDuration(i32 a) const {
    if (!sprHasAnim(a)) return 0;
    i32 sum = 0;
    for (s16 t : pStepTime_[size_t(a)]) sum += t;
    return sum;
}

// The net vertical shift over all steps: offsets 3, -1 and 2 give 4. It is 0 when the entry has no
// offsets section.
i32 SPRITEBANK::sprGetAnimOffsetY(i32 a) const {
    if (!sprHasAnim(a)) return 0;
    i32 sum = 0;
    for (s16 y : pStepY_[size_t(a)]) sum += y;
    return sum;
}

// 0 is also a real frame number, so callers who must tell the two apart need sprHasStep.
i32 SPRITEBANK::sprGetStepFrame(i32 a, i32 s) const {
    return sprHasStep(a, s) ? pStepFrame_[size_t(a)][size_t(s)] : 0;
}
i32 SPRITEBANK::sprGetStepOffsetX(i32 a, i32 s) const {
    return sprHasStep(a, s) ? pStepX_[size_t(a)][size_t(s)] : 0;
}
i32 SPRITEBANK::sprGetStepOffsetY(i32 a, i32 s) const {
    return sprHasStep(a, s) ? pStepY_[size_t(a)][size_t(s)] : 0;
}
i32 SPRITEBANK::sprGetStepTime(i32 a, i32 s) const {
    return sprHasStep(a, s) ? pStepTime_[size_t(a)][size_t(s)] : 0;
}
// Goes through the step's frame, so it is 0 in a bank without SPR_FLAG_FRAME_SIZES.
i32 SPRITEBANK::sprGetStepWidth(i32 a, i32 s) const {
    return sprHasStep(a, s) ? sprGetFrameWidth(pStepFrame_[size_t(a)][size_t(s)]) : 0;
}
i32 SPRITEBANK::sprGetStepHeight(i32 a, i32 s) const {
    return sprHasStep(a, s) ? sprGetFrameHeight(pStepFrame_[size_t(a)][size_t(s)]) : 0;
}

i32 SPRITEBANK::sprGetFrameAnchorX(i32 f) const {
    if (!sprHasFrame(f)) return 0;
    // The choice must follow the flag used in loading, as the other table is empty.
    return (wFlags_ & SPR_FLAG_ANCHOR_X16) ? pAnchorX_[size_t(f)] : pAnchorX8_[size_t(f)];
}
i32 SPRITEBANK::sprGetFrameAnchorY(i32 f) const {
    if (!sprHasFrame(f)) return 0;
    return (wFlags_ & SPR_FLAG_ANCHOR_Y16) ? pAnchorY_[size_t(f)] : pAnchorY8_[size_t(f)];
}
i32 SPRITEBANK::sprGetFrameWidth(i32 f) const { return sprHasFrame(f) ? pFrameW_[size_t(f)] : 0; }
i32 SPRITEBANK::sprGetFrameHeight(i32 f) const { return sprHasFrame(f) ? pFrameH_[size_t(f)] : 0; }
i32 SPRITEBANK::sprGetPieceCount(i32 f) const { return sprHasFrame(f) ? pPieceCount_[size_t(f)] : 0; }

i32 SPRITEBANK::sprGetPieceModule(i32 f, i32 p) const {
    // sprGetPieceCount gives 0 for a bad f, so this one test guards both numbers.
    if (p < 0 || p >= sprGetPieceCount(f)) return 0;
    // A frame number instead when the piece is a sub-frame.
    return pPieceModule_[size_t(f)][size_t(p)];
}
i32 SPRITEBANK::sprGetPieceX(i32 f, i32 p) const {
    if (p < 0 || p >= sprGetPieceCount(f)) return 0;
    return (wFlags_ & SPR_FLAG_PIECE_X16) ? pPieceX_[size_t(f)][size_t(p)] : pPieceX8_[size_t(f)][size_t(p)];
}
i32 SPRITEBANK::sprGetPieceY(i32 f, i32 p) const {
    if (p < 0 || p >= sprGetPieceCount(f)) return 0;
    return (wFlags_ & SPR_FLAG_PIECE_Y16) ? pPieceY_[size_t(f)][size_t(p)] : pPieceY8_[size_t(f)][size_t(p)];
}
// The size stored for m itself; no skin remap is applied.
i32 SPRITEBANK::sprGetModuleWidth(i32 m) const { return sprHasModule(m) ? pModuleW_[size_t(m)] : 0; }
i32 SPRITEBANK::sprGetModuleHeight(i32 m) const { return sprHasModule(m) ? pModuleH_[size_t(m)] : 0; }
