// Achievements: the rules over the statistics counters, the popup chain and
// the achievements cheat.
#include "game/game.h"

#include "engine/actor.h"

#include <bit>

namespace {

// What an achievement's rule compares.
enum RULE : u8 {
    RULE_AT_LEAST, // counter >= threshold
    RULE_EQUALS,   // counter == threshold
    RULE_BITS,     // set bits 0-12 of the counter == threshold
    // The threshold is the mask value, not the bit number: 4 asks for bit 2.
    RULE_HAS_BIT,  // counter & threshold
};

// Names the counter and the comparison; the value compared against comes from aAchThresholds under
// the same achievement id.
struct ACHRULE {
    i32 iStat_;
    RULE byRule_;
};

// Indexed by achievement id, so the order must follow the ACH_ enum and aAchThresholds. A row left
// out at the end still compiles and becomes zeros: board wins, at least. With a threshold also
// left at 0, such an achievement would unlock at the first evaluation.
constexpr ACHRULE kRules[ACH_COUNT] = {
    {STAT_BOARD_WINS, RULE_AT_LEAST},        {STAT_BOARD_WINS, RULE_AT_LEAST},
    {STAT_MINIGAME_WINS, RULE_AT_LEAST},     {STAT_MINIGAME_WINS, RULE_AT_LEAST},
    {STAT_LAP_LEADS, RULE_AT_LEAST},         {STAT_STORY_COMPLETIONS, RULE_AT_LEAST},
    {STAT_PLAYED_MASK, RULE_BITS},           {STAT_WON_MASK, RULE_BITS},
    {STAT_WIN_STREAK, RULE_AT_LEAST},        {STAT_LOSS_STREAK, RULE_AT_LEAST},
    {STAT_COOKIES, RULE_AT_LEAST},           {STAT_COOKIES, RULE_AT_LEAST},
    {STAT_PCOOKIES, RULE_AT_LEAST},          {STAT_PCOOKIES, RULE_AT_LEAST},
    {STAT_PROPERTIES_BOUGHT, RULE_AT_LEAST}, {STAT_PROPERTIES_BOUGHT, RULE_AT_LEAST},
    {STAT_TAKEOVERS, RULE_AT_LEAST},         {STAT_TAKEOVERS, RULE_AT_LEAST},
    {STAT_RENTS, RULE_AT_LEAST},             {STAT_RENTS, RULE_AT_LEAST},
    {STAT_COOKIES_STOLEN, RULE_AT_LEAST},    {STAT_PCOOKIE_USES, RULE_EQUALS},
    {STAT_FIRST_LAP_MASK, RULE_HAS_BIT},     {STAT_FIRST_LAP_MASK, RULE_HAS_BIT},
    {STAT_FIRST_LAP_MASK, RULE_HAS_BIT},     {STAT_ALL_PROPERTIES, RULE_AT_LEAST},
    {STAT_BOSS_MASK, RULE_HAS_BIT},          {STAT_BOSS_MASK, RULE_HAS_BIT},
    {STAT_BOSS_MASK, RULE_HAS_BIT},
};

// Minigames and boards are counted in bits 0-12 of a mask.
i32 countMaskBits(s16 mask) { return std::popcount(static_cast<u16>(mask) & 0x1FFFu); }

} // namespace

// Releases the old actors first, so it can run again on a game that already has them.
void GAME::achCreate() {
    achRelease();
    pAchListScroll_ = gameNew<ACTOR>(ACTOR_KIND_EFFECT, ACH_MEDAL_BANK);
    for (s16& counter : psStats_) counter = 0;
    for (u8& state : pbyAchievements_) state = ACH_LOCKED;
    byAchPopup_ = ACH_POPUP_NONE;
    pAchIcon_ = gameNew<ACTOR>(ACTOR_KIND_NONE, ACH_MEDAL_BANK);
    pAchIcon_->actSetAnimation(ACTOR_ANIM_NONE);
    bAchSoundPending_ = 0;
}

