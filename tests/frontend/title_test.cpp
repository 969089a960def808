// The splash, the anniversary picture and the title.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_fixture.h"

#include "tools/writers/packfile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using TitleTest = MENUTEST;

namespace {

// Updates of the splash with frames of 63 ms until it asks for the next
// state; the state asked for.
i32 runSplash(GAME* g, int* updates) {
    g->frontend().ttlSplashEnter();
    *updates = 0;
    while (g->iNextGameState_ == g->iGameState_ && *updates < 1000) {
        g->frontend().ttlSplashUpdate(63);
        ++*updates;
    }
    return g->iNextGameState_;
}

} // namespace

TEST_F(TitleTest, TheOptionFileChoosesThePictureAfterTheSplash) {
    struct {
        const char* file; // null: no file
        i32 state;
    } cases[] = {
        {"ANIVERSARY_SPLASH=true\n", STATE_ANNIVERSARY},
        {"other=1\naniversary_splash=NotTrue\n", STATE_ANNIVERSARY},
        {"Aniversary_Splash=TRUE", STATE_ANNIVERSARY},
        {"ANIVERSARY_SPLASH=1\n", STATE_TITLE},
        {"ANIVERSARY_SPLASH=\n", STATE_TITLE},
        {"ANNIVERSARY_SPLASH=TRUE\n", STATE_TITLE},
        // The value counts up to 19 characters.
        {"ANIVERSARY_SPLASH=....................TRUE\n", STATE_TITLE},
        {nullptr, STATE_TITLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        std::filesystem::remove("vqaset.bar");
        if (c.file) std::ofstream("vqaset.bar") << c.file;
        g()->iNextGameState_ = g()->iGameState_;
        int updates = 0;
        EXPECT_EQ(runSplash(g(), &updates), c.state);
        // 3000 ms plus the first frame: the 49th update of 63 ms.
        EXPECT_EQ(updates, 49);
        EXPECT_EQ(g()->frontend().pSplash_, nullptr);
        EXPECT_EQ(g()->gameGetBank(3), nullptr);
        EXPECT_EQ(g()->frontend().iSplashTime_, 0);
    }
}

// Both pictures change only once their time exceeds 3000 ms: at exactly
// 3000 they stay. The splash does not count its first frame's time.
TEST_F(TitleTest, PicturesStayUpToThreeSecondsAndGoAfter) {
    std::filesystem::remove("vqaset.bar");
    g()->frontend().ttlSplashEnter();
    g()->frontend().ttlSplashUpdate(500); // the first frame counts 1 ms
    g()->frontend().ttlSplashUpdate(2999);
    EXPECT_EQ(g()->iNextGameState_, g()->iGameState_) << "splash at 3000 ms";
    g()->frontend().ttlSplashUpdate(1);
    EXPECT_EQ(g()->iNextGameState_, STATE_TITLE);
    g()->iNextGameState_ = g()->iGameState_;
    g()->frontend().ttlAnniversaryEnter();
    g()->frontend().ttlAnniversaryUpdate(1000);
    g()->frontend().ttlAnniversaryUpdate(2000);
    EXPECT_EQ(g()->iNextGameState_, g()->iGameState_) << "anniversary picture at 3000 ms";
    g()->frontend().ttlAnniversaryUpdate(1);
    EXPECT_EQ(g()->iNextGameState_, STATE_TITLE);
}

TEST_F(TitleTest, AnniversaryPictureThatDoesNotDecode) {
    // The sample picture decodes and shows for 3 s.
    g()->frontend().ttlAnniversaryEnter();
    ASSERT_NE(g()->frontend().pAnniversaryImage_, nullptr);
    g()->frontend().ttlAnniversaryFree();
    // A damaged one is not drawn; the timer runs all the same.
    const std::string res = pInstall_->path() + "/RES/";
    std::ifstream in(res + "i0.bar", std::ios::binary);
    std::vector<u8> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(res + "i0.bar");
    std::vector<std::vector<u8>> entries;
    size_t at = 43 * 4;
    for (int e = 0; e < 43; ++e) {
        const u32 n = u32(bytes[size_t(e) * 4]) | u32(bytes[size_t(e) * 4 + 1]) << 8 |
                      u32(bytes[size_t(e) * 4 + 2]) << 16 | u32(bytes[size_t(e) * 4 + 3]) << 24;
        entries.emplace_back(bytes.begin() + long(at), bytes.begin() + long(at + n));
        at += n;
    }
    entries[3].resize(entries[3].size() / 2);
    ASSERT_TRUE(packWriteFile(res + "i0.bar", entries));
    g()->frontend().ttlAnniversaryEnter();
    EXPECT_EQ(g()->frontend().pAnniversaryImage_, nullptr);
    g()->frontend().ttlAnniversaryRender(g()->pScreen_.get());
    EXPECT_EQ(g()->pScreen_->pPixels_[400 * 480 + 240], 0);
    int updates = 0;
    while (g()->iNextGameState_ == g()->iGameState_ && updates < 100) {
        g()->frontend().ttlAnniversaryUpdate(63);
        ++updates;
    }
    EXPECT_EQ(g()->iNextGameState_, STATE_TITLE);
    EXPECT_EQ(updates, 48);
}

TEST_F(TitleTest, TitleBlinksAndFollowsTheScreen) {
    createMenus();
    g()->frontend().ttlTitleEnter();
    ASSERT_NE(g()->gameGetBank(0), nullptr);
    std::vector<int> shown;
    for (int i = 0; i < 100; ++i) {
        g()->frontend().ttlTitleUpdate();
        shown.push_back(g()->frontend().iTitleBlink_ > 0);
    }
    // Hidden for 19 updates, then 20 shown and 20 hidden in turn.
    EXPECT_EQ(std::count(shown.begin(), shown.begin() + 19, 1), 0);
    EXPECT_EQ(std::count(shown.begin() + 19, shown.begin() + 39, 1), 20);
    EXPECT_EQ(std::count(shown.begin() + 39, shown.begin() + 59, 1), 0);
    EXPECT_EQ(std::count(shown.begin() + 59, shown.begin() + 79, 1), 20);
    // Portrait shows the portrait art; a turned screen the landscape art.
    CANVAS* screen = g()->pScreen_.get();
    g()->frontend().ttlTitleRender(screen);
    EXPECT_EQ(g()->frontend().pTitleArtPortrait_->actGetX(), 240);
    g()->iScreenW_ = 800;
    g()->iScreenH_ = 480;
    g()->frontend().ttlTitleRender(screen);
    EXPECT_EQ(g()->frontend().pTitleArtLandscape_->actGetX(), 400);
    EXPECT_EQ(g()->frontend().pTitleArtLandscape_->actGetY(), 480 - g()->gameGetBank(1)->sprGetFrameHeight(0));
    // The logo stands on the screen, above the art.
    EXPECT_GE(g()->frontend().pTitleFront_->actGetY() - g()->gameGetBank(2)->sprGetFrameAnchorY(0), 0);
    g()->frontend().ttlTitleFree();
    EXPECT_EQ(g()->gameGetBank(0), nullptr);
    EXPECT_EQ(g()->gameGetBank(1), nullptr);
    EXPECT_EQ(g()->gameGetBank(2), nullptr);
    EXPECT_EQ(g()->frontend().pTitleArtLandscape_, nullptr);
}
