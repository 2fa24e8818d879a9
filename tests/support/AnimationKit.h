#pragma once
// Pictures written by the tests pixel by pixel (PNG, and animated GIF with
// one solid colour per frame), and the host's multimedia tick delivered
// through the window. Header-only.
#include <functional>
#include <vector>
#include "SkinFiles.h"
#include "TestHost.h"

namespace sarvtest {

// Writes skins\theme1\name as a PNG of width x height whose pixel (x, y) is
// pixel(x, y) (ARGB). True when written.
inline bool WriteImage(const wchar_t* name, int width, int height, const std::function<DWORD(int, int)>& pixel)
{
    std::wstring folder = SarvUI::Manager::GetExeFolder().GetString();
    ::CreateDirectoryW((folder + L"skins").c_str(), nullptr);
    ::CreateDirectoryW((folder + L"skins\\theme1").c_str(), nullptr);
    Gdiplus::Bitmap bitmap(width, height, PixelFormat32bppARGB);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.SetPixel(x, y, Gdiplus::Color(pixel(x, y)));
    CLSID png;
    return PngEncoder(png) && bitmap.Save(SkinPath(name).c_str(), &png, nullptr) == Gdiplus::Ok;
}

namespace gifdetail {

// Variable-width codes packed from the low bit, in sub-blocks of 255 bytes.
struct BitWriter {
    std::vector<unsigned char> bytes;
    unsigned int acc = 0;
    int bits = 0;
    void Put(unsigned code, int width)
    {
        acc |= code << bits;
        bits += width;
        while (bits >= 8) {
            bytes.push_back(static_cast<unsigned char>(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    }
    void Flush()
    {
        if (bits > 0)
            bytes.push_back(static_cast<unsigned char>(acc & 0xFF));
        acc = 0;
        bits = 0;
    }
};

inline void PutWord(std::vector<unsigned char>& out, int value)
{
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

} // namespace gifdetail

// Writes skins\theme1\name as a looping GIF of width x height with one frame
// per colour (RGB, 0x00RRGGBB), each a solid fill. Up to 128 frames.
inline bool WriteGif(const wchar_t* name, int width, int height, const std::vector<DWORD>& frameColors)
{
    using namespace gifdetail;
    const int minCode = 7; // 128 palette entries
    const unsigned clear = 1u << minCode, stop = clear + 1;
    std::vector<unsigned char> out = {'G', 'I', 'F', '8', '9', 'a'};
    PutWord(out, width);
    PutWord(out, height);
    out.insert(out.end(), {0xF6, 0, 0}); // global table of 128 colours
    for (int i = 0; i < 128; ++i) {
        DWORD c = i < static_cast<int>(frameColors.size()) ? frameColors[i] : 0;
        out.insert(out.end(), {static_cast<unsigned char>((c >> 16) & 0xFF), static_cast<unsigned char>((c >> 8) & 0xFF),
                               static_cast<unsigned char>(c & 0xFF)});
    }
    out.insert(out.end(), {0x21, 0xFF, 0x0B});
    for (char ch : std::string("NETSCAPE2.0"))
        out.push_back(static_cast<unsigned char>(ch));
    out.insert(out.end(), {0x03, 0x01, 0x00, 0x00, 0x00});
    for (size_t f = 0; f < frameColors.size(); ++f) {
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x04, 0x0A, 0x00, 0x00, 0x00}); // 100 ms, keep
        out.push_back(0x2C);
        PutWord(out, 0);
        PutWord(out, 0);
        PutWord(out, width);
        PutWord(out, height);
        out.push_back(0);
        out.push_back(static_cast<unsigned char>(minCode));
        // Plain codes with a clear code often enough that the width stays 8.
        BitWriter w;
        w.Put(clear, minCode + 1);
        int sinceClear = 0;
        for (int i = 0; i < width * height; ++i) {
            if (sinceClear == 100) {
                w.Put(clear, minCode + 1);
                sinceClear = 0;
            }
            w.Put(static_cast<unsigned>(f), minCode + 1);
            ++sinceClear;
        }
        w.Put(stop, minCode + 1);
        w.Flush();
        for (size_t at = 0; at < w.bytes.size(); at += 255) {
            size_t n = std::min<size_t>(255, w.bytes.size() - at);
            out.push_back(static_cast<unsigned char>(n));
            out.insert(out.end(), w.bytes.begin() + at, w.bytes.begin() + at + n);
        }
        out.push_back(0);
    }
    out.push_back(0x3B);
    HANDLE file = ::CreateFileW(SkinPath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    BOOL ok = ::WriteFile(file, out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
    ::CloseHandle(file);
    return ok && written == out.size();
}

// Writes skins\theme1\name with bytes that are no image.
inline bool WriteJunk(const wchar_t* name)
{
    HANDLE file = ::CreateFileW(SkinPath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const char junk[] = "GIF89a this is not a picture \x89PNG";
    DWORD written = 0;
    BOOL ok = ::WriteFile(file, junk, sizeof(junk), &written, nullptr);
    ::CloseHandle(file);
    return ok && written == sizeof(junk);
}

// The host's multimedia timer, started with a period long enough never to
// tick by itself during a test; Tick delivers ticks through the window as
// the timer does.
class ManualMTimer {
public:
    explicit ManualMTimer(TestDialog& dialog) : m_dialog(dialog) { m_dialog.SetMTimer(60000); }
    ~ManualMTimer() { m_dialog.KillMTimer(m_dialog.Host().GetMTimerID()); }
    bool IsRunning() const { return m_dialog.Host().GetMTimerID() != 0; }
    void Tick(int count = 1)
    {
        static const UINT message = ::RegisterWindowMessageW(L"SarvUI.MultimediaTick");
        for (int i = 0; i < count; ++i)
            ::SendMessageW(m_dialog.GetSafeHwnd(), message, m_dialog.Host().GetMTimerID(), 0);
    }

private:
    TestDialog& m_dialog;
};

} // namespace sarvtest
