// Sprite-bank entries: the writer and the loader agree on every format
// flag; signedness of the byte forms; refused entries leave an empty bank.
#include "engine/spritebank.h"
#include "tools/writers/spritebank.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Pins the loader and the writer separately to the same hand-written bytes. A mistake that both
// made in the same way would pass the round-trip test below, but not this one.
TEST(SpriteBank, TheTwentyOneByteSample) {
    const std::vector<u8> e = {0x00, 0x00, 0x01, 0x00, 0x00, 0x04, 0x04, 0x01, 0x00, 0x00, 0x01,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x01, 0x00};
    SPRITEBANK b;
    ASSERT_TRUE(b.sprLoad(e.data(), e.size()));
    EXPECT_EQ(b.sModuleCount_, 1);
    EXPECT_EQ((std::vector<i32>{b.pModuleX_[0], b.pModuleY_[0], b.sprGetModuleWidth(0), b.sprGetModuleHeight(0)}),
              (std::vector<i32>{0, 0, 4, 4}));
    EXPECT_EQ(b.sFrameCount_, 1);
    EXPECT_EQ(b.sprGetFrameAnchorX(0), 0);
    EXPECT_EQ(b.sprGetPieceCount(0), 1);
    EXPECT_EQ(b.sprGetPieceModule(0, 0), 0);
    EXPECT_EQ(b.sAnimCount_, 1);
    EXPECT_EQ(b.sprGetStepCount(0), 1);
    EXPECT_EQ(b.sprGetStepFrame(0, 0), 0);
    EXPECT_EQ(b.sprGetAnimDuration(0), 1);
    EXPECT_EQ(b.sSkinCount_, 0);
    // Row 0 of the skin table exists even when the entry stores no skins, so stored skin k is
    // found at row k + 1.
    EXPECT_EQ(b.pSkins_.size(), 1u);
    EXPECT_EQ(b.pSkins_[0][0], 0);
    // The flags word is 0, so the entry stores no frame sizes and the width reads as 0, although
    // the frame has a piece 4 wide.
    EXPECT_EQ(b.sprGetFrameWidth(0), 0);
    SPRWBANK w;
    w.modules = {{0, 0, 4, 4}};
    w.frames = {{0, 0, 0, 0, {{0, 0, 0, 0}}}};
    w.anims = {{{{0, 1}}}};
    w.flags = sprwFlagsFor(w);
    EXPECT_EQ(sprwWrite(w), e);
}

// A bank whose every value fits the byte forms, so that any flag set on top
// of what it needs can be tried.
SPRWBANK randomBank(std::mt19937& rng) {
    // The generator's sequence is fixed by the standard but the distribution's mapping is not, so
    // one seed can give different banks with another standard library.
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    SPRWBANK b;
    const int M = rnd(1, 6), F = rnd(1, 5), A = rnd(1, 4);
    // Positions are unsigned bytes and sizes are signed ones, hence the two ranges.
    for (int m = 0; m < M; ++m) b.modules.push_back({rnd(0, 255), rnd(0, 255), rnd(-128, 127), rnd(-128, 127)});
    for (int f = 0; f < F; ++f) {
        SPRWFRAME fr{rnd(-128, 127), rnd(-128, 127), rnd(-128, 127), rnd(-128, 127), {}};
        for (int p = rnd(0, 4); p > 0; --p) {
            SPRWPIECE pc{rnd(0, M - 1), rnd(-128, 127), rnd(-128, 127), u8(rnd(0, 3) | (rnd(0, 1) ? 0x08 : 0))};
            // Pointing only at earlier frames rules out cycles, which the loader refuses. With at
            // most 5 frames the nesting also stays shallow.
            if (f > 0 && rnd(0, 3) == 0) { // a sub-frame of an earlier frame
                // For a sub-frame piece the module field holds a frame number, not a module
                // number.
                pc.module = rnd(0, f - 1);
                pc.flags |= SPR_PIECE_SUBFRAME;
            }
            fr.pieces.push_back(pc);
        }
        b.frames.push_back(fr);
    }
    for (int a = 0; a < A; ++a) {
        SPRWANIM an;
        // Times stop at 254 because the byte 0xFF loads as time 0 and would not come back as 255.
        // An animation may also get no steps at all.
        for (int s = rnd(0, 4); s > 0; --s)
            an.steps.push_back({rnd(0, F - 1), rnd(0, 254), rnd(-128, 127), rnd(-128, 127), u8(rnd(0, 11))});
        b.anims.push_back(an);
    }
    for (int k = rnd(0, 3); k > 0; --k) {
        std::vector<i32> skin;
        // A skin has one entry per module, and each entry must itself be a valid module number.
        for (int m = 0; m < M; ++m) skin.push_back(rnd(0, M - 1));
        b.skins.push_back(skin);
    }
    return b;
}

