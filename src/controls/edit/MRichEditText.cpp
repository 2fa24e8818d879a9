// The rich edit field's operations on text, selection, formats, lines,
// scrolling, zoom, events and streams: each one standard engine message.
#include <shlwapi.h>
#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>
#include "CTxtWinHost.h"
#include "SarvUI/controls/edit/MRichEdit.h"

namespace SarvUI {

namespace {

// Turns the field's text, selection, format, scrolling and file operations into engine messages
// sent through Send. As Send answers 0 without an engine, many methods need no check; those where
// 0 would mislead, or which size a buffer, test m_pTextHost first. Methods that read text ask for
// a length, allocate room for a terminator and trust no more of the engine's count than the buffer
// can hold. LoadRtf and SaveRtf stream through C file callbacks, and a save reaches its target
// only after a temporary file has been written and closed.
const UINT kUnicodeCodePage = 1200;
const int kMaxZoom = 64;

LPARAM Ptr(const void* p) { return reinterpret_cast<LPARAM>(p); }

} // namespace

// --- text -------------------------------------------------------------------------

void MRichEdit::SetControlTitle(const wchar_t* text)
{
    const wchar_t* value = text ? text : L"";
    if (!m_pTextHost) {
        // Handed to the engine when it is created.
        m_strTitle = value;
        return;
    }
    // From 0 to -1 is the whole text, so the replacement below swaps everything.
    CHARRANGE all = {0, -1};
    Send(EM_EXSETSEL, 0, Ptr(&all));
    Send(EM_REPLACESEL, 0, Ptr(value));
    RefreshTitle();
    // Comes after RefreshTitle, which may itself have written m_strTitle.
    m_strTitle = value;
}

CString MRichEdit::GetControlTitle()
{
    if (!m_pTextHost)
        return CString();
    GETTEXTLENGTHEX length = {GTL_DEFAULT, kUnicodeCodePage};
    const LRESULT count = Send(EM_GETTEXTLENGTHEX, Ptr(&length), 0);
    if (count <= 0)
        return CString();
    std::vector<wchar_t> buffer(static_cast<size_t>(count) + 1, L'\0');
    GETTEXTEX get = {};
    // The size is in bytes and includes the terminator: 5 characters need 6 elements, so cb is 12.
    get.cb = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    get.flags = GT_DEFAULT;
    get.codepage = kUnicodeCodePage;
    const LRESULT copied = Send(EM_GETTEXTEX, Ptr(&get), Ptr(buffer.data()));
    // The engine's count is held between 0 and the length asked for, so the string cannot run past
    // the buffer.
    const size_t used = static_cast<size_t>(std::max<LRESULT>(0, std::min<LRESULT>(copied, count)));
    return CString(buffer.data(), used);
}

long MRichEdit::GetTextLength(DWORD flags)
{
    GETTEXTLENGTHEX length = {flags, kUnicodeCodePage};
    return static_cast<long>(Send(EM_GETTEXTLENGTHEX, Ptr(&length), 0));
}

CString MRichEdit::GetTextRange(long start, long end)
{
    if (!m_pTextHost || start < 0)
        return CString();
    const long length = GetTextLength(GTL_NUMCHARS);
    // An end of -1 or past the text means the end of the text. With 10 characters, 4 to -1 becomes
    // 4 to 10 and the buffer gets 7 elements.
    if (end == -1 || end > length)
        end = length;
    if (end <= start)
        return CString();
    std::vector<wchar_t> buffer(static_cast<size_t>(end - start) + 1, L'\0');
    TEXTRANGEW range = {};
    range.chrg.cpMin = start;
    range.chrg.cpMax = end;
    range.lpstrText = buffer.data();
    const LRESULT copied = Send(EM_GETTEXTRANGE, 0, Ptr(&range));
    const size_t used = static_cast<size_t>(std::max<LRESULT>(0, std::min<LRESULT>(copied, end - start)));
    return CString(buffer.data(), used);
}

CString MRichEdit::GetLine(int line, int maxLength)
{
    if (!m_pTextHost || line < 0 || maxLength < 1)
        return CString();
    // The first character of the buffer carries its size in characters.
    const int size = std::min(maxLength, 0xFFFF);
    // EM_GETLINE adds no terminator, so there is one element more than the engine is told about.
    // The size is capped at 0xFFFF because it must fit in one 16-bit character.
    std::vector<wchar_t> buffer(static_cast<size_t>(size) + 1, L'\0');
    buffer[0] = static_cast<wchar_t>(size);
    const LRESULT copied = Send(EM_GETLINE, static_cast<WPARAM>(line), Ptr(buffer.data()));
    size_t used = static_cast<size_t>(std::max<LRESULT>(0, std::min<LRESULT>(copied, size)));
    // The line's text, without the paragraph mark that ends it.
    while (used > 0 && (buffer[used - 1] == L'\r' || buffer[used - 1] == L'\n'))
        --used;
    return CString(buffer.data(), used);
}

long MRichEdit::InsertText(long position, const wchar_t* text, int canUndo)
{
    // The only negative position let through is -1, which AppendText uses.
    if (!m_pTextHost || !text || position < -1)
        return 0;
    CHARRANGE at = {position, position};
    const long result = static_cast<long>(Send(EM_EXSETSEL, 0, Ptr(&at)));
    Send(EM_REPLACESEL, canUndo ? TRUE : FALSE, Ptr(text));
    // The result is that of setting the selection, taken before the text goes in, since
    // EM_REPLACESEL returns nothing useful.
    return result;
}

long MRichEdit::AppendText(const wchar_t* text, int canUndo) { return InsertText(-1, text, canUndo); }

void MRichEdit::SetTipInfo(const wchar_t* text)
{
    const CString hint(text);
    if (hint == m_strHint)
        return;
    m_strHint = hint;
    UpdateControl(1);
}

// --- selection ------------------------------------------------------------------------

void MRichEdit::GetSel(CHARRANGE& range)
{
    // Send leaves the range untouched without an engine, so it is zeroed first and reads as an
    // empty selection.
    range.cpMin = range.cpMax = 0;
    Send(EM_EXGETSEL, 0, Ptr(&range));
}

void MRichEdit::GetSel(long& start, long& end)
{
    CHARRANGE range;
    GetSel(range);
    start = range.cpMin;
    end = range.cpMax;
}

long MRichEdit::SetSel(CHARRANGE& range) { return static_cast<long>(Send(EM_EXSETSEL, 0, Ptr(&range))); }

long MRichEdit::SetSel(long start, long end)
{
    CHARRANGE range = {start, end};
    return SetSel(range);
}

long MRichEdit::SetSelAll() { return SetSel(0, -1); }
long MRichEdit::SetSelNone() { return SetSel(-1, 0); }

void MRichEdit::ReplaceSel(const wchar_t* text, int canUndo)
{
    if (text)
        Send(EM_REPLACESEL, canUndo ? TRUE : FALSE, Ptr(text));
}

void MRichEdit::ReplaceSelW(const wchar_t* text, int canUndo) { ReplaceSel(text, canUndo); }

CString MRichEdit::GetSelText()
{
    if (!m_pTextHost)
        return CString();
    CHARRANGE range;
    GetSel(range);
    const long length = GetTextLength(GTL_NUMCHARS);
    // Selecting everything can give an end of -1 or one past the final paragraph mark; both are
    // brought back to the text length before testing for an empty selection.
    const long end = (range.cpMax < 0 || range.cpMax > length) ? length : range.cpMax;
    const long start = std::max<long>(0, range.cpMin);
    if (end <= start)
        return CString();
    // Room for the whole text: the engine writes the selection without a
    // size limit, and line ends may be written as two characters.
    std::vector<wchar_t> buffer(static_cast<size_t>(length) * 2 + 2, L'\0');
    const LRESULT copied = Send(EM_GETSELTEXT, 0, Ptr(buffer.data()));
    // At most one element less than the buffer is used, which leaves the last zero in place. For a
    // text of 10 characters the buffer has 22 elements, so up to 21 are taken.
    const size_t used = static_cast<size_t>(std::max<LRESULT>(0, std::min<LRESULT>(copied, buffer.size() - 1)));
    return CString(buffer.data(), used);
}

WORD MRichEdit::GetSelectionType() { return static_cast<WORD>(Send(EM_SELECTIONTYPE)); }
void MRichEdit::HideSelection(int hide, int changeStyle) { Send(EM_HIDESELECTION, hide ? TRUE : FALSE, changeStyle); }
void MRichEdit::ScrollCaret() { Send(EM_SCROLLCARET); }

// --- editing ------------------------------------------------------------------------------

int MRichEdit::CanUndo() { return Send(EM_CANUNDO) ? 1 : 0; }
int MRichEdit::CanRedo() { return Send(EM_CANREDO) ? 1 : 0; }
int MRichEdit::CanPaste(UINT format) { return Send(EM_CANPASTE, format) ? 1 : 0; }
int MRichEdit::Undo() { return Send(EM_UNDO) ? 1 : 0; }
int MRichEdit::Redo() { return Send(EM_REDO) ? 1 : 0; }

void MRichEdit::Cut()
{
    // The rule sits here and in Copy, so it holds for direct callers as well as for the menu.
    if (!m_bPassword)
        Send(WM_CUT);
}

void MRichEdit::Copy()
{
    if (!m_bPassword)
        Send(WM_COPY);
}

void MRichEdit::Paste() { Send(WM_PASTE); }

void MRichEdit::Clear()
{
    // Clears the whole text, whatever was selected. The menu's Clear sends WM_CLEAR alone and so
    // removes just the selection.
    SetSelAll();
    Send(WM_CLEAR);
}

void MRichEdit::EmptyUndoBuffer() { Send(EM_EMPTYUNDOBUFFER); }
UINT MRichEdit::SetUndoLimit(UINT limit) { return static_cast<UINT>(Send(EM_SETUNDOLIMIT, limit)); }
// The engine may answer any non-zero value for "modified".
int MRichEdit::GetModify() { return Send(EM_GETMODIFY) != 0 ? 1 : 0; }
void MRichEdit::SetModify(int modified) { Send(EM_SETMODIFY, modified ? TRUE : FALSE); }

// --- formats ---------------------------------------------------------------------------------

DWORD MRichEdit::GetDefaultCharFormat(CHARFORMAT2W& format)
{
    // The engine tells the versions of this structure apart by its size, so the size is filled in
    // here and callers need not set it. The other format methods do the same.
    format.cbSize = sizeof(format);
    return static_cast<DWORD>(Send(EM_GETCHARFORMAT, SCF_DEFAULT, Ptr(&format)));
}

int MRichEdit::SetDefaultCharFormat(CHARFORMAT2W& format)
{
    if (!m_pTextHost)
        return 0;
    format.cbSize = sizeof(format);
    if (Send(EM_SETCHARFORMAT, SCF_DEFAULT, Ptr(&format)) != 1)
        return 0;
    // The format is read back rather than copied from the caller, whose structure may be filled in
    // only for the attributes in its mask. The host then holds a complete format for
    // ApplyCharFormat to start from.
    CHARFORMAT2W stored = {};
    stored.cbSize = sizeof(stored);
    Send(EM_GETCHARFORMAT, SCF_DEFAULT, Ptr(&stored));
    m_pTextHost->CharFormat() = stored;
    return 1;
}

DWORD MRichEdit::GetSelectionCharFormat(CHARFORMAT2W& format)
{
    format.cbSize = sizeof(format);
    return static_cast<DWORD>(Send(EM_GETCHARFORMAT, SCF_SELECTION, Ptr(&format)));
}

int MRichEdit::SetSelectionCharFormat(CHARFORMAT2W& format)
{
    format.cbSize = sizeof(format);
    return Send(EM_SETCHARFORMAT, SCF_SELECTION, Ptr(&format)) ? 1 : 0;
}

int MRichEdit::SetWordCharFormat(CHARFORMAT2W& format)
{
    format.cbSize = sizeof(format);
    // With SCF_WORD an empty selection inside a word formats that word, where SCF_SELECTION alone
    // would affect only what is typed next.
    return Send(EM_SETCHARFORMAT, SCF_SELECTION | SCF_WORD, Ptr(&format)) ? 1 : 0;
}

DWORD MRichEdit::GetParaFormat(PARAFORMAT2& format)
{
    format.cbSize = sizeof(format);
    return static_cast<DWORD>(Send(EM_GETPARAFORMAT, 0, Ptr(&format)));
}

int MRichEdit::SetParaFormat(PARAFORMAT2& format)
{
    format.cbSize = sizeof(format);
    return Send(EM_SETPARAFORMAT, 0, Ptr(&format)) ? 1 : 0;
}

// --- lines and positions -----------------------------------------------------------------------

int MRichEdit::GetLineCount() { return static_cast<int>(Send(EM_GETLINECOUNT)); }
// Without an engine the answer is -1, because 0 is a real position: the start of the first line.
// CharFromPos does the same.
int MRichEdit::LineIndex(int line) { return m_pTextHost ? static_cast<int>(Send(EM_LINEINDEX, line)) : -1; }
int MRichEdit::LineLength(int index) { return static_cast<int>(Send(EM_LINELENGTH, index)); }
long MRichEdit::LineFromChar(long index) { return static_cast<long>(Send(EM_EXLINEFROMCHAR, 0, index)); }
// The message takes the characters first and the lines second, the reverse of this method's
// parameters.
int MRichEdit::LineScroll(int lines, int chars) { return Send(EM_LINESCROLL, chars, lines) ? 1 : 0; }

CPoint MRichEdit::PosFromChar(long index)
{
    POINTL point = {0, 0};
    // The rich edit form of this message takes the point in wParam and the character index in
    // lParam, and writes its answer into the point.
    Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), index);
    return CPoint(point.x, point.y);
}

