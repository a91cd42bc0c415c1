/*
 * Checks how the data folder is chosen from an explicit override, the XDG data home and the home
 * folder, in that order, and that it is created or a reason given. The table cases run against a
 * temporary root, with their marked paths rewritten to lie inside it. A separate test covers a
 * relative override, which depends on the current folder of the whole process.
 */
#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"

namespace sup {
namespace {

namespace fs = std::filesystem;
using storage_test::TempFolder;

// Paths are relative to a temporary root; "@" stands for the root itself.
struct FolderCase {
    const char* name;
    // nullopt means not set, which differs from set but empty: an empty override is an error,
    // while an empty XDG value falls through to home.
    std::optional<std::string> override;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;  // relative to the root; empty when an error is expected
    std::string error = {};
};

class DataFolderChoice : public ::testing::TestWithParam<FolderCase> {
protected:
    // "@/mine" becomes the root's path plus "/mine". Values without the mark pass unchanged, so
    // empty and relative ones reach the resolver as written.
    std::optional<std::string> Rooted(const std::optional<std::string>& p) const {
        if (!p || p->empty() || p->front() != '@') return p;
        return root.path() + p->substr(1);
    }
    TempFolder root;
};

TEST_P(DataFolderChoice, PicksCreatesOrExplains) {
    const FolderCase& c = GetParam();
    // A plain file for the cases whose override names it or a folder below it; neither can become
    // a folder.
    root.Write("file", "x");
    const ResolvedDataFolder folder =
        ResolveDataFolder(Rooted(c.override), Rooted(c.xdgDataHome), Rooted(c.home));
    if (c.expected.empty()) {
        EXPECT_FALSE(folder.ok());
        EXPECT_EQ(folder.value.value_or(""), "");
        EXPECT_NE(folder.error.find(c.error), std::string::npos) << folder.error;
        return;
    }
    ASSERT_TRUE(folder.ok()) << folder.error;
    EXPECT_EQ(*folder.value, root.path() + c.expected);
    EXPECT_TRUE(fs::is_directory(*folder.value));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderChoice,
    ::testing::Values(
        FolderCase{"OverrideWins", "@/mine", "@/xdg", "@/home", "/mine"},
        FolderCase{"OverrideCreatedWithParents", "@/a/b/c", std::nullopt, "@/home", "/a/b/c"},
        FolderCase{"OverrideTrailingSlashDropped", "@/mine/", std::nullopt, std::nullopt, "/mine"},
        FolderCase{"XdgDataHome", std::nullopt, "@/xdg", "@/home", "/xdg/superette"},
        FolderCase{"EmptyXdgFallsBackToHome", std::nullopt, "", "@/home",
                   "/home/.local/share/superette"},
        FolderCase{"RelativeXdgFallsBackToHome", std::nullopt, "relative/xdg", "@/home",
                   "/home/.local/share/superette"},
        FolderCase{"Home", std::nullopt, std::nullopt, "@/home", "/home/.local/share/superette"},
        FolderCase{"NothingSet", std::nullopt, std::nullopt, std::nullopt, "", "--data-dir"},
        FolderCase{"EmptyOverride", "", std::nullopt, "@/home", "", "empty"},
        FolderCase{"OverrideIsAFile", "@/file", std::nullopt, std::nullopt, "", "/file"},
        FolderCase{"OverrideUnderAFile", "@/file/sub", std::nullopt, std::nullopt, "",
                   "cannot create data folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolder, RelativeOverrideBecomesAbsolute) {
    TempFolder root;
    const fs::path before = fs::current_path();
    fs::current_path(root.path());
    const ResolvedDataFolder folder = ResolveDataFolder("saves", std::nullopt, std::nullopt);
    // Restored before the assertions, since a failed ASSERT returns early and would leave later
    // tests in this folder.
    fs::current_path(before);
    ASSERT_TRUE(folder.ok()) << folder.error;
    // The current folder is reported with symbolic links resolved, so the root must be made
    // canonical to match.
    EXPECT_EQ(fs::path(*folder.value), fs::canonical(root.path()) / "saves");
}

}  // namespace
}  // namespace sup