// Both pointers are null afterwards, which is why the popup code tests pAchIcon_ before using it.
void GAME::achRelease() {
    pAchIcon_.reset();
    pAchListScroll_.reset();
}

// Leaves the actors and iAchCheat_ alone, so the cheat can call it and go straight on to its first
// popup.
void GAME::achResetAll() {
    for (s16& counter : psStats_) counter = 0;
    for (u8& state : pbyAchievements_) state = ACH_LOCKED;
    byAchPopup_ = ACH_POPUP_NONE;
    for (i32& snapshot : aMgPCookieSnapshot_) snapshot = 0;
}

// The id is not checked here: it must lie in 0 .. ACH_COUNT - 1.
bool GAME::achRuleHolds(i32 achievement) const {
    const ACHRULE& rule = kRules[achievement];
    const s16 value = psStats_[rule.iStat_];
    const s16 threshold = aAchThresholds[achievement];
    switch (rule.byRule_) {
    case RULE_AT_LEAST: return value >= threshold;
    // Serves the win without spending: achCountBoardWin writes the -1 that the threshold asks for.
    case RULE_EQUALS: return value == threshold;
    // Exactly the threshold's number of bits satisfies this: ten of thirteen do, eleven do not, so
    // the rule has to be evaluated while the count stands at ten.
    case RULE_BITS: return countMaskBits(value) == threshold;
    case RULE_HAS_BIT: return (value & threshold) != 0;
    }
    return false;
}

void GAME::achOpenPopup(i32 achievement) {
    byAchPopup_ = static_cast<s8>(achievement);
    if (pAchIcon_) pAchIcon_->actSetAnimation(aAchMedals[achievement]);
    // Only notes the jingle; the next achUpdatePopup plays it.
    bAchSoundPending_ = 1;
    menuService().menuLayoutAchievements();
    txtSelectFont(0);
    // Two thirds of the screen less the box border on both sides: a width of 160 and a border of 5
    // give 160 - 53 - 10 = 97.
    const i32 width = iScreenW_ - iScreenW_ / 3 - 2 * hudGetBoxBorder();
    // The gap is counted after the last line too: two lines of height 10 with a gap of 2 make 24.
    iAchPopupTextH_ = txtCountLines(ACH_POPUP_TITLE_TEXT, width) * (iFontHeight_ + txtGetLineGap());
}

// One pass unlocks everything whose rule holds but opens at most one popup, that of the lowest
// waiting id. The others stay ACH_UNLOCKED until achUpdatePopup calls this again after a
// confirmation. Rules are tried on locked entries only, so a counter that later falls or wraps
// takes nothing back.
void GAME::achEvaluate() {
    for (i32 a = 0; a < ACH_COUNT; ++a) {
        if (pbyAchievements_[a] == ACH_LOCKED && achRuleHolds(a)) pbyAchievements_[a] = ACH_UNLOCKED;
        // The cookie achievements show their popup only on the board; off it
        // they wait, unlocked, for the first evaluation there.
        const bool mayShowHere = iGameState_ == STATE_BOARD || (a != ACH_COOKIES_100 && a != ACH_COOKIES_1000);
        // Tested anew for each id: once achOpenPopup has set byAchPopup_, the rest of the loop can
        // still unlock but not open.
        if (byAchPopup_ == ACH_POPUP_NONE && pbyAchievements_[a] == ACH_UNLOCKED && mayShowHere) {
            // Saved before the player confirms; achUpdatePopup saves again when the chain of
            // popups has ended.
            savWriteRecord(SAVE_RECORD_ACHIEVEMENTS);
            hudEndBoxPopIn();
            achOpenPopup(a);
        }
    }
}

bool GAME::achIsPopupOpen() const { return byAchPopup_ != ACH_POPUP_NONE; }