int MRichEdit::CharFromPos(CPoint point)
{
    POINTL at = {point.x, point.y};
    return m_pTextHost ? static_cast<int>(Send(EM_CHARFROMPOS, 0, Ptr(&at))) : -1;
}

// --- scrolling ----------------------------------------------------------------------------------

void MRichEdit::LineUp() { Send(WM_VSCROLL, SB_LINEUP); }
void MRichEdit::LineDown() { Send(WM_VSCROLL, SB_LINEDOWN); }
void MRichEdit::PageUp() { Send(WM_VSCROLL, SB_PAGEUP); }
void MRichEdit::PageDown() { Send(WM_VSCROLL, SB_PAGEDOWN); }
void MRichEdit::HomeUp() { Send(WM_VSCROLL, SB_TOP); }
void MRichEdit::EndDown() { Send(WM_VSCROLL, SB_BOTTOM); }
void MRichEdit::LineLeft() { Send(WM_HSCROLL, SB_LINELEFT); }
void MRichEdit::LineRight() { Send(WM_HSCROLL, SB_LINERIGHT); }
void MRichEdit::PageLeft() { Send(WM_HSCROLL, SB_PAGELEFT); }
void MRichEdit::PageRight() { Send(WM_HSCROLL, SB_PAGERIGHT); }
void MRichEdit::HomeLeft() { Send(WM_HSCROLL, SB_LEFT); }
void MRichEdit::EndRight() { Send(WM_HSCROLL, SB_RIGHT); }

