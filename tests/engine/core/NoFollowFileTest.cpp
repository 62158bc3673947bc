/*
 * Checks that writing and opening refuse a symbolic link as the last part of a path, yet accept a
 * linked folder earlier in it. Each test plants the same small tree of files and links in a
 * temporary folder, makes its calls, then reads the tree back to show that no link's target was
 * changed or created. Replace answers with text, empty on success; Open answers with a descriptor,
 * or -1 and an errno that Reason puts into words.
 */
#include "engine/core/NoFollowFile.h"

#include "tests/support/TestEngine.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

using engine::NoFollowFile;
using testing_support::TempFolder;

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing file fails the comparisons
// below just as a wrong one does.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Lists the entries themselves without going into folders, so a link counts under its own name
// even when its target is missing.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A folder with a file of the player's, a link to it, a link to nothing and a link to a folder.
struct Planted {
    // Must stay the first member: the two paths below are built from it, and members are
    // initialised in the order they are declared.
    TempFolder root;
    fs::path data = root.path() / "data";
    fs::path player = root.path() / "player.txt";

    Planted() {
        fs::create_directories(data / "real");
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before any test reads it.
        std::ofstream(player) << "the player's";
        fs::create_symlink(player, data / "link");
        fs::create_symlink(root.path() / "missing", data / "dangling");
        fs::create_directory_symlink(data / "real", data / "folder");
    }
};

} // namespace

TEST(NoFollowFile, ReplaceWritesTheFileWholeAndRefusesALinkInItsPlace) {
    Planted planted;
    const fs::path& data = planted.data;
    std::ofstream(data / "old") << "old content";
    EXPECT_EQ(NoFollowFile::Replace(data / "new", "new"), "");
    EXPECT_EQ(NoFollowFile::Replace(data / "old", "replaced"), "");
    EXPECT_EQ(NoFollowFile::Replace(data / "folder" / "inside", "through a linked folder"), "");
    // One link has a target that could be overwritten, the other a target that could be created.
    for (const char* link : {"link", "dangling"}) {
        EXPECT_EQ(NoFollowFile::Replace(data / link, "written"), "it is a symbolic link") << link;
    }
    // Missing parent folders are reported, not created.
    EXPECT_EQ(NoFollowFile::Replace(data / "absent" / "file", "x"), "No such file or directory");

    EXPECT_EQ(Read(data / "new"), "new");
    EXPECT_EQ(Read(data / "old"), "replaced");
    EXPECT_EQ(Read(data / "real" / "inside"), "through a linked folder");
    EXPECT_EQ(Read(planted.player), "the player's");
    EXPECT_FALSE(fs::exists(planted.root.path() / "missing"));
    EXPECT_EQ(Names(data), (std::set<std::string>{"dangling", "folder", "link", "new", "old", "real"}))
        << "the links are left and no temporary file stays";
}

TEST(NoFollowFile, OpenRefusesALinkAndOpensAFileUnderALinkedFolder) {
    Planted planted;
    for (const char* link : {"link", "dangling"}) {
        // Cleared so that the reason below comes from this Open and not from an earlier call.
        errno = 0;
        EXPECT_EQ(NoFollowFile::Open(planted.data / link, O_WRONLY | O_CREAT | O_APPEND), -1) << link;
        EXPECT_EQ(NoFollowFile::Reason(planted.data / link, errno), "it is a symbolic link") << link;
    }
    const int descriptor =
        NoFollowFile::Open(planted.data / "folder" / "events", O_WRONLY | O_CREAT | O_APPEND);
    // Stops the test here on failure, as the write and the close need a real descriptor.
    ASSERT_GE(descriptor, 0);
    EXPECT_TRUE(NoFollowFile::WriteAll(descriptor, "one line\n"));
    ::close(descriptor);
    EXPECT_EQ(Read(planted.data / "real" / "events"), "one line\n");
    EXPECT_EQ(Read(planted.player), "the player's");
    EXPECT_FALSE(fs::exists(planted.root.path() / "missing"));
}
