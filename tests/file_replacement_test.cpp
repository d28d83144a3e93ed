#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <ternorbis/util/FileReplacement.h>
#include "tests/PlantedLink.h"

using namespace ternorbis;

namespace fs = std::filesystem;

namespace {

const std::string OLD = "vecchia partita\n";
const std::string NEW = "nuova partita\n1\n2\n";

std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

unsigned ModeOf(const fs::path& file) {
    struct stat status {};
    lstat(file.c_str(), &status);
    return status.st_mode & 07777;
}

unsigned NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// A private directory, and everything in it described entry by entry, so that a test can see
// every change a replacement made, a leftover temporary file included.
class FileReplacement : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ternorbis-replace-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }

    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir, ignored);
    }

    void Write(const std::string& name, const std::string& content, unsigned mode = 0644) const {
        std::ofstream(dir / name, std::ios::binary) << content;
        chmod((dir / name).c_str(), mode);
    }

    std::map<std::string, std::string> Tree() const {
        std::map<std::string, std::string> tree;
        AddTree(dir, tree);
        return tree;
    }

    // Links are described, never followed.
    void AddTree(const fs::path& under, std::map<std::string, std::string>& tree) const {
        for (const auto& entry : fs::directory_iterator(under)) {
            tree[entry.path().lexically_relative(dir).string()] = Describe(entry.path());
            if (fs::is_directory(fs::symlink_status(entry.path()))) {
                AddTree(entry.path(), tree);
            }
        }
    }

    static std::string Describe(const fs::path& path) {
        const unsigned mode = ModeOf(path);
        const fs::file_status status = fs::symlink_status(path);
        if (fs::is_symlink(status)) {
            return "link to " + fs::read_symlink(path).string();
        }
        if (fs::is_regular_file(status)) {
            return "file " + std::to_string(mode) + ": " + Content(path);
        }
        return (fs::is_directory(status) ? "directory " : "other ") + std::to_string(mode);
    }

    fs::path dir;
};

struct ReplaceCase {
    std::string name;
    // Prepares the directory; given its path.
    std::function<void(const fs::path&)> plant;
    // The name the content is put under, inside the directory.
    std::string target;
    // The file that must receive the content, with its mode afterwards; none when it must fail.
    std::optional<std::string> changed;
    unsigned mode = 0;
};