// --- zoom -----------------------------------------------------------------------------------------

int MRichEdit::GetZoom(int& numerator, int& denominator)
{
    // Zeroed first, so both are defined even when no engine answers.
    numerator = denominator = 0;
    return Send(EM_GETZOOM, reinterpret_cast<WPARAM>(&numerator), Ptr(&denominator)) == 1 ? 1 : 0;
}

int MRichEdit::SetZoom(int numerator, int denominator)
{
    // Both parts must lie in 0 to 64: 3 over 2 gives 150 percent, 65 over 1 is refused. Zero over
    // zero passes and turns zooming off, as SetZoomOff does.
    if (numerator < 0 || numerator > kMaxZoom || denominator < 0 || denominator > kMaxZoom)
        return 0;
    return Send(EM_SETZOOM, numerator, denominator) == 1 ? 1 : 0;
}

int MRichEdit::SetZoomOff() { return Send(EM_SETZOOM, 0, 0) == 1 ? 1 : 0; }

// --- events and links -------------------------------------------------------------------------------

DWORD MRichEdit::GetEventMask() { return static_cast<DWORD>(Send(EM_GETEVENTMASK)); }
// Replaces the whole mask. A caller must keep ENM_CHANGE in it, or OnTxNotify no longer hears of
// edits and the hint stops following the text.
DWORD MRichEdit::SetEventMask(DWORD mask) { return static_cast<DWORD>(Send(EM_SETEVENTMASK, 0, mask)); }
int MRichEdit::GetAutoURLDetect() { return Send(EM_GETAUTOURLDETECT) ? 1 : 0; }
// The engine answers 0 for success.
int MRichEdit::SetAutoURLDetect(int detect)
{
    // The engine has to be tested for here, because the 0 that Send gives without one would read
    // as success.
    return m_pTextHost && Send(EM_AUTOURLDETECT, detect ? TRUE : FALSE) == 0 ? 1 : 0;
}

