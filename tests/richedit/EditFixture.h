#pragma once
// A real window holding rich edit fields, with typing and painting helpers.
#include <gtest/gtest.h>
#include <string>
#include "TestHost.h"

namespace sarvtest {

class EditTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    PaintManager& host() { return dlg.Host(); }

    // A field made by the window's factory (class name, default MRichEdit).
    template <class T = MRichEdit>
    T* Make(CRect rect, const wchar_t* hint = L"", const wchar_t* className = L"MRichEdit", UINT id = 10)
    {
        return static_cast<T*>(dlg.CreateControl(className, id, rect, hint, 1, 1));
    }
    // Clicks into the field (focus) and types text one WM_CHAR at a time.
    void Focus(MControl* field);
    void Type(const std::wstring& text);
    void Key(UINT vk);
    void CtrlKey(UINT vk);
    void Paint();

    TestDialog dlg;
    HWND hwnd = nullptr;
};

std::string Narrow(const CString& text);

} // namespace sarvtest
