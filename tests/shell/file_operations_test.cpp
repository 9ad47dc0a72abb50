#include "shell/startmenu/file_operations.h"

#include "tests/support/check.h"
#include "tests/support/files.h"

namespace tolvane {
namespace {

using support::TempFolder;

std::string Contents(const std::string& path) {
    return clsFile::FileExists(path) ? support::ReadAll(path) : "-";
}

// The real shell, without its questions.
int WINAPI QuietShell(SHFILEOPSTRUCTW* record) {
    record->fFlags |= FOF_NOCONFIRMATION | FOF_NOERRORUI;
    return SHFileOperationW(record);
}

TEST(FileOperations, ChangeOnlyWhatTheyShould) {
    using Operation = std::function<bool(const clsFile&, const std::string&, const std::string&)>;
    const Operation copy = &clsFile::CopyOneFile;
    const Operation move = &clsFile::MoveOneFile;
    const Operation replace = &clsFile::MoveReplaceFile;
    const Operation remove = [](const clsFile& file, auto& source, auto&) {
        return file.DeleteOneFile(source);
    };
    const clsFile system;
    const clsFile shellOnly({.shell = QuietShell});
    const clsFile nothing({nullptr});

    // The source and the target before and after: their one-letter contents, or "-" for no file.
    struct Case {
        const clsFile& file;
        const Operation& operation;
        std::string before, after;
        bool result;
    };
    const std::vector<Case> cases{
        {system, copy, "st", "ss", true},       {system, copy, "-t", "-t", false},
        {system, move, "s-", "-s", true},       {system, move, "st", "st", false},
        {system, move, "-t", "-t", false},      {system, replace, "st", "-s", true},
        {system, replace, "-t", "-t", false},   {system, remove, "st", "-t", true},
        {system, remove, "-t", "-t", false},    {shellOnly, copy, "s-", "ss", true},
        {shellOnly, copy, "-t", "-t", false},   {shellOnly, move, "s-", "-s", true},
        {shellOnly, replace, "s-", "-s", true}, {shellOnly, remove, "st", "-t", true},
        {nothing, copy, "s-", "s-", false},     {nothing, remove, "s-", "s-", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases.data());
        const TempFolder folder;
        const auto prepare = [&](const char* name, char contents) {
            return contents == '-' ? folder / name : folder.Write(name, {&contents, 1});
        };
        const std::string source = prepare("source", test.before[0]);
        const std::string target = prepare("target", test.before[1]);
        EXPECT_EQ(test.operation(test.file, source, target), test.result);
        EXPECT_EQ(Contents(source) + Contents(target), test.after);
    }
}

TEST(FileOperations, AFallBackThatCannotRunIsAnError) {
    const TempFolder folder;
    const std::string file = folder.Write("kept", "k");
    EXPECT_NE(clsFile({nullptr}).ShellDeleteFile(file), 0);
    EXPECT_NE(clsFile({.shell = QuietShell}).ShellDeleteFile(folder / "*"), 0);
    EXPECT_NE(clsFile({.shell = QuietShell}).ShellMoveFile(file, ""), 0);
    EXPECT_EQ(Contents(file), "k");
}

TEST(FileOperations, CreateOnlyAFileThatIsNotThere) {
    const TempFolder folder;
    EXPECT_EQ(clsFile::CreateEmptyFile(folder.Write("old", "o")), 0);
    EXPECT_GT(clsFile::CreateEmptyFile(folder / "new"), 0);
    EXPECT_EQ(clsFile::CreateEmptyFile(folder / "missing\\new"), -1);
    EXPECT_EQ(clsFile::CreateEmptyFile(""), -1);
    EXPECT_EQ(Contents(folder / "old") + Contents(folder / "new"), "o");
}

}  // namespace
}  // namespace tolvane