int MRichEdit::SetDropAcceptFile(int accept)
{
    if (!m_pTextHost)
        return 0;
    // Read first so that the other events, ENM_CHANGE among them, survive the change. Turning
    // files off clears only ENM_DROPFILES and leaves links reported.
    const DWORD previous = GetEventMask();
    const DWORD mask = accept ? (previous | ENM_DROPFILES | ENM_LINK) : (previous & ~static_cast<DWORD>(ENM_DROPFILES));
    SetEventMask(mask);
    return previous == 0 ? 1 : 0;
}

// --- streams ------------------------------------------------------------------------------------------

long MRichEdit::StreamIn(int format, EDITSTREAM& stream)
{
    // The engine calls the stream's callback before this returns, so the cookie must stay valid
    // only for the length of the call. A callback's failure is found in stream.dwError, not in the
    // result.
    return static_cast<long>(Send(EM_STREAMIN, static_cast<WPARAM>(format), Ptr(&stream)));
}

long MRichEdit::StreamOut(int format, EDITSTREAM& stream)
{
    return static_cast<long>(Send(EM_STREAMOUT, static_cast<WPARAM>(format), Ptr(&stream)));
}

namespace {

DWORD CALLBACK ReadFromFile(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* done)
{
    FILE* file = reinterpret_cast<FILE*>(cookie);
    // At the end of the file this reads 0 bytes, which tells the engine that the stream is
    // finished.
    const size_t got = wanted > 0 ? std::fread(buffer, 1, static_cast<size_t>(wanted), file) : 0;
    *done = static_cast<LONG>(got);
    // A short read is normal near the end, so only a real read error stops the stream with a
    // non-zero answer.
    return std::ferror(file) ? 1 : 0;
}

DWORD CALLBACK WriteToFile(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* done)
{
    FILE* file = reinterpret_cast<FILE*>(cookie);
    const size_t put = count > 0 ? std::fwrite(buffer, 1, static_cast<size_t>(count), file) : 0;
    *done = static_cast<LONG>(put);
    // A short write is a failure: the stream stops and the save is dropped.
    return put == static_cast<size_t>(count > 0 ? count : 0) ? 0 : 1;
}

// The folder of path (for a temporary file beside it); "." for a bare name.
std::wstring FolderOf(const wchar_t* path)
{
    // PathRemoveFileSpecW cuts the string in place, so it works on a copy that includes the
    // terminator. From a\b.rtf it leaves a.
    std::vector<wchar_t> buffer(path, path + std::wcslen(path) + 1);
    if (!::PathRemoveFileSpecW(buffer.data()) || buffer[0] == L'\0')
        return L".";
    return buffer.data();
}

} // namespace