TEST_F(FileReplacement, ReplacesOnlyWhatItShouldAndLeavesNothingElseChanged) {
    const bool root = geteuid() == 0;
    const std::string longest(255, 'n');
    const auto save = [this](const std::string& name, unsigned mode) {
        return [this, name, mode](const fs::path&) { Write(name, OLD, mode); };
    };
    const auto link = [](const std::string& name, const std::string& to) {
        return [name, to](const fs::path& d) { fs::create_symlink(to, d / name); };
    };
    const auto both = [](std::function<void(const fs::path&)> first,
                         std::function<void(const fs::path&)> second) {
        return [first, second](const fs::path& d) {
            first(d);
            second(d);
        };
    };
    const auto inSaves = [this](const fs::path& d) {
        fs::create_directory(d / "saves");
        Write("saves/vera", OLD, 0640);
    };
    const auto nothing = [](const fs::path&) {};
    const std::string firstTemporary = Ludo::FirstTemporaryName(static_cast<long>(getpid()));

    const std::vector<ReplaceCase> cases = {
        {"a new file", nothing, "partita", "partita", NewFileMode()},
        {"an old save", save("partita", 0644), "partita", "partita", 0644},
        {"a private save keeps its mode", save("partita", 0600), "partita", "partita", 0600},
        {"a read-only save is refused but by the superuser", save("partita", 0444), "partita",
         root ? std::optional<std::string>("partita") : std::nullopt, 0444},
        {"a relative link: the file it leads to is updated",
         both(inSaves, link("partita", "saves/vera")), "partita", "saves/vera", 0640},
        {"an absolute link", both(inSaves, link("partita", (dir / "saves/vera").string())),
         "partita", "saves/vera", 0640},
        {"a link inside a directory is relative to it", both(inSaves, link("saves/altra", "vera")),
         "saves/altra", "saves/vera", 0640},
        {"a chain of links",
         both(inSaves, both(link("partita", "anello"), link("anello", "saves/vera"))), "partita",
         "saves/vera", 0640},
        {"a dangling link: the file it names is made",
         both([](const fs::path& d) { fs::create_directory(d / "saves"); },
              link("partita", "saves/nuova")),
         "partita", "saves/nuova", NewFileMode()},
        {"a link planted at the first temporary name",
         both(save("partita", 0644), link(firstTemporary, "vittima")), "partita", "partita", 0644},
        {"a link planted at a name beside the target", link("partita.tmp0", "vittima"), "partita",
         "partita", NewFileMode()},
        {"a name of 255 bytes", nothing, longest, longest, NewFileMode()},
        {"a name of 256 bytes", nothing, longest + "n", std::nullopt},
        {"a link loop", link("partita", "partita"), "partita", std::nullopt},
        {"a link to a directory",
         both([](const fs::path& d) { fs::create_directory(d / "cartella"); },
              link("partita", "cartella")),
         "partita", std::nullopt},
        {"a link to a device", link("partita", "/dev/null"), "partita", std::nullopt},
        {"a directory", [](const fs::path& d) { fs::create_directory(d / "partita"); }, "partita",
         std::nullopt},
        {"a name ending in a slash", nothing, "partita/", std::nullopt},
        {"a missing directory", nothing, "manca/partita", std::nullopt},
        {"a named pipe", [](const fs::path& d) { mkfifo((d / "tubo").c_str(), 0600); }, "tubo",
         std::nullopt},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directory(dir);
        c.plant(dir);
        std::map<std::string, std::string> expected = Tree();
        if (c.changed) {
            expected[*c.changed] = "file " + std::to_string(c.mode) + ": " + NEW;
        }
        EXPECT_EQ(Ludo::ReplaceFile((dir / c.target).string(), NEW), c.changed.has_value());
        EXPECT_EQ(Tree(), expected);
    }
}

struct SignalCase {
    std::string name;
    int signal;
    // Whether the hook also makes the rename fail, so that the save is rolled back.
    bool rolledBack;
};

// A signal that arrives while the file is being replaced ends the process only once the
// replacement is complete or undone, so no temporary file is left behind.
TEST_F(FileReplacement, ASignalDuringTheReplacementTakesEffectOnlyOnceItIsOver) {
    const std::vector<SignalCase> cases = {
        {"SIGTERM, completed", SIGTERM, false}, {"SIGINT, completed", SIGINT, false},
        {"SIGHUP, completed", SIGHUP, false},   {"SIGTERM, rolled back", SIGTERM, true},
        {"SIGHUP, rolled back", SIGHUP, true},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directory(dir);
        Write("partita", OLD);
        const fs::path target = dir / "partita";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(c.signal, SIG_DFL);
            Ludo::ReplaceFile(target.string(), NEW, [&c, &target] {
                kill(getpid(), c.signal);
                if (c.rolledBack) {
                    fs::remove(target);
                    fs::create_directory(target);
                }
            });
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal)
            << "the signal did not end the process after the replacement";
        const std::map<std::string, std::string> expected = {
            {"partita", c.rolledBack ? "directory " + std::to_string(ModeOf(target))
                                     : "file " + std::to_string(0644) + ": " + NEW}};
        EXPECT_EQ(Tree(), expected);
    }
}

