/*
 * Checks that records stored on disk by key survive what can happen to them: interrupted saves,
 * damaged or unreadable files, links and folders in the way, and two writers at once. A test
 * changes the live record from data() and calls flush() to write it; a second LocalStore on the
 * same folder, or readFile(), then shows what really reached the disk. A record that cannot be
 * used reads as empty and is moved aside under a ".broken" name before a save may take its place.
 * Each test has a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/Files.h"
#include "runtime/LocalStore.h"
#include "runtime/Trace.h"

using namespace runtime;
namespace fs = std::filesystem;

namespace {

const std::string kKey = "com.vardel.pelmora132";

class Store : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // A random number in the name gives each test a fresh folder, also when several test
        // processes run at once.
        dir = fs::temp_directory_path() / ("quorvel-store-test-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The hook belongs to the class and not to one store, so one left behind by a test that
        // ended early would act on the saves of the next.
        LocalStore::setBeforeRenameHook(nullptr);
        fs::remove_all(dir);
    }
    void write(const std::string& key, const std::string& text) {
        // Puts raw text at the record's path without going through flush(), so a test can plant
        // content that a save would not write. The stream is a temporary, so the file is closed
        // when the statement ends.
        std::ofstream(LocalStore(dir).fileFor(key)) << text;
    }
    fs::path dir;
};

// Runs `fn` in a child process as a user without root's rights (nobody) and
// gives its exit code; as any other user, as that user.
int asAnotherUser(const std::function<int()>& fn) {
    pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. _exit leaves without running the parent's exit handlers or flushing its buffered
        // output a second time.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        ::_exit(fn());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(Store, RoundTripOfTypedValues) {
    {
        // The first store goes out of scope before the second one is made, so the values below can
        // only have come from the file.
        LocalStore s(dir);
        auto& rec = s.data(kKey);
        EXPECT_TRUE(rec.empty());
        rec["saved"] = true;
        rec["curChapter"] = 7;
        rec["music"] = 0;
        rec["effects"] = 1.5;
        rec["name"] = "Quorvel";
        rec["nothing"] = nullptr;
        EXPECT_EQ(&s.data(kKey), &rec);  // the same live record
        ASSERT_TRUE(s.flush(kKey));
    }
    LocalStore again(dir);
    auto& rec = again.data(kKey);
    EXPECT_EQ(rec["saved"], true);
    EXPECT_EQ(rec["curChapter"], 7);
    EXPECT_EQ(rec["music"], 0);
    EXPECT_EQ(rec["effects"], 1.5);
    EXPECT_EQ(rec["name"], "Quorvel");
    EXPECT_TRUE(rec["nothing"].is_null());
    EXPECT_TRUE(again.data("com.vardel.pelmora133").empty());  // another version, another record
}

TEST_F(Store, ACrashBetweenWriteAndRenameKeepsTheOldRecord) {
    {
        LocalStore s(dir);
        s.data(kKey)["curChapter"] = 3;
        ASSERT_TRUE(s.flush(kKey));
        s.data(kKey)["curChapter"] = 4;
        // The hook runs once the new text is written but before it takes the record's name.
        // flush() must turn the exception into false and leave the old file, with chapter 3, in
        // place.
        LocalStore::setBeforeRenameHook([] { throw std::runtime_error("power cut"); });
        EXPECT_FALSE(s.flush(kKey));
    }
    LocalStore::setBeforeRenameHook(nullptr);
    LocalStore after(dir);
    EXPECT_EQ(after.data(kKey)["curChapter"], 3);
    // the next write goes through over the left-over temporary file
    after.data(kKey)["curChapter"] = 5;
    EXPECT_TRUE(after.flush(kKey));
    EXPECT_EQ(LocalStore(dir).readFile(kKey)["curChapter"], 5);
}

TEST_F(Store, UnusableRecordsReadAsEmptyAndAreKeptAside) {
    // Each case leaves something at the record's path that is no record; none
    // may hang the start, fill the memory or be lost to the next save.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type kept;
    } cases[] = {
        {"cut short", [](const fs::path& f) { std::ofstream(f) << R"({"curChapter": 4, "mus)"; }, fs::file_type::regular},
        {"not a record", [](const fs::path& f) { std::ofstream(f) << "[1, 2, 3]"; }, fs::file_type::regular},
        {"empty file", [](const fs::path& f) { std::ofstream(f) << ""; }, fs::file_type::regular},
        {"binary", [](const fs::path& f) { std::ofstream(f) << "\x01\x02\xff\xfe"; }, fs::file_type::regular},
        {"larger than any record",
         [](const fs::path& f) {
             // The text is valid JSON, as spaces before the closing brace are allowed, so only the
             // size limit can be the reason for refusing it.
             std::ofstream(f) << "{\"curChapter\": 4" << std::string(LocalStore::kMaxRecordBytes, ' ') << "}";
         },
         fs::file_type::regular},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, fs::file_type::directory},
        {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         fs::file_type::symlink},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A ".broken" file left by the previous case would push this one to a different name, so
        // every case starts in an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        LocalStore s(dir);
        c.make(s.fileFor(kKey));
        // Emptied just before the read, so the single line expected below belongs to this record.
        clearTrace();
        EXPECT_TRUE(s.data(kKey).empty());
        ASSERT_EQ(traceLines().size(), 1u);
        EXPECT_NE(traceLines()[0].find("kept as"), std::string::npos) << traceLines()[0];
        // += appends to the file name itself, where / would add another path element.
        auto aside = fs::path(s.fileFor(kKey)) += ".broken";
        // symlink_status does not follow links, so the link is seen as a link. The kept type also
        // shows that the entry was moved as it stood and its content was not copied.
        EXPECT_EQ(fs::symlink_status(aside).type(), c.kept);
        s.data(kKey)["saved"] = true;
        EXPECT_TRUE(s.flush(kKey));
        EXPECT_EQ(s.readFile(kKey)["saved"], true);
        EXPECT_EQ(fs::symlink_status(aside).type(), c.kept);  // the next save leaves it alone
    }
}

TEST_F(Store, ARecordThatCannotBeReadIsKeptAsideNotReplaced) {
    // Read permission is what a user lacks; the store's owner, root in CI,
    // reads anything, so the reading is done as another user.
    write(kKey, R"({"saved": true, "curChapter": 12, "music": 0, "effects": 1})");
    fs::permissions(LocalStore(dir).fileFor(kKey), fs::perms::none);
    // Renaming needs write access to the folder, not to the file, so the other user can move aside
    // a record that it cannot read.
    fs::permissions(dir, fs::perms::all);
    int rc = asAnotherUser([&] {
        LocalStore s(dir);
        clearTrace();
        // Each step has a code of its own: 10 for a record that was not empty, 11 for the wrong
        // trace and 12 for a failed save. 99 means the change of user failed.
        if (!s.data(kKey).empty()) return 10;
        if (traceLines().size() != 1 || traceLines()[0].find("cannot be read") == std::string::npos) return 11;
        s.data(kKey)["saved"] = true;
        return s.flush(kKey) ? 0 : 12;
    });
    ASSERT_EQ(rc, 0);
    LocalStore after(dir);
    // The new file holds only what was set after the failed read; the old values live on in the
    // file kept aside.
    EXPECT_EQ(after.readFile(kKey), (nlohmann::json{{"saved", true}}));
    auto aside = fs::path(after.fileFor(kKey)) += ".broken";
    // The moved file kept its empty permissions, so its owner needs the right to read back before
    // the content can be compared.
    fs::permissions(aside, fs::perms::owner_read);
    std::ifstream in(aside);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(kept.find("\"curChapter\": 12"), std::string::npos) << kept;
}

TEST_F(Store, ARecordThatCannotBeMovedAsideIsNeverWrittenOver) {
    LocalStore s(dir);
    write(kKey, "not a record, but someone's");
    // Takes every name a record could be moved to: ".broken" for n = 0, then ".broken1" and so on
    // up to kMaxKeptAside - 1. With none free, the save has to fail, since writing would destroy
    // the only copy.
    for (int n = 0; n < LocalStore::kMaxKeptAside; ++n)
        std::ofstream(fs::path(s.fileFor(kKey)) += ".broken" + (n ? std::to_string(n) : "")) << n;
    EXPECT_TRUE(s.data(kKey).empty());
    s.data(kKey)["saved"] = true;
    EXPECT_FALSE(s.flush(kKey));
    std::ifstream in(s.fileFor(kKey));
    std::string left((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(left, "not a record, but someone's");
}

TEST_F(Store, SavesNeverWriteThroughWhatLiesBesideTheRecord) {
    // Whatever sits at the names a save used to write through: a link to a
    // file outside the store, a folder, the record itself a link.
    fs::path outside = dir / "outside";
    fs::create_directories(outside);
    fs::path victim = outside / "victim.txt";
    struct Case {
        const char* what;
        std::function<void(const fs::path& record)> plant;
    } cases[] = {
        {"link at the old temporary name", [&](const fs::path& r) { fs::create_symlink(victim, fs::path(r) += ".tmp"); }},
        {"folder at the old temporary name", [&](const fs::path& r) { fs::create_directory(fs::path(r) += ".tmp"); }},
        {"the record a link to a file outside", [&](const fs::path& r) { fs::create_symlink(victim, r); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The victim lies beside the store's folder, so rebuilding the store for each case leaves
        // the victim's folder alone.
        fs::path store = dir / "store";
        fs::remove_all(store);
        fs::create_directories(store);
        std::ofstream(victim) << "keep me";
        LocalStore s(store);
        c.plant(s.fileFor(kKey));
        // The second round saves over whatever the first one left at those names. Reading through
        // a new LocalStore shows the file and not the record in memory.
        for (int round = 1; round <= 2; ++round) {
            s.data(kKey)["curChapter"] = round;
            ASSERT_TRUE(s.flush(kKey));
            EXPECT_EQ(LocalStore(store).readFile(kKey)["curChapter"], round);
        }
        std::ifstream in(victim);
        std::string left((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(left, "keep me");
    }
}

TEST_F(Store, TwoGamesOnOneStoreNeverLeaveAnEmptyRecord) {
    // Two writers in processes of their own; every read between their saves
    // finds a whole record.
    constexpr int kSaves = 150;
    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child must leave through _exit; returning would make it carry on with the remaining
        // tests as a second test runner.
        if (pid == 0) {
            LocalStore s(dir);
            for (int i = 0; i < kSaves; ++i) {
                s.data(kKey)["curChapter"] = i % 20;
                s.data(kKey)["writer"] = w;
                if (!s.flush(kKey)) ::_exit(1);
            }
            ::_exit(0);
        }
        writers.push_back(pid);
    }
    int reads = 0, whole = 0, empty = 0;
    std::vector<int> status(writers.size(), -1);
    // A status of -1 marks a writer not yet collected. waitpid with WNOHANG gives 0 while the
    // child still runs, and the mark is then set again. A writer that has ended is not waited for
    // twice, as its status can be collected only once.
    auto running = [&] {
        bool any = false;
        for (size_t w = 0; w < writers.size(); ++w)
            if (status[w] == -1 && ::waitpid(writers[w], &status[w], WNOHANG) == 0) {
                status[w] = -1;
                any = true;
            }
        return any;
    };
    bool begun = false;
    // The count bounds the loop should a writer hang; writers still running after it are waited
    // for below.
    for (int i = 0; i < 1000000 && running(); ++i) {
        auto read = FileRead::of(LocalStore(dir).fileFor(kKey), LocalStore::kMaxRecordBytes);
        // Before the first save there is no file to read. From the first good read on, the record
        // must be there each time, so a read that fails or finds half a record counts in `reads`
        // but not in `whole`.
        begun = begun || read.ok();
        if (!begun) continue;  // before the first save
        ++reads;
        nlohmann::json rec;
        bool dropped;
        if (read.ok() && LocalStore::parse(read.bytes, rec, dropped) && rec.contains("curChapter") && rec.contains("writer"))
            ++whole;
        else if (read.bytes.empty())
            ++empty;
    }
    for (size_t w = 0; w < writers.size(); ++w) {
        if (status[w] == -1) ::waitpid(writers[w], &status[w], 0);
        EXPECT_TRUE(WIFEXITED(status[w]) && WEXITSTATUS(status[w]) == 0) << "writer " << w;
    }
    // Every counted read has to be whole. The number of empty ones is printed to tell a file cut
    // to nothing from other damage.
    EXPECT_EQ(whole, reads) << empty << " of them empty";
    auto rec = LocalStore(dir).readFile(kKey);
    EXPECT_TRUE(rec.contains("curChapter") && rec.contains("writer")) << rec.dump();
    // nothing but the record is left in the folder
    for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path(), LocalStore(dir).fileFor(kKey));
}

TEST_F(Store, ValuesOfOtherTypesAreLeftOutNotTheRecord) {
    write(kKey, R"({"curChapter": 6, "list": [1, 2], "inner": {"a": 1}})");
    LocalStore s(dir);
    auto& rec = s.data(kKey);
    EXPECT_EQ(rec["curChapter"], 6);
    EXPECT_FALSE(rec.contains("list"));
    // The live record accepts the list, as it is ordinary JSON in memory; flush() leaves it out
    // and still succeeds with the rest.
    rec["later"] = nlohmann::json::array({1});
    EXPECT_TRUE(s.flush(kKey));
    auto back = s.readFile(kKey);
    EXPECT_EQ(back["curChapter"], 6);
    EXPECT_FALSE(back.contains("later"));
}

TEST_F(Store, KeysNeverShareAFileOrLeaveTheFolder) {
    LocalStore s(dir);
    // The keys are chosen to collide under a simple escape: if "/" became "_2f" while "_" stayed
    // as it is, "a/b" and "a_2fb" would share a file. "..", "../escape" and the empty key would
    // leave the folder or name no file if used as they are.
    const std::string keys[] = {"a/b", "a_b", "a_2fb", "../escape", "..", "", "with space", "caf\xc3\xa9"};
    for (size_t i = 0; i < std::size(keys); ++i) {
        s.data(keys[i])["n"] = int(i);
        ASSERT_TRUE(s.flush(keys[i])) << keys[i];
        EXPECT_EQ(s.fileFor(keys[i]).parent_path(), dir) << keys[i];
    }
    LocalStore again(dir);
    // Each key was given its own index, so if two shared a file, the earlier one would now read
    // back the later one's number.
    for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(again.data(keys[i])["n"], int(i)) << keys[i];
}

TEST_F(Store, TextThatIsNotUtf8IsStillWritten) {
    LocalStore s(dir);
    // By default nlohmann throws when it writes text that is not valid UTF-8, so the save has to
    // deal with such bytes itself. The test asks only that the value is still text, not what the
    // bad byte became.
    s.data(kKey)["name"] = std::string("bad \xff byte");
    EXPECT_TRUE(s.flush(kKey));
    EXPECT_TRUE(LocalStore(dir).data(kKey)["name"].is_string());
}

TEST_F(Store, WithoutAFolderNothingIsKept) {
    // With an empty path there is no place for a file, so flush() reports false and does not fall
    // back to the current folder.
    LocalStore s{fs::path()};
    s.data(kKey)["saved"] = true;
    EXPECT_FALSE(s.flush(kKey));
    EXPECT_EQ(s.data(kKey)["saved"], true);  // the record in memory keeps its values
    EXPECT_TRUE(s.readFile(kKey).empty());
}

TEST_F(Store, AFolderThatCannotBeWrittenReportsIt) {
    fs::path file = dir / "plain-file";
    std::ofstream(file) << "x";
    LocalStore s(file / "sub");  // below a file: no folder can be made there
    s.data(kKey)["saved"] = true;
    EXPECT_FALSE(s.flush(kKey));
}