long MRichEdit::LoadRtf(const wchar_t* path)
{
    if (!m_pTextHost || !path || !*path)
        return 0;
    // Opened in binary, so the bytes reach the engine without translation of line ends.
    FILE* file = _wfopen(path, L"rb");
    if (!file)
        return 0;
    EDITSTREAM stream = {};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(file);
    stream.pfnCallback = ReadFromFile;
    const long result = StreamIn(SF_RTF, stream);
    std::fclose(file);
    // The file is closed before this test, so a failed load does not leave it open.
    if (stream.dwError != 0)
        return 0;
    // Brings the stored title and the hint into line with the loaded text, whether or not the
    // engine reported a change.
    RefreshTitle();
    return result;
}

long MRichEdit::SaveRtf(const wchar_t* path)
{
    if (!m_pTextHost || !path || !*path)
        return 0;
    // A read-only file is not replaced (some file systems would let the
    // rename through).
    const DWORD attributes = ::GetFileAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return 0;
    const std::wstring folder = FolderOf(path);
    wchar_t temp[MAX_PATH + 16] = {};
    // GetTempFileNameW accepts folders of up to MAX_PATH - 14 characters; the test stops one short
    // of that, at 245. With a unique number of 0 it also creates the file, so each failure after
    // this point has to delete it.
    if (folder.size() >= MAX_PATH - 14 || !::GetTempFileNameW(folder.c_str(), L"rtf", 0, temp))
        return 0;
    FILE* file = _wfopen(temp, L"wb");
    if (!file) {
        ::DeleteFileW(temp);
        return 0;
    }
    EDITSTREAM stream = {};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(file);
    stream.pfnCallback = WriteToFile;
    const long result = StreamOut(SF_RTF, stream);
    // Buffered data can still fail to reach the disk here or in the close, even when each callback
    // succeeded, so both results count.
    const bool flushed = std::fflush(file) == 0;
    // The file must be closed before the move, as Windows does not normally rename a file held
    // open this way. The close is done apart from the test below so that no earlier failure can
    // skip it.
    const bool closed = std::fclose(file) == 0;
    // The target is replaced only after all of these have passed, so until then it keeps its old
    // contents. The temporary file lies in the same folder, which lets the move be a rename.
    if (stream.dwError != 0 || !flushed || !closed || result <= 0 ||
        !::MoveFileExW(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileW(temp);
        return 0;
    }
    return result;
}

} // namespace SarvUI
