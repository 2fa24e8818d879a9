/*
 * Wraps one std::wstring and hands it out as a plain wide pointer, so it can be passed where such
 * text is expected. Lengths and positions are int. A null pointer is read as empty text in
 * assignment, appending and comparison too.
 */
#pragma once
#include <cstddef>
#include <string>
#include "Export.h"

namespace SarvUI {

// Small UTF-16 string with value semantics. Construction from a null
// pointer gives the empty string; formatting is bounded.
class SARVUI_API CString {
public:
    CString() = default;
    CString(const wchar_t* text) : m_str(text ? text : L"") {}
    // The caller vouches for `length` readable characters; embedded zeros are kept. With a null
    // pointer the length is ignored.
    CString(const wchar_t* text, size_t length) : m_str(text ? std::wstring(text, length) : std::wstring()) {}
    CString(const std::wstring& text) : m_str(text) {}

    // The pointer belongs to the string and holds only until the string is changed or destroyed.
    const wchar_t* GetString() const { return m_str.c_str(); }
    operator const wchar_t*() const { return m_str.c_str(); }
    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    wchar_t GetAt(int index) const;

    CString& operator=(const wchar_t* text) { m_str = text ? text : L""; return *this; }
    CString& operator+=(const CString& other) { m_str += other.m_str; return *this; }
    CString& operator+=(const wchar_t* text) { if (text) m_str += text; return *this; }
    CString& operator+=(wchar_t c) { m_str += c; return *this; }
    // The sum is built in a copy of the left operand, so neither operand changes.
    friend CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
    friend CString operator+(const CString& a, const wchar_t* b) { CString r(a); r += b; return r; }
    friend CString operator+(const wchar_t* a, const CString& b) { CString r(a); r += b; return r; }

    bool operator==(const CString& o) const { return m_str == o.m_str; }
    bool operator!=(const CString& o) const { return m_str != o.m_str; }
    // Null equals an empty string, in line with the constructor.
    bool operator==(const wchar_t* o) const { return m_str == (o ? o : L""); }
    bool operator!=(const wchar_t* o) const { return !(*this == o); }
    // Orders by character value, so case matters: "Z" comes before "a".
    bool operator<(const CString& o) const { return m_str < o.m_str; }
    int Compare(const wchar_t* other) const;

    int Find(const wchar_t* needle, int start = 0) const;
    CString Left(int count) const;
    CString Mid(int start, int count = -1) const;
    CString Right(int count) const;

    // printf-style formatting, cut at 4096 characters.
    void Format(const wchar_t* format, ...);

    const std::wstring& Str() const { return m_str; }

private:
    std::wstring m_str;
};

} // namespace SarvUI
