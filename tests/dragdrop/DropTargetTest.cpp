// The host as drop target: format choice, effects for the modifier keys,
// pictures handed to the window, malformed data refused.
#include <gtest/gtest.h>
#include <memory>
#include "DropFixture.h"

using namespace droptest;

namespace {

// Calls the host's drop-target methods directly, without an OLE drag loop: a test builds a
// CIDataObject, passes it to DragEnter, DragOver or Drop, and reads the answer from the effect
// that the call overwrites. What the window received is read from dialog.pictures and
// dialog.releases, which collect across drops, so the tests that loop over drops clear them before
// each case. DropAt runs the enter and drop pair at a client point, and SolidBitmap supplies
// source pictures. The lifetime test at the end works without the fixture because it has to
// destroy its own window halfway.
class DropTargetTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(nullptr, dialog.Open(200, 150, 100, 600)); }

    // One drop cycle of data at client point (x, y); the effect the source sees.
    DWORD DropAt(IDataObject* data, DWORD keys, DWORD allowed, int x = 20, int y = 30)
    {
        POINT screen = {x, y};
        ::ClientToScreen(dialog.GetSafeHwnd(), &screen);
        ::SetCursorPos(screen.x, screen.y);
        // The real cursor and pt name the same screen point, so the result is the same whether the
        // position is taken from the argument or from the cursor.
        POINTL pt = {screen.x, screen.y};
        DWORD effect = allowed;
        EXPECT_EQ(S_OK, dialog.Host().DragEnter(data, keys, pt, &effect));
        // The effect is an in/out value: DragEnter has replaced the allowed set with its own
        // answer. Without this reset Drop would be offered only what DragEnter picked.
        effect = allowed;
        EXPECT_EQ(S_OK, dialog.Host().Drop(data, keys, pt, &effect));
        return effect;
    }

    DropDialog dialog;
};

HBITMAP SolidBitmap(int width, int height, COLORREF color)
{
    HDC screen = ::GetDC(nullptr);
    // Made compatible with the screen DC, not with the memory DC: a new memory DC holds a 1x1
    // monochrome bitmap, and a bitmap matched to that would lose the colour. The caller, or the
    // medium it is put in, owns the result.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    HDC dc = ::CreateCompatibleDC(screen);
    // The previous object is kept so that it can be selected back before DeleteDC; a bitmap still
    // selected into a DC cannot be used freely by whoever receives it.
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    HBRUSH brush = ::CreateSolidBrush(color);
    RECT rc = {0, 0, width, height};
    ::FillRect(dc, &rc, brush);
    ::DeleteObject(brush);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    return bitmap;
}

} // namespace

TEST_F(DropTargetTest, FirstAcceptedFormatIsChosen)
{
    PaintManager& host = dialog.Host();
    ASSERT_EQ(4u, host.GetSupportedFormats().size());
    struct Case {
        const char* what;
        // The data object is reference counted, so the pointer's deleter calls Release instead of
        // delete. It also runs when an ASSERT leaves the test early.
        std::unique_ptr<CIDataObject, void (*)(CIDataObject*)> data;
        CLIPFORMAT chosen; // 0: refused
    };
    auto release = [](CIDataObject* d) { d->Release(); };
    // The first source lists its DIB ahead of its bitmap and CF_BITMAP is still expected, so the
    // order of the host's own format list decides, not the order of the source. The text case
    // offers nothing the host takes, which must give no chosen format and no effect.
    Case cases[] = {
        {"DIB and bitmap", {MakeData({{Format(CF_DIB, TYMED_HGLOBAL), Global(PackedDib(4, 4, RGB(1, 2, 3)))},
                                      {Format(CF_BITMAP, TYMED_GDI), Gdi(SolidBitmap(4, 4, RGB(1, 2, 3)))}}),
                            release},
         CF_BITMAP},
        {"DIB only", {MakeData({{Format(CF_DIB, TYMED_HGLOBAL), Global(PackedDib(4, 4, RGB(1, 2, 3)))}}), release},
         CF_DIB},
        {"text only", {MakeData({{Format(CF_UNICODETEXT, TYMED_HGLOBAL), Global(::GlobalAlloc(GMEM_MOVEABLE, 8))}}),
                       release},
         0},
    };
    for (Case& c : cases) {
        POINTL pt = {150, 150};
        DWORD effect = DROPEFFECT_COPY;
        EXPECT_EQ(S_OK, host.DragEnter(c.data.get(), 0, pt, &effect));
        const FORMATETC* chosen = host.GetChosenFormat();
        if (c.chosen) {
            ASSERT_NE(nullptr, chosen) << c.what;
            EXPECT_EQ(c.chosen, chosen->cfFormat) << c.what;
            EXPECT_EQ(DWORD(DROPEFFECT_COPY), effect) << c.what;
        } else {
            EXPECT_EQ(nullptr, chosen) << c.what;
            EXPECT_EQ(DWORD(DROPEFFECT_NONE), effect) << c.what;
        }
        // Leaving has to forget the chosen format; otherwise the next case could pass on the
        // choice of the one before.
        host.DragLeave();
        EXPECT_EQ(nullptr, host.GetChosenFormat());
    }
    POINTL pt = {0, 0};
    DWORD effect = DROPEFFECT_COPY;
    // A null data object is an argument error in both entry points, unlike an unsuitable one,
    // which is answered with S_OK and DROPEFFECT_NONE.
    EXPECT_EQ(E_INVALIDARG, host.DragEnter(nullptr, 0, pt, &effect));
    EXPECT_EQ(E_INVALIDARG, host.Drop(nullptr, 0, pt, &effect));
}

