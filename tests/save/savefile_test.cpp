// The save file: its first making, reading and writing slots, the status
// codes of damaged files, a file deleted while the game runs, and saving
// switched off.
#include "save_fixture.h"

#include <functional>

namespace fs = std::filesystem;

namespace {

std::vector<u8> freshImage() {
    std::vector<u8> image(2513, 0);
    image[1] = 5;
    for (int k = 0; k < 5; ++k) {
        image[3 + 2 * k] = 0xF4;
        image[4 + 2 * k] = 0x01;
    }
    return image;
}

// A whole file whose slots 0 to 4 hold k + 1 in every byte.
std::vector<u8> patternedFile() {
    SAVEFILEFIELDS f;
    for (int k = 0; k < 5; ++k) f.slots[k].assign(500, static_cast<u8>(k + 1));
    return writeSaveFile(f);
}

} // namespace

TEST_F(SaveTest, FirstRunMakesTheEmptyFileAndEverySlotReadsNull) {
    GAME& g = start();
    EXPECT_EQ(g.iSaveStatus_, SAVE_STATUS_OK);
    EXPECT_EQ(fileBytes(), freshImage());
    EXPECT_EQ(writeSaveFile(unwrittenFile()), freshImage()); // the fixture writer agrees
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(loaded(slot).empty()) << slot;
    EXPECT_FALSE(fs::exists(savePath() + ".tmp"));
}

TEST_F(SaveTest, ASavedSlotSetsTheWrittenFlagAndUnsavedSlotsReadAsZeros) {
    GAME& g = start();
    ASSERT_TRUE(g.savSaveSlot(1, streamOf({7, 8, 9}).get()));
    const std::vector<u8> file = fileBytes();
    ASSERT_EQ(file.size(), 2513u);
    EXPECT_EQ(file[0], 1);
    EXPECT_EQ(slotBytes(file, 1), asSlot({7, 8, 9}));
    EXPECT_EQ(loaded(1), asSlot({7, 8, 9}));
    EXPECT_EQ(loaded(3), std::vector<u8>(500, 0));
    EXPECT_EQ(g.bySavePrompt_, SAVE_PROMPT_NONE);
    EXPECT_FALSE(fs::exists(savePath() + ".tmp"));
}

