/*
 * Supplies the geometry and usage codes of a full-size keyboard as one flat table. KeyboardLayout
 * builds a fresh vector on every call, so the caller owns the result. Positions are in key units:
 * a caller multiplies by kKeyUnit and adds kKeyMargin to reach pixels on the picture. The order of
 * the entries matters, since the gallery picks keys by their index.
 */
#pragma once
// The demo keyboard's 104 keys in key units, row by row, matching the wells
// of the picture img_keyboard.png; shared by the keyboard page and the gallery.
#include <initializer_list>
#include <vector>

namespace demo {

const int kKeyUnit = 22;      // pixels per key unit, as in the keyboard picture
const int kKeyMargin = 4;     // the picture's border around the keys
// The size follows from the layout: 22.5 units of 22 pixels plus two margins of 4 make 503, and
// 6.5 units make 151 the same way.
const int kKeyboardPictureWidth = 503, kKeyboardPictureHeight = 151;

struct KeySpec {
    float x, y, w, h; // key units
    const wchar_t* name;
    unsigned long usage; // USB HID keyboard usage
};

// A full-size keyboard of 104 keys, row by row (the picture img_keyboard.png
// has a well under each).
inline std::vector<KeySpec> KeyboardLayout()
{
    std::vector<KeySpec> keys;
    struct Item {
        // The gap is the empty space before the key, not a position; it is 0 for a key that
        // touches its left neighbour.
        float gap, w;
        const wchar_t* name;
        unsigned long usage;
    };
    // Walks a row from x = 0, adding each gap before the key and each width after it. F1, with gap
    // 1 after the one-unit Esc, lands at x = 2. Keys made here are one unit tall.
    auto row = [&](float y, std::initializer_list<Item> items) {
        float x = 0;
        for (const Item& i : items) {
            x += i.gap;
            keys.push_back({x, y, i.w, 1, i.name, i.usage});
            x += i.w;
        }
    };
    row(0, {{0, 1, L"Esc", 41},     {1, 1, L"F1", 58},     {0, 1, L"F2", 59},      {0, 1, L"F3", 60},
            {0, 1, L"F4", 61},      {0.5f, 1, L"F5", 62},  {0, 1, L"F6", 63},      {0, 1, L"F7", 64},
            {0, 1, L"F8", 65},      {0.5f, 1, L"F9", 66},  {0, 1, L"F10", 67},     {0, 1, L"F11", 68},
            {0, 1, L"F12", 69},     {0.25f, 1, L"Prt", 70}, {0, 1, L"Scr", 71},    {0, 1, L"Pau", 72}});
    row(1.5f, {{0, 1, L"~", 53},   {0, 1, L"1", 30},      {0, 1, L"2", 31},       {0, 1, L"3", 32},
               {0, 1, L"4", 33},   {0, 1, L"5", 34},      {0, 1, L"6", 35},       {0, 1, L"7", 36},
               {0, 1, L"8", 37},   {0, 1, L"9", 38},      {0, 1, L"0", 39},       {0, 1, L"-", 45},
               {0, 1, L"=", 46},   {0, 2, L"Back", 42},   {0.25f, 1, L"Ins", 73}, {0, 1, L"Hm", 74},
               {0, 1, L"PU", 75},  {0.25f, 1, L"Num", 83}, {0, 1, L"/", 84},      {0, 1, L"*", 85},
               {0, 1, L"-", 86}});
    row(2.5f, {{0, 1.5f, L"Tab", 43}, {0, 1, L"Q", 20},    {0, 1, L"W", 26},      {0, 1, L"E", 8},
               {0, 1, L"R", 21},      {0, 1, L"T", 23},    {0, 1, L"Y", 28},      {0, 1, L"U", 24},
               {0, 1, L"I", 12},      {0, 1, L"O", 18},    {0, 1, L"P", 19},      {0, 1, L"[", 47},
               {0, 1, L"]", 48},      {0, 1.5f, L"\\", 49}, {0.25f, 1, L"Del", 76}, {0, 1, L"End", 77},
               {0, 1, L"PD", 78},     {0.25f, 1, L"7", 95}, {0, 1, L"8", 96},     {0, 1, L"9", 97}});
    // Two units tall, so row() cannot make it; 21.5 is where the 9 of the row above ends.
    keys.push_back({21.5f, 2.5f, 1, 2, L"+", 87});
    row(3.5f, {{0, 1.75f, L"Caps", 57}, {0, 1, L"A", 4},   {0, 1, L"S", 22},      {0, 1, L"D", 7},
               {0, 1, L"F", 9},         {0, 1, L"G", 10},  {0, 1, L"H", 11},      {0, 1, L"J", 13},
               {0, 1, L"K", 14},        {0, 1, L"L", 15},  {0, 1, L";", 51},      {0, 1, L"'", 52},
               {0, 2.25f, L"Enter", 40}, {3.5f, 1, L"4", 92}, {0, 1, L"5", 93},   {0, 1, L"6", 94}});
    // Up lands at 16.25, straight above Down in the next row.
    row(4.5f, {{0, 2.25f, L"Shift", 225}, {0, 1, L"Z", 29}, {0, 1, L"X", 27},     {0, 1, L"C", 6},
               {0, 1, L"V", 25},          {0, 1, L"B", 5},  {0, 1, L"N", 17},     {0, 1, L"M", 16},
               {0, 1, L",", 54},          {0, 1, L".", 55}, {0, 1, L"/", 56},     {0, 2.75f, L"Shift", 229},
               {1.25f, 1, L"Up", 82},     {1.25f, 1, L"1", 89}, {0, 1, L"2", 90}, {0, 1, L"3", 91}});
    keys.push_back({21.5f, 4.5f, 1, 2, L"Ent", 88});
    row(5.5f, {{0, 1.25f, L"Ctrl", 224}, {0, 1.25f, L"Win", 227}, {0, 1.25f, L"Alt", 226},
               {0, 6.25f, L"Space", 44}, {0, 1.25f, L"Alt", 230},  {0, 1.25f, L"Win", 231},
               {0, 1.25f, L"Menu", 101}, {0, 1.25f, L"Ctrl", 228}, {0.25f, 1, L"Left", 80},
               {0, 1, L"Down", 81},      {0, 1, L"Right", 79},     {0.25f, 2, L"0", 98},
               {0, 1, L".", 99}});
    return keys;
}

} // namespace demo
