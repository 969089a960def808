// The sprite banks and pictures of RES/s0.bar and RES/i0.bar. Every art file
// registers a contributor with GLIMBO_ART; the "banks" generator runs them in
// the order of their names and writes each pack once. A contributor claims
// bank slots and picture entries; a slot claimed twice fails the build, and
// every slot nobody claims gets a numbered placeholder.
#pragma once

#include "tools/compiler/gen_banks_draw.h"
#include "tools/compiler/generator.h"
#include "tools/writers/spritebank.h"

#include <map>
#include <set>
#include <string>
#include <vector>

constexpr int ART_BANKS = 44;    // entries of s0.bar
constexpr int ART_PICTURES = 43; // entries of i0.bar

class ARTPACKS {
public:
    // The bank of a slot and the sheet of a picture entry, made on first use.
    SPRWBANK& bank(int slot);
    ARTSHEET& sheet(int picture, i32 w = 512, i32 h = 512);
    // A picture entry given as finished bytes (a PNG file, say).
    void rawPicture(int picture, std::vector<u8> bytes);
    // The sheet of this entry carries a lit second bank of palettes.
    void lit(int picture) { lit_.insert(picture); }
    // The sheet of this entry carries these palette banks (each a full
    // palette of the sheets' indexes) in place of the one shared palette.
    void palettes(int picture, std::vector<std::vector<u32>> banks) { palettes_[picture] = std::move(banks); }

    // Writes both packs into the RES folder; false (with a line on stderr)
    // when a slot was claimed twice or an entry does not fit its format.
    bool write(const std::string& outDir) const;

    // For add-ons (GLIMBO_ART_ADDON): the bank of a slot and the sheet of a
    // picture that another contributor drew (an error when none did), to add
    // frames and modules to; and an animation of such a bank, set to these
    // frames (artAnim's times). The bank's list grows to the index with
    // copies of its animation 0; an animation set by two add-ons fails.
    SPRWBANK& extendBank(int slot);
    ARTSHEET& extendSheet(int picture);
    void setAnim(int slot, int index, std::vector<int> frames, i32 time = 0, i32 lastTime = -1);

    // The contributor being run; names the claims in the error lines.
    std::string current;

private:
    std::map<int, SPRWBANK> banks_;
    std::map<int, ARTSHEET> sheets_;
    std::map<int, std::vector<u8>> raw_;
    std::map<int, std::string> bankOwner_, pictureOwner_;
    std::map<std::pair<int, int>, std::string> animOwner_;
    std::set<int> lit_;
    std::map<int, std::vector<std::vector<u32>>> palettes_;
    std::vector<std::string> errors_;
    void claim(std::map<int, std::string>& owners, const char* what, int n, int limit);
};

using ARTFUNC = void (*)(ARTPACKS& art, const GENCONTEXT& ctx);
int artRegister(const char* name, ARTFUNC fn);

#define GLIMBO_ART(name, fn) \
    static const int GLIMBO_GEN_CAT(s_artReg_, __LINE__) = artRegister(name, fn)

// An add-on: run after every contributor, in the order of the add-ons'
// names, to add animations to banks that others draw (the shared character
// banks, digits and results pieces).
int artRegisterAddon(const char* name, ARTFUNC fn);
#define GLIMBO_ART_ADDON(name, fn) \
    static const int GLIMBO_GEN_CAT(s_artAddon_, __LINE__) = artRegisterAddon(name, fn)

// The board panels' changes are drawn from their badge's point, left to
// right: the badge, a gap that the gain's popup (a ring round the badge)
// takes, then the signed number. The sign glyphs keep that room blank on their
// left.
constexpr i32 ART_PANEL_BADGE_W = 14;
constexpr i32 ART_PANEL_GAP = 2;

// --- building banks ---------------------------------------------------------------

// A frame of pieces, w x h anchored at (ax, ay); its number.
int artFrame(SPRWBANK& b, i32 w, i32 h, i32 ax, i32 ay, std::vector<SPRWPIECE> pieces);
// A frame of one module of the bank, anchored at (ax, ay) of it.
int artModuleFrame(SPRWBANK& b, int m, i32 ax, i32 ay);
// The same after taking the sheet's modules as the bank's.
int artSheetFrame(SPRWBANK& b, const ARTSHEET& s, int m, i32 ax, i32 ay);
// An animation over frames; every step but the last lasts 'time' ticks, the
// last one 'lastTime' (0 holds it: the animation ends there; -1 the same
// 'time' as the others).
void artAnim(SPRWBANK& b, std::vector<int> frames, i32 time = 0, i32 lastTime = -1);