// The loaded bank against its model, through the accessors and the tables.
void expectBank(const SPRITEBANK& got, const SPRWBANK& w) {
    // What is expected depends on the flags: a field whose flag is off is not stored, so it must
    // load as 0 even where the model holds another value.
    const u16 f = w.flags;
    ASSERT_EQ(got.wFlags_, f);
    // The counts are asserted because the loops below index the tables by the model's sizes. A
    // failed assert leaves only this function, and the calling test goes on.
    ASSERT_EQ(got.sModuleCount_, i32(w.modules.size()));
    for (size_t m = 0; m < w.modules.size(); ++m) {
        EXPECT_EQ(got.pModuleX_[m], w.modules[m].x);
        EXPECT_EQ(got.pModuleY_[m], w.modules[m].y);
        EXPECT_EQ(got.sprGetModuleWidth(i32(m)), w.modules[m].w);
        EXPECT_EQ(got.sprGetModuleHeight(i32(m)), w.modules[m].h);
    }
    ASSERT_EQ(got.sFrameCount_, i32(w.frames.size()));
    // Exactly one of the two anchor tables is filled: the wide one with the flag set, the byte one
    // without it.
    EXPECT_EQ(got.pAnchorX_.empty(), !(f & SPR_FLAG_ANCHOR_X16));
    EXPECT_EQ(got.pAnchorX8_.empty(), bool(f & SPR_FLAG_ANCHOR_X16));
    for (size_t i = 0; i < w.frames.size(); ++i) {
        const i32 fr = i32(i);
        const bool sizes = f & SPR_FLAG_FRAME_SIZES;
        EXPECT_EQ(got.sprGetFrameWidth(fr), sizes ? w.frames[i].w : 0);
        EXPECT_EQ(got.sprGetFrameHeight(fr), sizes ? w.frames[i].h : 0);
        EXPECT_EQ(got.sprGetFrameAnchorX(fr), w.frames[i].ax);
        EXPECT_EQ(got.sprGetFrameAnchorY(fr), w.frames[i].ay);
        ASSERT_EQ(got.sprGetPieceCount(fr), i32(w.frames[i].pieces.size()));
        for (size_t p = 0; p < w.frames[i].pieces.size(); ++p) {
            const auto& pc = w.frames[i].pieces[p];
            EXPECT_EQ(got.sprGetPieceModule(fr, i32(p)), pc.module);
            EXPECT_EQ(got.sprGetPieceX(fr, i32(p)), pc.x);
            EXPECT_EQ(got.sprGetPieceY(fr, i32(p)), pc.y);
            EXPECT_EQ(got.pPieceFlags_[i][p], (f & SPR_FLAG_PIECE_FLAGS) ? pc.flags : 0);
        }
    }
    ASSERT_EQ(got.sAnimCount_, i32(w.anims.size()));
    for (size_t a = 0; a < w.anims.size(); ++a) {
        ASSERT_EQ(got.sprGetStepCount(i32(a)), i32(w.anims[a].steps.size()));
        // Duration and vertical offset of an animation are sums over its steps, so they are added
        // up again here from the model.
        i32 duration = 0, offsetY = 0;
        for (const auto& st : w.anims[a].steps) {
            duration += st.time;
            offsetY += (f & SPR_FLAG_STEP_OFFSETS) ? st.y : 0;
        }
        EXPECT_EQ(got.sprGetAnimDuration(i32(a)), duration);
        EXPECT_EQ(got.sprGetAnimOffsetY(i32(a)), offsetY);
        for (size_t s = 0; s < w.anims[a].steps.size(); ++s) {
            const auto& st = w.anims[a].steps[s];
            const bool offsets = f & SPR_FLAG_STEP_OFFSETS;
            EXPECT_EQ(got.sprGetStepFrame(i32(a), i32(s)), st.frame);
            EXPECT_EQ(got.pStepTime_[a][s], st.time);
            EXPECT_EQ(got.sprGetStepOffsetX(i32(a), i32(s)), offsets ? st.x : 0);
            EXPECT_EQ(got.sprGetStepOffsetY(i32(a), i32(s)), offsets ? st.y : 0);
            EXPECT_EQ(got.pStepFlags_[a][s], (f & SPR_FLAG_PIECE_FLAGS) ? st.flags : 0);
        }
    }
    ASSERT_EQ(got.sSkinCount_, i32(w.skins.size()));
    for (size_t k = 0; k < w.skins.size(); ++k)
        for (size_t m = 0; m < w.modules.size(); ++m) EXPECT_EQ(got.pSkins_[k + 1][m], w.skins[k][m]);
}