TEST_F(DropTargetTest, EffectFollowsModifierKeysAndAllowedEffects)
{
    std::unique_ptr<CIDataObject, void (*)(CIDataObject*)> data(
        MakeData({{Format(CF_DIB, TYMED_HGLOBAL), Global(PackedDib(2, 2, 0))}}), [](CIDataObject* d) { d->Release(); });
    const DWORD copy = DROPEFFECT_COPY, move = DROPEFFECT_MOVE, link = DROPEFFECT_LINK, none = DROPEFFECT_NONE;
    struct Case {
        DWORD keys, allowed, effect;
    };
    // Without keys the order of preference is copy, move, link: copy | move gives copy, move |
    // link gives move. A modifier asks for one effect and has no fallback: Ctrl means copy, so
    // with only move allowed the answer is none. Shift means move, and both keys together mean
    // link.
    const Case cases[] = {
        {0, copy | move, copy},         {0, move | link, move},         {0, link, link},
        {0, none, none},                {MK_CONTROL, move, none},       {MK_CONTROL, copy | move, copy},
        {MK_SHIFT, copy | move, move},  {MK_SHIFT, copy, none},         {MK_CONTROL | MK_SHIFT, link, link},
        {MK_CONTROL | MK_SHIFT, copy | move, none},
    };
    PaintManager& host = dialog.Host();
    for (const Case& c : cases) {
        POINTL pt = {150, 150};
        DWORD effect = c.allowed;
        host.DragEnter(data.get(), c.keys, pt, &effect);
        EXPECT_EQ(c.effect, effect) << "keys " << c.keys << " allowed " << c.allowed;
        // DragOver gets no data object, so its answer has to rest on what DragEnter kept. The
        // allowed set is put back first because DragEnter has narrowed it to a single effect.
        effect = c.allowed;
        host.DragOver(c.keys, pt, &effect);
        EXPECT_EQ(c.effect, effect) << "over: keys " << c.keys << " allowed " << c.allowed;
        host.DragLeave();
    }
}

TEST_F(DropTargetTest, DroppedPicturesReachTheWindow)
{
    // A bitmap, a DIB and a metafile each arrive as one STM_SETIMAGE; the
    // source always sees no effect; the release point is in client coordinates.
    HDC recorder = ::CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    RECT box = {0, 0, 30, 20};
    HBRUSH brush = ::CreateSolidBrush(RGB(0, 0, 255));
    ::FillRect(recorder, &box, brush);
    ::DeleteObject(brush);
    STGMEDIUM emf = {};
    emf.tymed = TYMED_ENHMF;
    // Closing the recording DC ends it and yields the metafile handle, which travels in the union
    // member that TYMED_ENHMF announces.
    emf.hEnhMetaFile = ::CloseEnhMetaFile(recorder);

    struct Case {
        const char* what;
        CIDataObject* data;
        // A width of 0 means that the exact size is not pinned; the metafile case then only needs
        // a picture with a positive width.
        SIZE size;
    };
    Case cases[] = {
        {"bitmap", MakeData({{Format(CF_BITMAP, TYMED_GDI), Gdi(SolidBitmap(7, 5, RGB(200, 0, 0)))}}), {7, 5}},
        {"dib", MakeData({{Format(CF_DIB, TYMED_HGLOBAL), Global(PackedDib(6, 3, RGB(0, 200, 0)))}}), {6, 3}},
        {"metafile", MakeData({{Format(CF_ENHMETAFILE, TYMED_ENHMF), emf}}), {0, 0}},
    };
    for (Case& c : cases) {
        dialog.pictures.clear();
        dialog.releases.clear();
        // Copy and move are both allowed, yet none must come back: a source that is told "move"
        // would delete its original.
        EXPECT_EQ(DWORD(DROPEFFECT_NONE), DropAt(c.data, 0, DROPEFFECT_COPY | DROPEFFECT_MOVE, 20, 30)) << c.what;
        ASSERT_EQ(1u, dialog.pictures.size()) << c.what;
        if (c.size.cx) {
            EXPECT_EQ(c.size.cx, dialog.pictures[0].cx) << c.what;
            EXPECT_EQ(c.size.cy, dialog.pictures[0].cy) << c.what;
        } else {
            EXPECT_GT(dialog.pictures[0].cx, 0) << c.what;
        }
        ASSERT_FALSE(dialog.releases.empty()) << c.what;
        // The drop point went in as screen coordinates, so the host has to map it back. The packed
        // value holds x in the low word and y in the high word: 20 + 30 * 65536 = 1966100.
        EXPECT_EQ(MAKELPARAM(20, 30), dialog.releases[0]) << c.what;
        c.data->Release();
    }
}

