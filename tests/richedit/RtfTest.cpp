// RTF files: round trip, and saves that fail leave the old file as it was.
#include <fstream>
#include <iterator>
#include "EditFixture.h"

using namespace sarvtest;

namespace {

// CreateDirectoryW fails if the folder is already there, and that result is ignored, so each test
// can call this and share one folder.
std::wstring TempFolder()
{
    wchar_t path[MAX_PATH];
    ::GetTempPathW(MAX_PATH, path);
    std::wstring folder = std::wstring(path) + L"sarv_rtf\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// The "<missing>" text keeps a file that can't be opened apart from an empty one, which gives an
// empty string.
std::string ReadAll(const std::wstring& path)
{
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return "<missing>";
    std::string data;
    char buffer[4096];
    DWORD got = 0;
    // At the end of the file ReadFile succeeds with got at 0, so both the result and the count are
    // needed to stop the loop.
    while (::ReadFile(h, buffer, sizeof(buffer), &got, nullptr) && got)
        data.append(buffer, got);
    ::CloseHandle(h);
    return data;
}

void WriteAll(const std::wstring& path, const std::string& data)
{
    // CREATE_ALWAYS cuts an existing file to nothing first, so data left by an earlier run can't
    // survive behind a shorter text.
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
    ::CloseHandle(h);
}

// Files in the folder other than the ones named.
int StrayFiles(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE h = ::FindFirstFileW((folder + L"*").c_str(), &found);
    int count = 0;
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    do {
        std::wstring name = found.cFileName;
        // The wildcard also returns the folder's own two dot entries. Names containing .rtf are
        // the tests' own targets, such as kept.rtf, and aren't counted.
        if (name != L"." && name != L".." && name.find(L".rtf") == std::wstring::npos)
            ++count;
    } while (::FindNextFileW(h, &found));
    ::FindClose(h);
    return count;
}

} // namespace

TEST_F(EditTest, RtfRoundTripKeepsTextAndFormat)
{
    const std::wstring file = TempFolder() + L"round.rtf";
    MRichEdit* source = Make(CRect(10, 10, 210, 110), L"", L"MRichEdit", 10);
    source->SetTitle(L"plain bold");
    // "plain " takes positions 0 to 5, so the range 6 to 10 selects exactly "bold".
    source->SetSel(6, 10);
    CHARFORMAT2W bold = {};
    // The mask limits the change to the bold attribute, and the rest of the format stays as it is.
    bold.dwMask = CFM_BOLD;
    bold.dwEffects = CFE_BOLD;
    ASSERT_TRUE(source->SetSelectionCharFormat(bold));
    EXPECT_GT(source->SaveRtf(file.c_str()), 0);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the file begins with the RTF header.
    EXPECT_EQ(ReadAll(file).rfind("{\\rtf", 0), 0u);

    MRichEdit* target = Make(CRect(10, 150, 210, 250), L"hint", L"MRichEdit", 11);
    EXPECT_GT(target->LoadRtf(file.c_str()), 0);
    EXPECT_EQ(Narrow(target->GetTitle()), "plain bold");
    CHARFORMAT2W read = {};
    // Position 7 is the "o" in "bold" and position 1 the "l" in "plain". Both lie inside their
    // run, away from the border where the formats meet.
    target->SetSel(7, 8);
    target->GetSelectionCharFormat(read);
    EXPECT_TRUE(read.dwEffects & CFE_BOLD);
    target->SetSel(1, 2);
    target->GetSelectionCharFormat(read);
    EXPECT_FALSE(read.dwEffects & CFE_BOLD);
    ::DeleteFileW(file.c_str());
}

TEST_F(EditTest, FailedSavesLeaveTheOldFile)
{
    const std::wstring folder = TempFolder();
    const std::wstring file = folder + L"kept.rtf";
    WriteAll(file, "old content");
    MRichEdit* edit = Make(CRect(10, 10, 210, 110));
    edit->SetTitle(L"new text");

    // A target that cannot be replaced.
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
    // The attribute is taken off again right after this save, since a read-only file would also
    // block the last save and the final delete.
    EXPECT_EQ(edit->SaveRtf(file.c_str()), 0);
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadAll(file), "old content");
    EXPECT_EQ(StrayFiles(folder), 0) << "the temporary file was left behind";

    // A target held open by someone else.
    HANDLE held = ::CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // The handle was opened with share mode 0, so no one else can open or replace the file. It
    // must be closed before ReadAll, which would otherwise report "<missing>".
    EXPECT_EQ(edit->SaveRtf(file.c_str()), 0);
    ::CloseHandle(held);
    EXPECT_EQ(ReadAll(file), "old content");
    EXPECT_EQ(StrayFiles(folder), 0);

    // A folder that does not exist, a folder as the target, bad paths.
    EXPECT_EQ(edit->SaveRtf((folder + L"missing\\x.rtf").c_str()), 0);
    // The failed save must not have created the absent folder or a file in it.
    EXPECT_EQ(ReadAll(folder + L"missing\\x.rtf"), "<missing>");
    const std::wstring sub = folder + L"sub.rtf";
    ::CreateDirectoryW(sub.c_str(), nullptr);
    EXPECT_EQ(edit->SaveRtf(sub.c_str()), 0);
    // The directory must still be there as a directory, not replaced by a file of the same name.
    EXPECT_EQ(::GetFileAttributesW(sub.c_str()) & FILE_ATTRIBUTE_DIRECTORY, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    ::RemoveDirectoryW(sub.c_str());
    EXPECT_EQ(edit->SaveRtf(nullptr), 0);
    EXPECT_EQ(edit->SaveRtf(L""), 0);
    EXPECT_EQ(StrayFiles(folder), 0);

    // And a save that works replaces the file.
    EXPECT_GT(edit->SaveRtf(file.c_str()), 0);
    EXPECT_NE(ReadAll(file).find("new text"), std::string::npos);
    EXPECT_EQ(StrayFiles(folder), 0);
    ::DeleteFileW(file.c_str());
}

TEST_F(EditTest, LoadingAMissingFileChangesNothing)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 110));
    edit->SetTitle(L"stays");
    // TempFolder makes the folder itself, so the load fails on the file and not on its path.
    EXPECT_EQ(edit->LoadRtf((TempFolder() + L"none.rtf").c_str()), 0);
    EXPECT_EQ(edit->LoadRtf(nullptr), 0);
    EXPECT_EQ(Narrow(edit->GetTitle()), "stays");
}