// Runs 40 random banks under 16 flag masks each. A failure is traced by its flags and case number,
// since the bank itself is not printed.
TEST(SpriteBank, WriterAndLoaderAgreeOnEveryFlag) {
    // 0xFFEF sets every bit except bit 4, and the loop then adds the other 15 bits one at a time.
    std::vector<u16> masks = {0xFFEF};
    for (int bit = 0; bit < 16; ++bit)
        if (bit != 4) masks.push_back(u16(1 << bit));
    std::mt19937 rng(5);
    for (int n = 0; n < 40; ++n) {
        SPRWBANK w = randomBank(rng);
        const u16 needed = sprwFlagsFor(w);
        for (u16 mask : masks) {
            // Bits are only added to the needed ones; taking one away would drop data that the
            // model holds.
            w.flags = u16(needed | mask);
            // Changes the written form for every second bank. expectBank does not look at it, so
            // both forms must load to the same values.
            w.heldAsZero = n % 2;
            std::string why;
            auto bytes = sprwWrite(w, &why);
            ASSERT_FALSE(bytes.empty()) << why;
            SPRITEBANK b;
            ASSERT_TRUE(b.sprLoad(bytes.data(), bytes.size())) << std::hex << w.flags;
            SCOPED_TRACE(testing::Message() << "flags " << std::hex << w.flags << " case " << std::dec << n);
            expectBank(b, w);
            // loading again gives the same tables
            b.sSkin_ = 1;
            b.iPalette_ = 2;
            ASSERT_TRUE(b.sprLoad(bytes.data(), bytes.size()));
            expectBank(b, w);
            // Loading replaces the tables but keeps the selected skin and palette.
            EXPECT_EQ(b.sSkin_, 1);
            EXPECT_EQ(b.iPalette_, 2);
        }
    }
}

// The same byte 0xC8 reads as 200 for a position and as 200 - 256 = -56 for a width; likewise the
// anchor 0xF6 is 246 - 256 = -10.
TEST(SpriteBank, ByteFormsAndSpecialValues) {
    // one module x 0xC8 width 0xC8; one frame, anchor x 0xF6; steps 0xFF, 0xFE
    const std::vector<u8> e = {0x00, 0x00, 0x01, 0xC8, 0x00, 0xC8, 0x04, 0x01, 0xF6, 0x00, 0x00, 0x00,
                               0x01, 0x02, 0x00, 0x00, 0xFF, 0xFE, 0x00};
    SPRITEBANK b;
    ASSERT_TRUE(b.sprLoad(e.data(), e.size()));
    EXPECT_EQ(b.pModuleX_[0], 200);
    EXPECT_EQ(b.sprGetModuleWidth(0), -56);
    EXPECT_EQ(b.sprGetFrameAnchorX(0), -10);
    EXPECT_EQ(b.pStepTime_[0][0], 0);
    EXPECT_EQ(b.pStepTime_[0][1], 254);
    // The step times 0xFF and 0xFE load as 0 and 254, which add up to 254.
    EXPECT_EQ(b.sprGetAnimDuration(0), 254);
    EXPECT_EQ(b.sprGetAnimOffsetY(0), 0);
    EXPECT_EQ(b.sprGetStepHeight(0, 1), 0);
    // numbers out of range read as 0
    for (i32 v : {b.sprGetStepCount(1), b.sprGetStepFrame(0, 2), b.sprGetStepFrame(-1, 0), b.sprGetFrameAnchorX(1),
                  b.sprGetPieceModule(0, 0), b.sprGetModuleWidth(1), b.sprGetAnimDuration(-3), b.sprGetStepWidth(0, 9)})
        EXPECT_EQ(v, 0);
}