// Returns true when a popup was open on entry, including the call that confirms it, and false
// otherwise, even when the cheat has just opened one.
bool GAME::achUpdatePopup() {
    if (byAchPopup_ == ACH_POPUP_NONE) {
        // Works only while the cheat is armed (-1). achCheatShowNext then moves iAchCheat_ to 0,
        // so the key does not restart it.
        if (iAchCheat_ == -1 && inpIsPressed(KEY_9)) {
            achResetAll();
            achCheatShowNext();
        }
        return false;
    }
    if (pAchIcon_) pAchIcon_->actUpdate();
    if (bAchSoundPending_) {
        // Cleared at once so that the jingle plays once per popup and not at every update.
        bAchSoundPending_ = 0;
        sndPlay(ACH_JINGLE, 1);
    }
    if (!inpIsPressed(KEY_CONFIRM)) return true;
    // Must come before byAchPopup_ is reset, since ACH_POPUP_NONE is -1 and no valid index.
    pbyAchievements_[byAchPopup_] = ACH_SHOWN;
    byAchPopup_ = ACH_POPUP_NONE;
    // The lower bound keeps out the off state: from -2 the next id would be -1. If the cheat opens
    // a popup here, the evaluation that follows finds it open and only unlocks.
    if (iAchCheat_ >= 0 && iAchCheat_ < ACH_COUNT - 1) achCheatShowNext();
    // The next waiting achievement opens at once.
    achEvaluate();
    // Skipped while another popup has taken over, so the confirmed states are written here once
    // the chain is done.
    if (byAchPopup_ == ACH_POPUP_NONE) savWriteRecord(SAVE_RECORD_ACHIEVEMENTS);
    // The confirming press reaches no other screen.
    inpReset();
    return true;
}

// The picture is drawn with the framed boxes.
void GAME::achDrawPopup(CANVAS* canvas) {
    if (achIsPopupOpen()) hudDrawAchievementPopup(canvas);
}

// Gives the raw counter, not capped at the threshold: seven board wins read as 7 for
// ACH_BOARD_WIN_5 too. The cases are the achievements marked 1 in aAchShowsProgress, and the two
// have to be changed together.
i32 GAME::achGetProgress(i32 achievement) const {
    switch (achievement) {
    case ACH_BOARD_WIN_1:
    case ACH_BOARD_WIN_5: return psStats_[STAT_BOARD_WINS];
    case ACH_MINIGAME_WIN_5:
    case ACH_MINIGAME_WIN_25: return psStats_[STAT_MINIGAME_WINS];
    case ACH_PLAYED_10: return countMaskBits(psStats_[STAT_PLAYED_MASK]);
    case ACH_WON_10: return countMaskBits(psStats_[STAT_WON_MASK]);
    case ACH_WIN_STREAK_3: return psStats_[STAT_WIN_STREAK];
    case ACH_LOSS_STREAK_3: return psStats_[STAT_LOSS_STREAK];
    case ACH_COOKIES_100:
    case ACH_COOKIES_1000: return psStats_[STAT_COOKIES];
    case ACH_PCOOKIES_10:
    case ACH_PCOOKIES_50: return psStats_[STAT_PCOOKIES];
    case ACH_BUY_5:
    case ACH_BUY_25: return psStats_[STAT_PROPERTIES_BOUGHT];
    case ACH_TAKEOVER_5:
    case ACH_TAKEOVER_25: return psStats_[STAT_TAKEOVERS];
    case ACH_RENT_5:
    case ACH_RENT_25: return psStats_[STAT_RENTS];
    case ACH_STEAL_100: return psStats_[STAT_COOKIES_STOLEN];
    default: return 0;
    }
}

// Drops waiting popups without opening them; locked achievements stay locked and can still be
// reached later.
void GAME::achMarkAllShown() {
    for (u8& state : pbyAchievements_)
        if (state == ACH_UNLOCKED) state = ACH_SHOWN;
    byAchPopup_ = ACH_POPUP_NONE;
}

