#pragma once
// Arithmetic shared by the two spin fields.
#include <climits>
#include <cwchar>

namespace SarvUI {
namespace spin {

// value + delta, wrapping to the other end of minimum .. maximum.
inline int Stepped(int value, int delta, int minimum, int maximum)
{
    const long long next = static_cast<long long>(value) + delta;
    if (next > maximum)
        return minimum;
    if (next < minimum)
        return maximum;
    return static_cast<int>(next);
}

// The leading decimal number of text (an optional minus sign, then
// digits), saturated to the int range; 0 when there is none.
inline int LeadingNumber(const wchar_t* text)
{
    if (!text)
        return 0;
    while (*text == L' ')
        ++text;
    bool negative = false;
    if (*text == L'-') {
        negative = true;
        ++text;
    }
    long long value = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text) {
        value = value * 10 + (*text - L'0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

inline int Clamped(int value, int minimum, int maximum)
{
    return value < minimum ? minimum : (value > maximum ? maximum : value);
}

} // namespace spin
} // namespace SarvUI