// Entries the loader refuses; each leaves the bank empty.
TEST(SpriteBank, RefusedEntries) {
    SPRWBANK base;
    base.modules = {{0, 0, 2, 2}, {2, 0, 2, 2}};
    base.frames = {{0, 0, 0, 0, {{0, 0, 0, 0}}}, {0, 0, 0, 0, {{1, 0, 0, 0}}}};
    base.anims = {{{{0, 1}, {1, 1}}}};
    base.skins = {{1, 0}};
    // The piece flags are forced on because the sub-frame mark is one of them; without the flag it
    // would not be stored and the nesting cases would lose their meaning.
    base.flags = sprwFlagsFor(base) | SPR_FLAG_PIECE_FLAGS;
    const auto good = sprwWrite(base);
    ASSERT_FALSE(good.empty());

    struct Case {
        const char* what;
        std::vector<u8> bytes;
    };
    std::vector<Case> cases;
    // Changes one thing in a copy of the valid bank and writes it. The writer has to accept the
    // broken model, or the case would hold no bytes and say nothing about the loader's check.
    auto with = [&](const char* what, auto change) {
        SPRWBANK b = base;
        change(b);
        std::string why;
        auto bytes = sprwWrite(b, &why);
        EXPECT_FALSE(bytes.empty()) << what << ": " << why;
        cases.push_back({what, bytes});
    };
    // The base has two modules and two frames, numbered 0 and 1, so 2 is the first number out of
    // range here and in the cases below.
    with("module out of range", [](SPRWBANK& b) { b.frames[0].pieces[0].module = 2; });
    with("negative module", [](SPRWBANK& b) { b.frames[0].pieces[0].module = -1; });
    with("sub-frame out of range", [](SPRWBANK& b) { b.frames[0].pieces[0] = {2, 0, 0, SPR_PIECE_SUBFRAME}; });
    with("frame in itself", [](SPRWBANK& b) { b.frames[1].pieces.push_back({1, 0, 0, SPR_PIECE_SUBFRAME}); });
    with("frames in each other", [](SPRWBANK& b) {
        b.frames[0].pieces.push_back({1, 0, 0, SPR_PIECE_SUBFRAME});
        b.frames[1].pieces.push_back({0, 0, 0, SPR_PIECE_SUBFRAME});
    });
    with("step frame out of range", [](SPRWBANK& b) { b.anims[0].steps[1].frame = 2; });
    with("skin entry out of range", [](SPRWBANK& b) { b.skins[0][1] = 2; });
    // Each frame from 2 on holds the one before it, so frame 39 opens a chain of 39 frames down to
    // frame 1, without any cycle.
    with("nesting too deep", [](SPRWBANK& b) {
        b.frames.resize(40);
        for (i32 f = 2; f < 40; ++f) b.frames[size_t(f)] = {0, 0, 0, 0, {{f - 1, 0, 0, SPR_PIECE_SUBFRAME}}};
    });
    // Each frame holds the one before it twice, so the pieces double at every level: frame 1 has
    // 1, frame 2 has 2, and frame 19 reaches 2^18 = 262144 from a small entry.
    with("nesting too large", [](SPRWBANK& b) {
        b.frames.resize(20);
        for (i32 f = 2; f < 20; ++f)
            b.frames[size_t(f)] = {0, 0, 0, 0, {{f - 1, 0, 0, SPR_PIECE_SUBFRAME}, {f - 1, 1, 0, SPR_PIECE_SUBFRAME}}};
    });
    // negative counts: a 16-bit module count, a piece count and the skin count
    auto m16 = base;
    // The writer takes its counts from the vectors' sizes, so a negative count has to be patched
    // into the bytes. With this flag the module count fills bytes 2 and 3, and 0x80 in the high
    // byte makes it negative.
    m16.flags |= SPR_FLAG_MODULE_INDEX16;
    auto neg = sprwWrite(m16);
    neg[3] = 0x80;
    cases.push_back({"negative module count", neg});
    auto pc = good;
    // The sum is 16, the low byte of the first frame's piece count; the patch goes into the high
    // byte at 17.
    const size_t pieceCountAt = 2 + 1 + 4 * 2 + 1 + 2 + 2; // flags, M, modules, F, anchors
    pc[pieceCountAt + 1] = 0x80;
    cases.push_back({"negative piece count", pc});
    auto sk = good;
    // The last two bytes are the only skin's entries, one per module, so the third from the end
    // belongs to the skin count.
    sk[sk.size() - 3] = 0x80;
    cases.push_back({"negative skin count", sk});

    for (const auto& k : cases) {
        SPRITEBANK b;
        EXPECT_FALSE(b.sprLoad(k.bytes.data(), k.bytes.size())) << k.what;
        EXPECT_EQ(b.sModuleCount_ + b.sFrameCount_ + b.sAnimCount_, 0) << k.what;
        // After a refusal even skin row 0 is gone, which a successful load always creates.
        EXPECT_TRUE(b.pModuleX_.empty() && b.pPieceCount_.empty() && b.pSkins_.empty()) << k.what;
    }
    // every cut of a good entry is refused
    SPRITEBANK b;
    // One bank takes all the cuts and then the whole entry, so a refused load must not spoil the
    // next one.
    for (size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(b.sprLoad(good.data(), n)) << n;
    EXPECT_TRUE(b.sprLoad(good.data(), good.size()));
    std::vector<u8> longer = good;
    longer.push_back(0x55); // trailing bytes are ignored
    EXPECT_TRUE(b.sprLoad(longer.data(), longer.size()));
}

} // namespace
