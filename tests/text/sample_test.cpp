// The sample font and texts of the build's RES: every text of every
// language shows in the font, the packs hold what the start-up and the
// prompts need, and the pause notice draws as readable text.
#include "engine/canvas.h"
#include "shell/shell.h"
#include "tests/text/text_fixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>

namespace {

// The ids that the English source gives.
std::set<i32> sourceIds() {
    std::ifstream in(std::string(GLIMBO_SOURCE_DIR) + "/assets/texts/en.txt");
    std::set<i32> ids;
    std::string line;
    while (std::getline(in, line)) {
        size_t colon = line.find(':');
        if (line.empty() || line[0] < '0' || line[0] > '9' || colon == std::string::npos) continue;
        ids.insert(std::stoi(line.substr(0, colon)));
    }
    return ids;
}

class SAMPLE : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<HARNESS>();
        std::ifstream in(harnessGameDir() + "/RES/config", std::ios::binary);
        const std::string config((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        sysReadVersions(reinterpret_cast<const u8*>(config.data()), config.size());
        GAME* g = h->game();
        g->txtInitFonts();
        g->txtLoadFont(0);
        g->txtSelectFont(0);
        g->txtInitTexts();
        g->txtLoadLanguages();
    }
    GAME* g() const { return h->game(); }
    void language(i32 position) {
        g()->txtUnloadAllPacks();
        g()->txtSetLanguage(g()->txtGetLanguageAt(position));
    }
    std::unique_ptr<HARNESS> h;
};

TEST_F(SAMPLE, FiveLanguagesEveryTextInTheFont) {
    ASSERT_EQ(g()->iFont_, 0);
    ASSERT_EQ(g()->iTxtLanguageCount_, 5);
    const char16_t* names[] = {u"English", u"Fran\u00E7ais", u"Deutsch", u"Italiano", u"Espa\u00F1ol"};
    const std::set<i32> ids = sourceIds();
    ASSERT_GT(ids.size(), 240u);
    for (i32 p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(g()->txtGetLanguageAt(p), p);
        EXPECT_EQ(g()->txtGlyphsToWide(g()->papTxtLanguageNames_[size_t(p)].get()), names[p]);
        language(p);
        g()->txtLoadAllPacks();
        for (i32 id : ids) {
            const std::u16string w = g()->txtGetWideText(id);
            EXPECT_EQ(w.empty(), id == 154) << "text " << id;
            EXPECT_EQ(w.find(u'\uFFFD'), std::u16string::npos) << "text " << id;
            EXPECT_EQ(w.find(u"N/A"), std::u16string::npos) << "text " << id; // no unset key name
        }
        // The one run-time variable of the board, and the version lines.
        g()->txtSetVariableString(18, u"150");
        EXPECT_NE(g()->txtGetWideText(102).find(u"150"), std::u16string::npos);
        EXPECT_NE(g()->txtGetWideText(284).find(u"1.0.0\nInternal-Version: 100"), std::u16string::npos);
        // The boost line and the controls of the instruction pages speak of
        // the stylus and the zones on the screen: no key names fill them in.
        for (i32 id : {263, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 344, 345, 346})
            EXPECT_LT(g()->txtFindTemplate(id), 0) << "text " << id;
    }
}

TEST_F(SAMPLE, PackTwoAloneServesThePauseNoticeAndTheSavePrompt) {
    for (i32 p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        language(p);
        g()->txtLoadPack(2);
        for (i32 id : {107, 113, 115, 116, 117, 118, 120, 123, 124, 152})
            EXPECT_FALSE(g()->txtGetWideText(id).empty()) << "text " << id;
        // The prompt asks a question that yes (continue) and no (quit) answer.
        EXPECT_NE(g()->txtGetWideText(114).find(u'?'), std::u16string::npos);
        EXPECT_TRUE(g()->txtGetWideText(3).empty());
    }
}

// The board's yes/no questions (buy, upgrade) stand in a panel of W - 138
// whose yes row is three lines down: a question keeps to two lines inside
// the panel's border (8 pixels of the sample's box) upright, in every
// language, or its last line runs under the answers.
TEST_F(SAMPLE, TheBoardsQuestionsKeepAboveTheirAnswers) {
    constexpr i32 kBorder = 8;
    const i32 width = 480 - 138 - 2 * kBorder;
    for (i32 p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        language(p);
        g()->txtLoadAllPacks();
        for (i32 id : {100, 101}) EXPECT_LE(g()->txtCountLines(id, width), 2) << "text " << id;
    }
}

TEST_F(SAMPLE, PauseNoticeDrawsCentredAndReadable) {
    language(0);
    g()->txtLoadPack(2);
    CANVAS* c = g()->pScreen_.get();
    const i32 w = g()->iScreenW_, hh = g()->iScreenH_;
    c->gfxSetClip(0, 0, w, hh);
    c->gfxSetColor(0);
    c->gfxFillRect(0, 0, w, hh);
    g()->txtSelectFont(0);
    EXPECT_TRUE(g()->txtDrawTextWrapped(c, 107, 5, 0, w - 10, hh - 20, 0, 0xC));
    // Bounds of everything drawn: centred in the box (5, 0, W - 10, H - 20).
    i32 x0 = w, y0 = hh, x1 = -1, y1 = -1, white = 0;
    for (i32 y = 0; y < hh; ++y)
        for (i32 x = 0; x < w; ++x) {
            const u16 v = c->pPixels_[size_t(y) * (c->iPitch_ / 2) + x];
            if (!v) continue;
            white += v == 0xFFFF;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    ASSERT_GE(x1, 0);
    EXPECT_GT(white, 200); // letters, not a smudge
    EXPECT_NEAR((x0 + x1) / 2, 5 + (w - 10) / 2, 6);
    EXPECT_NEAR((y0 + y1) / 2, (hh - 20) / 2, g()->iFontHeight_);
    EXPECT_EQ(g()->txtCountLines(107, w - 10), 2);
    TEXTGAME::saveBufferPng(c, std::string(GLIMBO_GAME_DIR) + "/../text_pause_notice.png");
}

} // namespace
