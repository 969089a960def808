/*
 * Gathers the drawing functions that register themselves, runs them over one shared ARTPACKS and
 * turns what they drew into the two pack files. Contributors run first and claim slots; add-ons
 * run next and extend what is then there. Mistakes on the way are only collected, so the drawing
 * functions always get a usable reference back, and write() refuses the whole build if there were
 * any. The art* helpers at the end append frames and animations to a bank and work without
 * ARTPACKS.
 */
#include "tools/compiler/art.h"

#include "tools/writers/packfile.h"
#include "tools/writers/spritebank.h"

#include "engine/spritebank.h"

#include <cstdio>

namespace {

// A static inside a function, because artRegister runs from static initialisers in other source
// files, whose order is not fixed: the map is made at the first call. Being sorted by name, it
// also makes the run order independent of link order.
std::map<std::string, ARTFUNC>& contributors() {
    static std::map<std::string, ARTFUNC> r;
    return r;
}

std::map<std::string, ARTFUNC>& addons() {
    static std::map<std::string, ARTFUNC> r;
    return r;
}

// The placeholder pictures all share one layout: 24 numbered cells of 32 x
// 32, so any placeholder bank can draw from any of them.
constexpr int kCells = 24;

void makePlaceholderSheet(ARTSHEET& s, int picture) {
    for (int k = 0; k < kCells; ++k)
        s.add(32, 32, [=](ART& a, i32 x, i32 y) {
            a.rect(x + 1, y + 1, 30, 30, u8(PX_RED + (picture + k) % 16));
            a.frame(x + 1, y + 1, 30, 30, PX_BLACK);
            a.number(picture, x + 4, y + 4, 2, PX_WHITE);
            a.number(k, x + 4, y + 18, 2, PX_BLACK);
        });
}

// The sheet is drawn only for its module list; its pixels are dropped. Animation k shows frame k,
// which is cell k anchored at its centre.
void makePlaceholderBank(SPRWBANK& b) {
    ARTSHEET s;
    makePlaceholderSheet(s, 0);
    b.modules = s.modules;
    for (int k = 0; k < kCells; ++k) artModuleFrame(b, k, 16, 16);
    for (int k = 0; k < kCells; ++k) artAnim(b, {k});
}

bool genBanks(const GENCONTEXT& ctx) {
    ARTPACKS art;
    for (const auto& [name, fn] : contributors()) {
        art.current = name;
        fn(art, ctx);
    }
    for (const auto& [name, fn] : addons()) {
        art.current = name;
        fn(art, ctx);
    }
    return art.write(ctx.outDir);
}

} // namespace

int artRegister(const char* name, ARTFUNC fn) {
    contributors()[name] = fn;
    return 0;
}

int artRegisterAddon(const char* name, ARTFUNC fn) {
    addons()[name] = fn;
    return 0;
}

// The check must come before banks_[slot], which creates a missing bank. The caller can then carry
// on with an empty one, and a second call for that slot adds no further error.
SPRWBANK& ARTPACKS::extendBank(int slot) {
    if (!banks_.count(slot)) errors_.push_back(current + ": bank " + std::to_string(slot) + " is drawn by nobody");
    return banks_[slot];
}

ARTSHEET& ARTPACKS::extendSheet(int picture) {
    if (!sheets_.count(picture))
        errors_.push_back(current + ": picture " + std::to_string(picture) + " is drawn by nobody");
    return sheets_.try_emplace(picture).first->second;
}

void ARTPACKS::setAnim(int slot, int index, std::vector<int> frames, i32 time, i32 lastTime) {
    auto [it, fresh] = animOwner_.emplace(std::make_pair(slot, index), current);
    if (!fresh && it->second != current)
        errors_.push_back("animation " + std::to_string(index) + " of bank " + std::to_string(slot) + " is set by both " +
                          it->second + " and " + current);
    SPRWBANK& b = extendBank(slot);
    SPRWBANK one;
    artAnim(one, std::move(frames), time, lastTime);
    // An empty bank has no animation 0 to copy, so the new one serves. With 3 animations and index
    // 5, entries 3 to 5 become copies of animation 0, then 5 is replaced.
    if (b.anims.empty()) b.anims.push_back(one.anims[0]);
    while (b.anims.size() <= size_t(index)) b.anims.push_back(b.anims[0]);
    b.anims[size_t(index)] = one.anims[0];
}