// Expects the cheat armed or running (-1 or more), which both callers make sure of. The state of
// the achievement is untouched here; confirming the popup marks it ACH_SHOWN even if its rule
// never held.
void GAME::achCheatShowNext() {
    if (iAchCheat_ + 1 >= ACH_COUNT) return;
    iAchCheat_ += 1;
    achOpenPopup(iAchCheat_);
}

// --- counters (16-bit, wrapping) -------------------------------------------

namespace {

// The sum is formed in 32 bits and cut to 16, so 32767 + 1 becomes -32768.
void addTo(s16& counter, i32 n) { counter = static_cast<s16>(counter + n); }

// Bits outside 0 .. 15 are ignored. Bits 13 to 15 can be set but countMaskBits leaves them out.
void setBit(s16& mask, i32 bit) {
    if (bit >= 0 && bit < 16) mask = static_cast<s16>(static_cast<u16>(mask) | (1u << bit));
}

} // namespace

void GAME::achCountBoardWin() {
    addTo(psStats_[STAT_BOARD_WINS], 1);
    // A count still at 0 means nothing was spent, and -1 records that for ACH_NO_PCOOKIE_WIN. It
    // needs achResetPCookieUses before the next board game: from -1 a single use would lead back
    // to 0, which reads as none.
    if (psStats_[STAT_PCOOKIE_USES] == 0) psStats_[STAT_PCOOKIE_USES] = -1;
}

void GAME::achCountMinigameWin() { addTo(psStats_[STAT_MINIGAME_WINS], 1); }
void GAME::achCountLapLead() { addTo(psStats_[STAT_LAP_LEADS], 1); }
void GAME::achCountStoryComplete() { addTo(psStats_[STAT_STORY_COMPLETIONS], 1); }
void GAME::achMarkMinigamePlayed(i32 minigame) { setBit(psStats_[STAT_PLAYED_MASK], minigame); }
void GAME::achMarkMinigameWon(i32 minigame) { setBit(psStats_[STAT_WON_MASK], minigame); }

void GAME::achCountWinStreak(bool won) {
    if (won) addTo(psStats_[STAT_WIN_STREAK], 1);
    else psStats_[STAT_WIN_STREAK] = 0;
}

// Keeps its own counter: a won game ends the loss streak only when this is called with false.
void GAME::achCountLossStreak(bool lost) {
    if (lost) addTo(psStats_[STAT_LOSS_STREAK], 1);
    else psStats_[STAT_LOSS_STREAK] = 0;
}

void GAME::achAddCookies(i32 n) { addTo(psStats_[STAT_COOKIES], n); }
void GAME::achAddPCookies(i32 n) { addTo(psStats_[STAT_PCOOKIES], n); }
void GAME::achCountPropertyBought() { addTo(psStats_[STAT_PROPERTIES_BOUGHT], 1); }
void GAME::achCountTakeover() { addTo(psStats_[STAT_TAKEOVERS], 1); }
void GAME::achCountRent() { addTo(psStats_[STAT_RENTS], 1); }
void GAME::achAddStolenCookies(i32 n) { addTo(psStats_[STAT_COOKIES_STOLEN], n); }

void GAME::achAddPCookieUses(i32 n) {
    // Uses in a minigame played outside a board game do not count.
    if (bBoardGame_) addTo(psStats_[STAT_PCOOKIE_USES], n);
}

void GAME::achCountPCookieUse() { achAddPCookieUses(1); }
// Also wipes the -1 of a win, so achEvaluate has to run between achCountBoardWin and this.
void GAME::achResetPCookieUses() { psStats_[STAT_PCOOKIE_USES] = 0; }
// Variants 0, 1 and 2 set the mask values 1, 2 and 4, the thresholds of ACH_BOSS_0 to ACH_BOSS_2.
void GAME::achMarkBossVariant(i32 variant) { setBit(psStats_[STAT_BOSS_MASK], variant); }
void GAME::achMarkFirstLap(i32 board) { setBit(psStats_[STAT_FIRST_LAP_MASK], board); }
void GAME::achCountAllProperties() { addTo(psStats_[STAT_ALL_PROPERTIES], 1); }