// Start-up on files in every state: the status, which slots read, and that
// start-up changes nothing on disk but a missing file.
TEST_F(SaveTest, StartUpStatusOfDamagedFiles) {
    struct CASE {
        const char* name;
        std::function<void()> make;
        i32 status;
        std::vector<int> readable; // slots that read back their bytes
    };
    const std::vector<u8> whole = patternedFile();
    const std::vector<CASE> cases = {
        {"whole", [&] { putFile(whole); }, SAVE_STATUS_OK, {0, 1, 2, 3, 4}},
        {"short", [&] { putFile({whole.begin(), whole.begin() + 2000}); },
         SAVE_STATUS_READ_FAILED, {0, 1, 2}},
        {"empty", [&] { putFile({}); }, SAVE_STATUS_READ_FAILED, {}},
        {"header only", [&] { putFile({whole.begin(), whole.begin() + 13}); },
         SAVE_STATUS_READ_FAILED, {}},
        {"longer", [&] {
             std::vector<u8> longer = whole;
             longer.resize(3000, 0xAB);
             putFile(longer);
         }, SAVE_STATUS_OK, {0, 1, 2, 3, 4}},
        {"never written", [&] {
             std::vector<u8> bytes = whole;
             bytes[0] = 0;
             putFile(bytes);
         }, SAVE_STATUS_OK, {}},
        {"a folder", [&] { fs::create_directory(savePath()); }, SAVE_STATUS_READ_FAILED, {}},
        // Endless zeros if it were read: what is not a plain file is damaged.
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", savePath()); }, SAVE_STATUS_READ_FAILED, {}},
        // Past the longest file the game rewrites: read, but never rewritten.
        {"past the limit", [&] {
             std::vector<u8> longer = whole;
             longer.resize(SAVE_FILE_MAX_READ + 1, 0xAB);
             putFile(longer);
         }, SAVE_STATUS_WRITE_FAILED, {0, 1, 2, 3, 4}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        fs::remove_all(savePath(), ec);
        c.make();
        const fs::file_type kind = fs::symlink_status(savePath()).type();
        const std::vector<u8> before = kind == fs::file_type::regular ? fileBytes() : std::vector<u8>{};
        GAME& g = start();
        EXPECT_EQ(g.iSaveStatus_, c.status);
        EXPECT_EQ(fs::symlink_status(savePath()).type(), kind);
        if (kind == fs::file_type::regular) {
            EXPECT_EQ(fileBytes(), before);
        }
        for (int slot = 0; slot < 5; ++slot) {
            const bool readable = std::find(c.readable.begin(), c.readable.end(), slot) != c.readable.end();
            EXPECT_EQ(loaded(slot), readable ? slotBytes(whole, slot) : std::vector<u8>{}) << "slot " << slot;
        }
        EXPECT_FALSE(fs::exists(savePath() + ".tmp"));
    }
}

// A short file: the first save raises the prompt, switches saving off and
// writes the whole file, keeping every byte the short one had.
TEST_F(SaveTest, AShortFileIsWrittenWholeByTheSaveThatRaisesThePrompt) {
    const std::vector<u8> whole = patternedFile();
    putFile({whole.begin(), whole.begin() + 2000});
    GAME& g = start();
    ASSERT_EQ(g.iSaveStatus_, SAVE_STATUS_READ_FAILED);
    EXPECT_TRUE(g.savSaveSlot(0, streamOf({0x42}).get())); // the write still goes ahead
    EXPECT_EQ(g.bSaveDisabled_, 1);
    EXPECT_EQ(g.bySavePrompt_, SAVE_PROMPT_REQUESTED);
    const std::vector<u8> file = fileBytes();
    ASSERT_EQ(file.size(), 2513u);
    EXPECT_EQ(slotBytes(file, 0), asSlot({0x42}));
    EXPECT_TRUE(std::equal(whole.begin() + 513, whole.begin() + 2000, file.begin() + 513));
    EXPECT_TRUE(std::all_of(file.begin() + 2000, file.end(), [](u8 b) { return b == 0; }));
    // Saving is off now: nothing more is read or written.
    EXPECT_FALSE(g.savSaveSlot(1, streamOf({1}).get()));
    EXPECT_TRUE(loaded(0).empty());
    EXPECT_EQ(fileBytes(), file);
}

TEST_F(SaveTest, AFolderNamedSaveIsNeverWrittenOver) {
    fs::create_directory(savePath());
    fs::path inside = fs::path(savePath()) / "keep";
    writeBytes(inside.string(), {1, 2, 3});
    GAME& g = start();
    EXPECT_FALSE(g.savSaveSlot(0, streamOf({9}).get()));
    EXPECT_EQ(g.iSaveStatus_, SAVE_STATUS_WRITE_FAILED);
    EXPECT_EQ(g.bySavePrompt_, SAVE_PROMPT_REQUESTED);
    EXPECT_EQ(readBytes(inside.string()), (std::vector<u8>{1, 2, 3}));
    EXPECT_FALSE(fs::exists(savePath() + ".tmp"));
}

// Whatever follows the slots is kept as it was, up to the longest file the
// game rewrites (past the 64 KiB the file was once cut at, too).
TEST_F(SaveTest, ALongerFileKeepsItsTail) {
    for (size_t length : {size_t(3000), size_t(70000), SAVE_FILE_MAX_READ}) {
        SCOPED_TRACE(length);
        std::vector<u8> longer = patternedFile();
        longer.resize(length, 0xAB);
        longer.back() = 0xCD;
        putFile(longer);
        GAME& g = start();
        ASSERT_EQ(g.iSaveStatus_, SAVE_STATUS_OK);
        ASSERT_TRUE(g.savSaveSlot(4, streamOf({5, 5}).get()));
        std::vector<u8> expected = longer;
        expected[0] = 1;
        std::copy_n(asSlot({5, 5}).begin(), 500, expected.begin() + 2013);
        EXPECT_EQ(fileBytes(), expected);
    }
}

// A file past that length is refused rather than cut: the first save raises
// the prompt and writes nothing.
TEST_F(SaveTest, AFilePastTheLimitIsNeverCut) {
    std::vector<u8> longer = patternedFile();
    longer.resize(SAVE_FILE_MAX_READ + 4096, 0xAB);
    putFile(longer);
    GAME& g = start();
    EXPECT_FALSE(g.savSaveSlot(4, streamOf({5, 5}).get()));
    EXPECT_EQ(g.iSaveStatus_, SAVE_STATUS_WRITE_FAILED);
    EXPECT_EQ(g.bySavePrompt_, SAVE_PROMPT_REQUESTED);
    EXPECT_EQ(fileBytes(), longer);
    EXPECT_FALSE(fs::exists(savePath() + ".tmp"));
}

// A file that cannot be replaced at start-up (here: no temporary file can be
// made beside it) gives status 2 and stays as it was; the next save raises
// the prompt.
TEST_F(SaveTest, AFileThatCannotBeWrittenAtStartUpGivesStatus2) {
    const std::vector<u8> whole = patternedFile();
    putFile(whole);
    fs::create_directory(savePath() + ".tmp");
    GAME& g = start();
    EXPECT_EQ(g.iSaveStatus_, SAVE_STATUS_WRITE_FAILED);
    EXPECT_EQ(fileBytes(), whole);
    EXPECT_EQ(loaded(2), slotBytes(whole, 2)); // still readable
    EXPECT_FALSE(g.savSaveSlot(2, streamOf({1}).get()));
    EXPECT_EQ(g.bySavePrompt_, SAVE_PROMPT_REQUESTED);
    EXPECT_EQ(g.bSaveDisabled_, 1);
    EXPECT_EQ(fileBytes(), whole);
}

// A file that can be read but not opened for writing at start-up is tried ten
// more times before it gives status 2, and is never replaced.
TEST_F(SaveTest, AFileThatCannotBeOpenedForWritingIsTriedTenMoreTimes) {
    // Its rights taken away; where they do not bind (the superuser), a link
    // to the running test program, which nothing may write while it runs.
    putFile(patternedFile());
    fs::permissions(savePath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (savFileWritable(savePath())) {
        fs::remove(savePath());
        fs::create_symlink(fs::read_symlink("/proc/self/exe"), savePath());
    }
    if (savFileWritable(savePath())) GTEST_SKIP() << "no file here refuses to be written";
    // What it holds where the save's bytes would be.
    auto head = [&] {
        std::vector<u8> bytes = fileBytes();
        bytes.resize(std::min<size_t>(bytes.size(), 2513));
        return bytes;
    };
    const std::vector<u8> before = head();
    hlClearDebugLines();
    GAME& g = start();
    EXPECT_EQ(g.iSaveStatus_, SAVE_STATUS_WRITE_FAILED);
    i32 attempts = 0;
    for (const std::string& line : hlDebugLines()) attempts += line.find("cannot be written (attempt") != std::string::npos;
    EXPECT_EQ(attempts, 10);
    EXPECT_EQ(head(), before);
}

TEST_F(SaveTest, AFileDeletedWhileRunningIsMadeAgainWithEveryRecord) {
    GAME& g = start();
    ASSERT_TRUE(g.savSaveSlot(0, streamOf({1, 1}).get()));
    fs::remove(savePath());
    EXPECT_TRUE(loaded(0).empty()); // reads fall back to the defaults
    ASSERT_TRUE(g.savSaveSlot(2, streamOf({2, 2}).get()));
    EXPECT_EQ(g.iSaveStatus_, SAVE_STATUS_OK);
    EXPECT_EQ(g.bySavePrompt_, SAVE_PROMPT_NONE);
    const std::vector<u8> file = fileBytes();
    ASSERT_EQ(file.size(), 2513u);
    EXPECT_EQ(slotBytes(file, 0), asSlot({1, 1}));
    EXPECT_EQ(slotBytes(file, 2), asSlot({2, 2}));

    // When it cannot be made again, the status says so and the next save
    // raises the prompt.
    fs::remove(savePath());
    fs::create_directory(savePath() + ".tmp");
    EXPECT_FALSE(g.savSaveSlot(1, streamOf({3}).get()));
    EXPECT_EQ(g.iSaveStatus_, SAVE_STATUS_WRITE_FAILED);
    EXPECT_EQ(g.bySavePrompt_, SAVE_PROMPT_NONE);
    fs::remove(savePath() + ".tmp");
    EXPECT_TRUE(g.savSaveSlot(1, streamOf({3}).get())); // the write still goes ahead
    EXPECT_EQ(g.bySavePrompt_, SAVE_PROMPT_REQUESTED);
    EXPECT_EQ(g.bSaveDisabled_, 1);
    EXPECT_EQ(slotBytes(fileBytes(), 2), asSlot({2, 2}));
}

TEST_F(SaveTest, ASlotOutsideTheFileGivesStatus5AndNoData) {
    GAME& g = start();
    ASSERT_TRUE(g.savSaveSlot(0, streamOf({1}).get()));
    EXPECT_TRUE(loaded(5).empty());
    EXPECT_EQ(g.iSaveStatus_, SAVE_STATUS_BAD_SLOT);
    EXPECT_FALSE(g.savSaveSlot(-1, streamOf({1}).get()));
    EXPECT_EQ(g.iSaveStatus_, SAVE_STATUS_BAD_SLOT);
    EXPECT_EQ(g.savSlotOffset(0), 13);
    EXPECT_EQ(g.savSlotOffset(4), 2013);
}
