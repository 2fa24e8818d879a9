/*
 * Wraps a std::wstring in index-based calls that check their arguments first, so a bad position
 * yields 0, -1, an empty string or a clamped range where substr would throw. Format builds its
 * text in a fixed stack buffer and then replaces the content.
 */
#include "SarvUI/CString.h"
#include <cstdarg>
#include <cwchar>

namespace SarvUI {

wchar_t CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return 0;
    return m_str[static_cast<size_t>(index)];
}

int CString::Compare(const wchar_t* other) const
{
    return m_str.compare(other ? other : L"");
}

int CString::Find(const wchar_t* needle, int start) const
{
    // A start equal to the length is allowed; an empty needle is found there.
    if (!needle || start < 0 || start > GetLength())
        return -1;
    size_t at = m_str.find(needle, static_cast<size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    return CString(m_str.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int start, int count) const
{
    if (start < 0)
        start = 0;
    if (start >= GetLength())
        return CString();
    // A negative count means the rest: Mid(2, -1) of "abcde" is "cde".
    if (count < 0)
        return CString(m_str.substr(static_cast<size_t>(start)));
    return CString(m_str.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    // Also keeps the subtraction below from wrapping round.
    if (count >= GetLength())
        return *this;
    return CString(m_str.substr(m_str.size() - static_cast<size_t>(count)));
}

void CString::Format(const wchar_t* format, ...)
{
    if (!format) {
        m_str.clear();
        return;
    }
    wchar_t buffer[4096];
    va_list args;
    va_start(args, format);
    int n = std::vswprintf(buffer, sizeof(buffer) / sizeof(buffer[0]), format, args);
    va_end(args);
    if (n < 0) // too long: keep what fits
        buffer[sizeof(buffer) / sizeof(buffer[0]) - 1] = 0;
    m_str = buffer;
}

} // namespace SarvUI
