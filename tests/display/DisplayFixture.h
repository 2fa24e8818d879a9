#pragma once
// A real window of a given size and background, painted on demand and read
// back from the kept frame.
#include <gtest/gtest.h>
#include "TestHost.h"

namespace sarvtest {

class FrameTest : public ::testing::Test {
protected:
    FrameTest(int width, int height, COLORREF back) : m_width(width), m_height(height), m_back(back) {}
    void SetUp() override
    {
        hwnd = dlg.Open(m_width, m_height);
        ASSERT_NE(hwnd, nullptr);
        host().SetKeepFrame(1);
        host().SetBackColor(m_back, RGB(255, 0, 0));
    }
    PaintManager& host() { return dlg.Host(); }
    void Paint()
    {
        ::InvalidateRect(hwnd, nullptr, FALSE);
        ::UpdateWindow(hwnd);
    }

    TestDialog dlg;
    HWND hwnd = nullptr;

private:
    int m_width;
    int m_height;
    COLORREF m_back;
};

} // namespace sarvtest