// Two processes replace one file over and over while a reader reads it: every read sees one
// whole version, every replacement succeeds, and nothing else is left in the directory.
TEST_F(FileReplacement, TwoProcessesReplacingOneFileNeverMixTheirContents) {
    const int rounds = 300;
    const fs::path target = dir / "condivisa";
    const std::vector<std::string> versions = {std::string(3000, 'a') + "\n",
                                               std::string(5000, 'b') + "\n"};
    std::vector<pid_t> writers;
    for (const std::string& version : versions) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failures = 0;
            for (int i = 0; i < rounds; ++i) {
                failures += Ludo::ReplaceFile(target.string(), version) ? 0 : 1;
            }
            _exit(failures == 0 ? 0 : 1);
        }
        writers.push_back(child);
    }
    int reads = 0;
    int mixed = 0;
    std::vector<int> statuses(writers.size());
    std::vector<bool> done(writers.size(), false);
    for (std::size_t running = writers.size(); running > 0;) {
        if (fs::exists(target)) {
            const std::string seen = Content(target);
            ++reads;
            mixed += seen == versions[0] || seen == versions[1] ? 0 : 1;
        }
        for (std::size_t i = 0; i < writers.size(); ++i) {
            if (!done[i] && waitpid(writers[i], &statuses[i], WNOHANG) == writers[i]) {
                done[i] = true;
                --running;
            }
        }
    }
    for (const int status : statuses) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a replacement failed";
    }
    EXPECT_GT(reads, 0);
    EXPECT_EQ(mixed, 0);
    const std::map<std::string, std::string> tree = Tree();
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree.begin()->first, "condivisa");
}

}  // namespace

// In a folder every user may write, a sticky one such as /tmp, a link another user planted is
// not followed: not to replace the file it leads to, whatever its owner. A link of one's own
// there, and another user's link in a folder of one's own, still are.
TEST_F(FileReplacement, ALinkPlantedByAnotherUserInASharedFolderIsNotFollowed) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "planting a link as another user needs root";
    }
    const uid_t nobody = 65534;
    chmod(dir.c_str(), 0755);
    const fs::path shared = dir / "condivisa";
    fs::create_directory(shared);
    chmod(shared.c_str(), 01777);
    Write("bashrc", "le mie impostazioni\n");
    ASSERT_TRUE(PlantLinkAs(nobody, dir / "bashrc", shared / "partita"));

    EXPECT_FALSE(Ludo::LinksMayBeFollowed((shared / "partita").string()));
    errno = 0;
    EXPECT_FALSE(Ludo::ReplaceFile((shared / "partita").string(), "partita salvata\n"));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(Content(dir / "bashrc"), "le mie impostazioni\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(shared / "partita")));

    fs::create_symlink(dir / "bashrc", shared / "mia");
    EXPECT_TRUE(Ludo::LinksMayBeFollowed((shared / "mia").string()));
    EXPECT_TRUE(Ludo::ReplaceFile((shared / "mia").string(), "partita salvata\n"));
    EXPECT_EQ(Content(dir / "bashrc"), "partita salvata\n");

    const fs::path own = dir / "mia-cartella";
    fs::create_directory(own);
    chmod(own.c_str(), 0777);
    ASSERT_TRUE(PlantLinkAs(nobody, dir / "bashrc", own / "partita"));
    EXPECT_TRUE(Ludo::LinksMayBeFollowed((own / "partita").string()));
}

namespace {

// The errno every fsync of a directory fails with while a test sets it, or 0: a directory
// that cannot be synced for an I/O error is not a thing a real file system shows on demand.
std::atomic<int> directorySyncError{0};

}  // namespace

// Stands in for the C library's fsync in this test program; calls the system's own unless a
// test makes directories fail.
extern "C" int fsync(int fd) {
    struct stat status {};
    const int error = directorySyncError.load();
    if (error != 0 && fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = error;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, fd));
}

// A directory that cannot be synced makes the save fail, the new file in place but maybe not
// on disk; a file system that cannot sync directories at all is no failure.
TEST_F(FileReplacement, ADirectoryThatFailsToSyncFailsTheReplacement) {
    const struct {
        int error;
        bool replaced;
    } cases[] = {{EIO, false}, {ENOSPC, false}, {EINVAL, true}, {EOPNOTSUPP, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        Write("partita", "vecchia\n");
        directorySyncError = c.error;
        errno = 0;
        const bool replaced = Ludo::ReplaceFile((dir / "partita").string(), "nuova\n");
        const int error = errno;
        directorySyncError = 0;
        EXPECT_EQ(replaced, c.replaced);
        if (!c.replaced) {
            EXPECT_EQ(error, c.error);
        }
        EXPECT_EQ(Content(dir / "partita"), "nuova\n");
    }
}
