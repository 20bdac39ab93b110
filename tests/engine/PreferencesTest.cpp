/*
 * Drives Preferences against real files in scratch folders. Most tests write a save, disturb it
 * through SQLite, the file system, a lowered file size limit or a killed child, and then open it
 * again to see what survived. An open save refuses a second opener with Preferences::InUse, so the
 * order of opening and closing matters: inner blocks and the one-statement helpers of the fixture
 * close one instance before the next opens. Where a save must be read while it is still open, a
 * test copies its files or uses Peek.
 */
#include <csignal>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "support/Child.h"
#include "support/ScratchFolder.h"

namespace flushpoint {

namespace {

namespace fs = std::filesystem;

/// While it lives, no file of this process can grow.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit drops to 0. The hard limit stays, because a process without
        // privileges could not raise it again afterwards.
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit is raised before the signal handler returns, so no write in between can meet
        // the limit while SIGXFSZ would end the process.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    // A write past the limit raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write fails with EFBIG instead. As a member initializer this runs before the
    // constructor body lowers the limit.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _before{};
};

class EnginePreferences : public testing::Test {
protected:
    // The temporary is destroyed at the end of the statement; that alone must write the value,
    // without Commit or Flush, and it frees the save for the next opener.
    void SaveChips(int chips) const { Preferences(file).Set("Chips", chips); }
    int SavedChips() const { return Preferences(file).GetInt("Chips", -1); }