TEST_F(DropTargetTest, MalformedOrForeignDataIsRefusedQuietly)
{
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    // This file really exists, so the "text file" case gets past opening the file and has to fail
    // on its content; "missing file" covers a path that cannot be opened.
    std::wstring text = std::wstring(folder) + L"sarv_drop_note.txt";
    HANDLE file = ::CreateFileW(text.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, "not a bitmap", 12, &written, nullptr);
    ::CloseHandle(file);

    // A BITMAPINFOHEADER takes 40 bytes, so even reading the width and height fields from these 6
    // bytes would run past the block's requested size.
    HGLOBAL tiny = ::GlobalAlloc(GMEM_MOVEABLE, 6); // shorter than a header
    struct Case {
        const char* what;
        CIDataObject* data;
    };
    Case cases[] = {
        {"dib cut short", MakeData({{Format(CF_DIB, TYMED_HGLOBAL), Global(PackedDib(8, 8, 0, 40))}})},
        {"dib claiming a huge width", MakeData({{Format(CF_DIB, TYMED_HGLOBAL), Global(PackedDib(2, 2, 0, 0, 100000))}})},
        {"dib shorter than its header", MakeData({{Format(CF_DIB, TYMED_HGLOBAL), Global(tiny)}})},
        {"text file", MakeData({{Format(CF_HDROP, TYMED_HGLOBAL), Global(DropFiles(text.c_str()))}})},
        {"no file", MakeData({{Format(CF_HDROP, TYMED_HGLOBAL), Global(DropFiles(nullptr))}})},
        {"missing file", MakeData({{Format(CF_HDROP, TYMED_HGLOBAL), Global(DropFiles(L"C:\\no\\such.bmp"))}})},
    };
    for (Case& c : cases) {
        dialog.pictures.clear();
        EXPECT_EQ(DWORD(DROPEFFECT_NONE), DropAt(c.data, 0, DROPEFFECT_COPY)) << c.what;
        // The effect alone proves nothing here, since a good picture also ends with none. The
        // empty list is what shows the refusal, while DropAt checks that both calls still return
        // S_OK.
        EXPECT_TRUE(dialog.pictures.empty()) << c.what;
        c.data->Release();
    }
    ::DeleteFileW(text.c_str());
}

TEST_F(DropTargetTest, BitmapFileDropLoadsTheFile)
{
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    std::wstring path = std::wstring(folder) + L"sarv_drop_picture.bmp";
    // Width and height differ so that swapped dimensions would show up in the checks below.
    HBITMAP bitmap = SolidBitmap(9, 4, RGB(0, 0, 250));
    ASSERT_EQ(1, MRender::SaveBitmapToFile(bitmap, CString(path.c_str())));
    ::DeleteObject(bitmap);
    CIDataObject* data = MakeData({{Format(CF_HDROP, TYMED_HGLOBAL), Global(DropFiles(path.c_str()))}});
    DropAt(data, 0, DROPEFFECT_COPY);
    data->Release();
    // Has to stop the test when no picture came, because the next lines index the first element.
    ASSERT_EQ(1u, dialog.pictures.size());
    EXPECT_EQ(9, dialog.pictures[0].cx);
    EXPECT_EQ(4, dialog.pictures[0].cy);
    ::DeleteFileW(path.c_str());
}

TEST(DropTargetLifetime, RevokedWhenItsWindowIsDestroyed)
{
    // A dialog of its own, since the test destroys the window and goes on using the dialog object
    // and the host inside it.
    DropDialog dialog;
    HWND hwnd = dialog.Open(100, 80, 100, 800);
    ASSERT_EQ(hwnd, dialog.Host().GetTargetWnd());
    // Registered: a second registration is refused.
    EXPECT_EQ(DRAGDROP_E_ALREADYREGISTERED, ::RegisterDragDrop(hwnd, &dialog.Host()));
    dialog.DestroyWindow();
    EXPECT_EQ(nullptr, dialog.Host().GetTargetWnd());
    // The embedded target survives any number of releases.
    for (int i = 0; i < 5; ++i)
        dialog.Host().Release();
    // The host is part of the dialog and lives exactly as long, so the five releases above must
    // not have deleted it. Calling it again, and reading its format list, would touch freed memory
    // if they had.
    dialog.Host().AddRef();
    EXPECT_EQ(4u, dialog.Host().GetSupportedFormats().size());
}
