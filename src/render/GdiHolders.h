#pragma once
// Small owners of GDI and COM handles used by the drawing code.
#include <windows.h>

namespace SarvUI {
namespace render {

// Owns a GDI object (bitmap, brush, pen, font, region) and deletes it once.
class GdiObject {
public:
    explicit GdiObject(HGDIOBJ object = nullptr) : m_object(object) {}
    ~GdiObject() { if (m_object) ::DeleteObject(m_object); }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    HGDIOBJ get() const { return m_object; }

private:
    HGDIOBJ m_object;
};

// Owns a memory device context.
class MemoryDC {
public:
    explicit MemoryDC(HDC dc) : m_dc(dc) {}
    ~MemoryDC() { if (m_dc) ::DeleteDC(m_dc); }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    HDC get() const { return m_dc; }

private:
    HDC m_dc;
};

// Selects an object into a context for one scope and puts the old one back.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(::SelectObject(dc, object)) {}
    ~Selection() { if (m_old) ::SelectObject(m_dc, m_old); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// Holds one reference of a COM interface.
template <typename T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() { if (m_p) m_p->Release(); }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    T** out() { return &m_p; }
    T* get() const { return m_p; }

private:
    T* m_p = nullptr;
};

} // namespace render
} // namespace SarvUI
