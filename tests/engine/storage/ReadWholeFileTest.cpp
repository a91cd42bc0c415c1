/*
 * Checks what reading a whole file reports for each thing that may stand at its path: text, a
 * missing file, or a refusal with its reason. Two tables drive the tests; each case builds its own
 * entry in a fresh folder, and the test body then reads it and compares the result.
 */
#include "platform/storage/ReadWholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RefusedFiles.h"
#include "TempFolder.h"
#include "engine/storage/DiskFileStore.h"

namespace sup {
namespace {

namespace fs = std::filesystem;
using storage_test::RefusedFile;
using storage_test::RefusedFiles;
using storage_test::TempFolder;

class RefusedFileRead : public ::testing::TestWithParam<RefusedFile> {
protected:
    TempFolder folder;
};

// Both the reader and the store over it (which saves and preferences go through) refuse it at
// once, saying what stands there.
TEST_P(RefusedFileRead, IsRefusedWithWhatItIs) {
    GetParam().make(folder / "GameEconomy");
    const TextRead direct = ReadWholeFile(folder / "GameEconomy");
    // The store takes a name relative to its folder, yet its error must carry the full path, just
    // as the direct read does.
    const TextRead stored = DiskFileStore(folder.path()).ReadText("GameEconomy");
    for (const TextRead& read : {direct, stored}) {
        EXPECT_TRUE(read.unreadable());
        EXPECT_EQ(read.text, "");
        EXPECT_EQ(read.reason, GetParam().reason);
        EXPECT_EQ(read.error, "cannot read " + (folder / "GameEconomy") + ": " + GetParam().reason);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedFileRead, ::testing::ValuesIn(RefusedFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get the folder as
    // an argument.
    void (*make)(const TempFolder&);
    std::size_t limit;
    TextRead::Status status;
    const char* text;
};

// Makes GoogleTest print the case name in messages instead of the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

const ReadCase kReadCases[] = {
    {"Regular", [](const TempFolder& f) { f.Write("file", "{\"a\":1}"); }, kReadLimitBytes,
     TextRead::Status::Ok, "{\"a\":1}"},
    {"Empty", [](const TempFolder& f) { f.Write("file", ""); }, kReadLimitBytes,
     TextRead::Status::Ok, ""},
    {"LinkToARegularFile",
     [](const TempFolder& f) {
         f.Write("target", "linked");
         // The link text is relative and resolves from the link's own folder, so it reaches the
         // file written above.
         fs::create_symlink("target", f / "file");
     },
     kReadLimitBytes, TextRead::Status::Ok, "linked"},
    {"ExactlyAtTheLimit", [](const TempFolder& f) { f.Write("file", "12345"); }, 5,
     TextRead::Status::Ok, "12345"},
    {"OneByteOver", [](const TempFolder& f) { f.Write("file", "123456"); }, 5,
     TextRead::Status::Unreadable, ""},
    {"Missing", [](const TempFolder&) {}, kReadLimitBytes, TextRead::Status::Missing, ""},
    {"DanglingLink", [](const TempFolder& f) { fs::create_symlink("nowhere", f / "file"); },
     kReadLimitBytes, TextRead::Status::Missing, ""},
};

class WholeFileRead : public ::testing::TestWithParam<ReadCase> {
protected:
    TempFolder folder;
};

// The limit is inclusive: with a limit of 5, five bytes are read and six are unreadable. Only an
// unreadable result carries an error; a missing file, or a link to nothing, leaves it empty.
TEST_P(WholeFileRead, GivesTheTextOrTheStatus) {
    GetParam().make(folder);
    const TextRead read = ReadWholeFile(folder / "file", GetParam().limit);
    EXPECT_EQ(read.status, GetParam().status) << read.error;
    EXPECT_EQ(read.text, GetParam().text);
    EXPECT_EQ(read.error.empty(), !read.unreadable()) << read.error;
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeFileRead, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WholeFileReadLimit, NamesTheLimit) {
    TempFolder folder;
    folder.Write("file", "123456");
    EXPECT_EQ(ReadWholeFile(folder / "file", 5).reason, "it is larger than 5 bytes");
}

// The path runs through a regular file as if it were a folder, so nothing can exist there and the
// result is missing, not unreadable.
TEST(WholeFileReadPath, AFileOnTheWayCountsAsMissing) {
    TempFolder folder;
    folder.Write("file", "x");
    EXPECT_TRUE(ReadWholeFile(folder / "file/inner").missing());
}

}  // namespace
}  // namespace sup