void ARTPACKS::claim(std::map<int, std::string>& owners, const char* what, int n, int limit) {
    if (n < 0 || n >= limit) {
        errors_.push_back(current + ": " + what + " " + std::to_string(n) + " is outside the pack");
        return;
    }
    // emplace keeps the first owner, so a contributor may ask for its own slot repeatedly, while
    // another one's claim is an error. Sheets and raw pictures share one owner map and so clash
    // with each other too.
    auto [it, fresh] = owners.emplace(n, current);
    if (!fresh && it->second != current)
        errors_.push_back(std::string(what) + " " + std::to_string(n) + " is drawn by both " + it->second + " and " +
                          current);
}

SPRWBANK& ARTPACKS::bank(int slot) {
    claim(bankOwner_, "bank", slot, ART_BANKS);
    return banks_[slot];
}

ARTSHEET& ARTPACKS::sheet(int picture, i32 w, i32 h) {
    claim(pictureOwner_, "picture", picture, ART_PICTURES);
    // The size counts only on the first call for a picture; later calls return the existing sheet
    // as it is.
    return sheets_.try_emplace(picture, w, h).first->second;
}

void ARTPACKS::rawPicture(int picture, std::vector<u8> bytes) {
    claim(pictureOwner_, "picture", picture, ART_PICTURES);
    raw_[picture] = std::move(bytes);
}

bool ARTPACKS::write(const std::string& outDir) const {
    for (const std::string& e : errors_) std::fprintf(stderr, "banks: %s\n", e.c_str());
    if (!errors_.empty()) return false;
    std::vector<std::vector<u8>> banks(ART_BANKS), pictures(ART_PICTURES);
    for (int n = 0; n < ART_BANKS; ++n) {
        SPRWBANK placeholder;
        auto it = banks_.find(n);
        if (it == banks_.end()) makePlaceholderBank(placeholder);
        SPRWBANK bank = it == banks_.end() ? placeholder : it->second;
        bank.flags = u16(sprwFlagsFor(bank) | SPR_FLAG_FRAME_SIZES);
        std::string why;
        banks[size_t(n)] = sprwWrite(bank, &why);
        if (banks[size_t(n)].empty()) {
            std::fprintf(stderr, "banks: bank %d: %s\n", n, why.c_str());
            return false;
        }
    }
    for (int m = 0; m < ART_PICTURES; ++m) {
        // Finished bytes win over a sheet of the same entry and are packed unchanged.
        if (auto raw = raw_.find(m); raw != raw_.end()) {
            pictures[size_t(m)] = raw->second;
            continue;
        }
        ARTSHEET placeholder;
        auto it = sheets_.find(m);
        if (it == sheets_.end()) makePlaceholderSheet(placeholder, m);
        const ARTSHEET& sheet = it == sheets_.end() ? placeholder : it->second;
        auto banks = palettes_.find(m);
        // Palette banks set for an entry take precedence over its lit mark.
        pictures[size_t(m)] = banks != palettes_.end() ? sheet.picture(banks->second) : sheet.picture(lit_.count(m) > 0);
        if (pictures[size_t(m)].empty()) {
            std::fprintf(stderr, "banks: picture %d does not fit\n", m);
            return false;
        }
    }
    // Reached only once every entry is built, so a failing entry leaves both files untouched.
    return genWriteFile(outDir + "/s0.bar", packWrite(banks)) && genWriteFile(outDir + "/i0.bar", packWrite(pictures));
}

int artFrame(SPRWBANK& b, i32 w, i32 h, i32 ax, i32 ay, std::vector<SPRWPIECE> pieces) {
    b.frames.push_back({w, h, ax, ay, std::move(pieces)});
    return int(b.frames.size()) - 1;
}

int artModuleFrame(SPRWBANK& b, int m, i32 ax, i32 ay) {
    const SPRWMODULE& mod = b.modules[size_t(m)];
    return artFrame(b, mod.w, mod.h, ax, ay, {{m, 0, 0, 0}});
}

// Replaces the bank's whole module list, so module numbers match the sheet's. Modules added to the
// sheet afterwards reach the bank only with another call.
int artSheetFrame(SPRWBANK& b, const ARTSHEET& s, int m, i32 ax, i32 ay) {
    b.modules = s.modules;
    return artModuleFrame(b, m, ax, ay);
}

void artAnim(SPRWBANK& b, std::vector<int> frames, i32 time, i32 lastTime) {
    SPRWANIM a;
    // Frames {4, 5, 6} with time 2 last 2, 2, 0 ticks for lastTime 0, and 2, 2, 2 for lastTime -1.
    for (size_t i = 0; i < frames.size(); ++i)
        a.steps.push_back({frames[i], i + 1 == frames.size() && lastTime >= 0 ? lastTime : time});
    b.anims.push_back(a);
}

GLIMBO_GENERATOR("banks", genBanks);
