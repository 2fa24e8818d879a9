#pragma once
#include <windows.h>
#include "SarvUI/Types.h"

namespace SarvUI {

// The window's off-screen frame: a 32-bit section with its memory DC, kept
// between paints so that a paint redraws only what changed and the frame's
// pages are touched once, not on every paint.
class FrameBuffer {
public:
    FrameBuffer() = default;
    ~FrameBuffer() { Release(); }
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    // A frame of width x height compatible with dc. Returns false when it
    // cannot be made; fresh is set when the frame is new (its pixels hold
    // nothing of an earlier paint).
    bool Ensure(HDC dc, int width, int height, bool& fresh);
    HDC Dc() const { return m_dc; }
    DWORD* Bits() const { return m_bits; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void Release();

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    DWORD* m_bits = nullptr;
    int m_width = 0;
    int m_height = 0;
};

} // namespace SarvUI