    /// Buys one thing after another for ever, each in a commit of many pages, and reports each through the pipe.
    [[noreturn]] void KeepBuying(int pipe) const {
        Preferences save(file);
        for (int bought = save.GetInt("Bought") + 1;; ++bought) {
            save.Set("Bought", bought);
            // Bought and Spent are set on either side of a large text that changes with each
            // purchase, so a commit kept by halves would show as a Spent that is not ten times
            // Bought.
            save.Set("Padding", std::string(100'000, static_cast<char>('a' + bought % 26)));
            save.Set("Spent", bought * 10);
            bought % 7 == 0 ? save.Flush() : save.Commit();
            // Sent once the commit has returned, so a number in the pipe means that this purchase
            // must survive a kill.
            if (write(pipe, &bought, sizeof bought) < 0) _exit(1);
        }
    }

    // Must stay above file, whose initializer uses it.
    const ScratchFolder folder;
    const std::string file = folder.Path("save.db");
};

TEST_F(EnginePreferences, ValuesComeBackWithTheirTypeAndTheWrongTypeReadsAsTheDefault) {
    // Digits would come back as 7 if text were taken for a number, and the quotes in the last key
    // would break a statement it was pasted into. Its value is 4 bytes, two for the letter, a zero
    // and 0xff; the length is given because the zero would otherwise end the string.
    const std::map<std::string, Preferences::Value> values{
        {"Least", INT32_MIN}, {"Digits", "007"}, {"Empty", ""}, {"it's \"odd\"", std::string("я\0\xff", 4)}};
    // The folder does not exist yet, and % and ? have a meaning in SQLite's URI file names, so the
    // path has to be taken literally.
    const std::string nested = folder.Path("new folder/100%?/save.db");
    {
        Preferences save(nested);
        for (const auto& [key, value] : values) save.Set(key, value);
    }
    const Preferences save(nested);
    EXPECT_EQ(save.All(), values);
    EXPECT_EQ(save.GetInt("Digits", 5), 5);
    EXPECT_EQ(save.GetString("Least", "none"), "none");
}

TEST_F(EnginePreferences, ValuesOfKindsTheGameNeverWritesReadAsNumbersInRangeOrAsText) {
    // Creates the table that the raw INSERT below needs, and a Chips row for it to replace.
    SaveChips(1);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    const char* odd =
        "INSERT OR REPLACE INTO preferences VALUES ('Chips', 2.75), ('Huge', 99999999999), ('Least', -99999999999),"
        "('Nothing', NULL), ('Bytes', x'00ff41'), ('Wide', 1e300)";
    EXPECT_EQ(sqlite3_exec(database, odd, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    {
        const Preferences save(file);
        // A fraction is not rounded to 2 or 3: as a number it reads as the default, as text it
        // stays whole.
        EXPECT_EQ(save.GetInt("Chips", -1), -1);
        EXPECT_EQ(save.GetString("Chips", ""), "2.75");
        // 99999999999 does not fit 32 bits and is held at the nearest end of the range,
        // 2147483647, instead of being wrapped.
        EXPECT_EQ(save.GetInt("Huge"), INT32_MAX);
        EXPECT_EQ(save.GetInt("Least"), INT32_MIN);
        // A NULL row counts as present, so it gives empty text and not the default.
        EXPECT_EQ(save.GetString("Nothing", "none"), "");
        EXPECT_EQ(save.GetString("Bytes", ""), (std::string{'\0', '\xff', 'A'}));
        EXPECT_EQ(save.GetInt("Wide", 5), 5);
    }
    // Written over, a key takes its new kind.
    SaveChips(3);
    EXPECT_EQ(Preferences(file).GetInt("Chips"), 3);
}

TEST_F(EnginePreferences, AKillInMidSaveKeepsEveryCommitWholeOrNotAtAll) {
    for (int round = 0; round < 20; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // KeepBuying does not return, so the child cannot run on into the rest of the test.
        if (child == 0) KeepBuying(ends[1]);
        // With the parent's copy of the write end closed, the child holds the last one, and its
        // death ends the reading below.
        close(ends[1]);
        int committed = 0;
        // Blocks until the child has finished at least one commit, so the kill cannot come before
        // there is something to lose.
        EXPECT_GT(read(ends[0], &committed, sizeof committed), 0);
        // The pause grows from 0 to 3230 microseconds over the rounds, to spread the kills over
        // the stages of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(170 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Drains the pipe to the last number reported; at its end read returns 0 and leaves
        // committed as it was.
        while (read(ends[0], &committed, sizeof committed) > 0) {
        }
        close(ends[0]);

        const Preferences save(file);
        // The kill may fall between a commit and its report: with 7 reported, 8 may already be
        // saved, but 6 would be a lost commit.
        EXPECT_GE(save.GetInt("Bought"), committed);
        EXPECT_EQ(save.GetInt("Spent"), save.GetInt("Bought") * 10);
    }
}

TEST_F(EnginePreferences, ACorruptSaveIsMovedAsideAndNeverOverwritten) {
    SaveChips(1);
    const std::string sound = folder.Read("save.db");
    // The first has no database header, the second stops at byte 5000, and the third keeps its
    // first 4096 bytes, header included, so that the damage lies further in. The files set aside
    // stay in the folder, which is why each one takes the next number.
    const std::pair<std::string, const char*> damages[] = {
        {"not a database at all", "save.db.corrupt"},
        {sound.substr(0, 5000), "save.db.corrupt2"},
        {sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x7f'), "save.db.corrupt3"},
    };
    for (const auto& [bytes, aside] : damages) {
        folder.Write("save.db", bytes);
        {
            Preferences save(file);
            EXPECT_EQ(save.MovedAsideTo(), folder.Path(aside));
            EXPECT_EQ(save.GetInt("Chips", -1), -1);
            // The fresh save is locked as the old one was.
            EXPECT_THROW(Preferences{file}, Preferences::InUse);
            save.Set("Chips", 2);
        }
        EXPECT_EQ(SavedChips(), 2);
        EXPECT_EQ(Preferences(file).MovedAsideTo(), "");
    }
    // Compared after the last round, so that a later file moved onto an earlier one would show.
    for (const auto& [bytes, aside] : damages) EXPECT_TRUE(folder.Read(aside) == bytes) << aside;
}

TEST_F(EnginePreferences, OnAFullDiskTheOldSaveIsReadAndStaysIntact) {
    SaveChips(1);
    int loaded = 0;
    {
        const FullDisk full;
        loaded = SavedChips();
        // The write fails without an exception; the limit must not cost the value saved before it.
        SaveChips(2);
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(SavedChips(), 1);
}

TEST_F(EnginePreferences, WhatCouldNotBeWrittenIsWrittenOnceThereIsRoom) {
    Preferences save(file);
    save.Set("Chips", 1);
    save.Commit();
    EXPECT_FALSE(save.IsLosingProgress());
    {
        const FullDisk full;
        save.Set("Chips", 2);
        save.Commit();
    }
    // The running game goes on with the new value from memory although the disk still has 1.
    EXPECT_EQ(save.GetInt("Chips"), 2);
    EXPECT_TRUE(save.IsLosingProgress());
    // Nothing is Set in this loop, so Commit itself has to try the failed write again, at the
    // latest within 120 calls.
    for (int frame = 0; frame < 120; ++frame) save.Commit();
    EXPECT_FALSE(save.IsLosingProgress());

    // A copy shows what is on disk while the game still runs.
    for (const char* suffix : {"", "-wal"})
        folder.Write(Concat("copy.db", suffix), folder.Read(Concat("save.db", suffix)));
    EXPECT_EQ(Preferences(folder.Path("copy.db")).GetInt("Chips"), 2);
}

TEST_F(EnginePreferences, APlaceThatCannotHoldASaveDoesNotStopTheGame) {
    folder.Write("blocker", "mine");
    // The first place has a plain file where a folder is needed, and the second is a folder
    // itself, so neither can be opened as a save.
    for (const std::string& place : {folder.Path("blocker/save.db"), folder.Path()}) {
        Preferences save(place);
        save.Set("Chips", 3);
        save.Flush();
        EXPECT_EQ(save.GetInt("Chips"), 3);
        EXPECT_TRUE(save.IsLosingProgress());
    }
    EXPECT_EQ(folder.Read("blocker"), "mine");
}

TEST_F(EnginePreferences, AFifoAtTheSaveOrBesideItNeitherHangsTheGameNorPassesForASave) {
    // SQLite keeps its journals and shared memory beside the save, and would wait on a FIFO there as on the save.
    const std::pair<const char*, bool> fifos[] = {{"save.db", true},
                                                  {"save.db.lock", false},
                                                  {"save.db-journal", true},
                                                  {"save.db-wal", true},
                                                  {"save.db-shm", true}};
    // The flag says whether the FIFO must keep progress from being saved. One at the lock's name
    // must not: there the save still works.
    for (const auto& [fifo, refused] : fifos) {
        SCOPED_TRACE(fifo);
        const ScratchFolder place;
        ASSERT_EQ(mkfifo(place.Path(fifo).c_str(), 0644), 0);
        // In a child, so that a hang shows as a failure and not as a test that never ends.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences save(place.Path("save.db"));
            save.Set("Chips", 4);
            save.Flush();
            // The exit code carries the result to the parent, and _exit keeps the child from
            // returning into the test runner.
            _exit(save.IsLosingProgress() == refused ? 0 : 1);
        }
        const int status = WaitForChild(child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
}

TEST_F(EnginePreferences, ASecondCopyIsRefusedWhileTheFirstRuns) {
    {
        const Preferences first(file);
        // The throw comes from the constructor, before there is an object to Set anything on.
        EXPECT_THROW(SaveChips(1), Preferences::InUse);
    }
    EXPECT_NO_THROW(SaveChips(2));
}

TEST_F(EnginePreferences, ASaveWithAJournalThatCannotBeReadIsNeverReadWithoutIt) {
    // The last commit still sits in the journal, as a game that was cut off leaves it.
    {
        Preferences save(file);
        save.Set("Chips", 1);
        save.Flush();
        save.Set("Chips", 2);
        save.Commit();
        // Copied while the save is open, because SQLite folds the journal into the main file when
        // the last connection closes. The copied main file therefore holds 1 and its journal 2.
        for (const char* suffix : {"", "-wal"})
            folder.Write(Concat("cut.db", suffix), folder.Read(Concat("save.db", suffix)));
    }
    const std::string cut = folder.Path("cut.db");
    {
        // Something else holds the file, so it cannot be read with its journal for now.
        sqlite3* holder = nullptr;
        ASSERT_EQ(sqlite3_open(cut.c_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Both -1, for a save that could not be read, and 2 would do; 1 would mean the main file
        // was read alone.
        EXPECT_NE(Preferences(cut).GetInt("Chips", -1), 1) << "the older state, read past its journal";
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
    }
    // Still finding 2 also shows that the refused attempt neither set the file aside nor dropped
    // its journal.
    EXPECT_EQ(Preferences(cut).GetInt("Chips", -1), 2);
}

TEST_F(EnginePreferences, ARefusedCopyPeeksAtWhatTheRunningOneCommittedLast) {
    Preferences first(file);
    first.Set("Language", "Spanish");
    first.Flush();
    // Chosen a moment ago: the running copy has committed it, but it still sits in the journal.
    first.Set("Language", "Russian");
    first.Commit();
    EXPECT_EQ(Preferences::Peek(file, "Language"), "Russian");
    const ScratchFolder elsewhere;
    // The journal lies beside the real file and none lies beside the link, so Peek must follow the
    // link to find Russian and not Spanish.
    fs::create_symlink(file, elsewhere.Path("linked.db"));
    EXPECT_EQ(Preferences::Peek(elsewhere.Path("linked.db"), "Language"), "Russian");
    EXPECT_EQ(Preferences::Peek(file, "Missing"), "");
    EXPECT_EQ(Preferences::Peek(folder.Path("none.db"), "Language"), "");
}

TEST_F(EnginePreferences, ASecondCopyIsRefusedThroughALinkToTheSave) {
    SaveChips(1);
    // A symbolic link can be resolved to the save's path, but a hard link is an equal second name
    // of the same file, so comparing paths would not be enough.
    const std::pair<const char*, void (*)(const std::string&, const std::string&)> links[] = {
        {"symbolic", [](const std::string& to, const std::string& at) { fs::create_symlink(to, at); }},
        {"hard", [](const std::string& to, const std::string& at) { fs::create_hard_link(to, at); }},
    };
    for (const auto& [kind, link] : links) {
        SCOPED_TRACE(kind);
        const ScratchFolder elsewhere;
        link(file, elsewhere.Path("linked.db"));
        {
            Preferences first(file);
            first.Set("Chips", 2);
            first.Commit();
            EXPECT_THROW(Preferences{elsewhere.Path("linked.db")}, Preferences::InUse);
        }
        {
            const Preferences second(elsewhere.Path("linked.db"));
            // No journal lies beside a hard link in another folder, so closing the first copy must
            // have left the 2 in the file itself.
            EXPECT_EQ(second.GetInt("Chips"), 2);
            EXPECT_THROW(Preferences{file}, Preferences::InUse);
        }
    }
}

TEST_F(EnginePreferences, ASaveDeletedOrReplacedUnderARunningCopyKeepsOthersOffAndIsSaidToBeLost) {
    const std::pair<const char*, void (*)(const ScratchFolder&)> changes[] = {
        {"deleted",
         [](const ScratchFolder& place) {
             fs::remove(place.Path("save.db"));
             fs::remove(place.Path("save.db-wal"));
         }},
        {"replaced",
         [](const ScratchFolder& place) {
             // The temporary is closed before the rename, so other.db is complete without a
             // journal of its own.
             Preferences(place.Path("other.db")).Set("Chips", 9);
             fs::rename(place.Path("other.db"), place.Path("save.db"));
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        const ScratchFolder place;
        const std::string path = place.Path("save.db");
        Preferences first(path);
        first.Set("Chips", 1);
        first.Commit();
        EXPECT_FALSE(first.HasLostItsFile());
        make(place);
        // The path now leads to no file or to a different one, so a lock held on the old file
        // alone would let this second copy in.
        EXPECT_THROW(Preferences{path}, Preferences::InUse);
        first.Commit();
        EXPECT_TRUE(first.HasLostItsFile());
        EXPECT_TRUE(first.IsLosingProgress());
        // Nothing more goes into the file that was there before.
        first.Set("Chips", 2);
        first.Flush();
        EXPECT_THROW(Preferences{path}, Preferences::InUse);
    }
}

TEST_F(EnginePreferences, APeekCopiesNothingSoAHugeSaveOrAFullDiskNeitherSlowsNorStalesIt) {
    Preferences first(file);
    first.Set("Language", "Spanish");
    first.Flush();
    first.Set("Language", "Russian");
    first.Commit();
    // Sparse: it takes no room, but a copy of it would write every byte.
    fs::resize_file(file, std::uintmax_t{4} << 30);
    // Set after the resize, which the limit would refuse as well. From here on a Peek that wrote a
    // copy would fail.
    const FullDisk full;
    EXPECT_EQ(Preferences::Peek(file, "Language"), "Russian");
}

TEST_F(EnginePreferences, ASaveThatFailsItsIntegrityCheckIsSetAsideAndWhatCanBeReadIsKept) {
    // The key is kept twice, in the row and in the index that finds it; one damaged byte in either renames it there.
    for (const bool inTheRow : {true, false}) {
        SCOPED_TRACE(inTheRow ? "row" : "index");
        const ScratchFolder place;
        const std::string path = place.Path("save.db");
        {
            Preferences save(path);
            save.Set("PlayerWallet", 750);
            save.Set("SoundOn", 1);
        }
        std::string bytes = place.Read("save.db");
        const std::size_t row = bytes.find("PlayerWallet");
        const std::size_t index = bytes.find("PlayerWallet", row + 1);
        // Two occurrences are needed, one to damage and one to recover from. Offset 11 is the last
        // of the key's 12 letters, so the damaged one becomes PlayerWalleX while the length stays
        // the same.
        ASSERT_NE(index, std::string::npos);
        // The table was made first, so its page comes before the index's.
        bytes[(inTheRow ? row : index) + 11] = 'X';
        place.Write("save.db", bytes);
        {
            Preferences save(path);
            EXPECT_EQ(save.MovedAsideTo(), place.Path("save.db.corrupt"));
            EXPECT_EQ(save.GetInt("PlayerWallet"), 750);
            EXPECT_EQ(save.GetInt("SoundOn"), 1);
        }
        EXPECT_TRUE(place.Read("save.db.corrupt") == bytes);
        // The recovered values must have reached a sound new file, so a second opening sets
        // nothing aside.
        const Preferences again(path);
        EXPECT_EQ(again.MovedAsideTo(), "");
        EXPECT_EQ(again.GetInt("PlayerWallet"), 750);
    }
}

}  // namespace

}  // namespace flushpoint
