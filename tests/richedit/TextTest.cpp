// Text, selection, typing and undo through the engine.
#include "EditFixture.h"

using namespace sarvtest;

TEST_F(EditTest, SetAndGetText)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 110));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->HasTextHost());
    edit->SetTitle(L"Hello world");
    EXPECT_EQ(Narrow(edit->GetTitle()), "Hello world");
    EXPECT_EQ(edit->GetTextLength(), 11);
    EXPECT_EQ(Narrow(edit->GetTextRange(6, 11)), "world");
    EXPECT_EQ(Narrow(edit->GetTextRange(6, -1)), "world");
}

TEST_F(EditTest, TypingReachesTheFocusedFieldOnly)
{
    MRichEdit* a = Make(CRect(10, 10, 210, 60), L"", L"MRichEdit", 10);
    MRichEdit* b = Make(CRect(10, 80, 210, 130), L"", L"MRichEdit", 11);
    Focus(a);
    EXPECT_TRUE(a->IsFocused());
    Type(L"abc");
    EXPECT_EQ(Narrow(a->GetTitle()), "abc");
    EXPECT_EQ(Narrow(b->GetTitle()), "");
    Focus(b);
    EXPECT_FALSE(a->IsFocused());
    Type(L"xy");
    EXPECT_EQ(Narrow(a->GetTitle()), "abc");
    EXPECT_EQ(Narrow(b->GetTitle()), "xy");
    EXPECT_TRUE(a->CanUndo());
    EXPECT_TRUE(a->Undo());
    EXPECT_EQ(Narrow(a->GetTitle()), "");
    EXPECT_TRUE(a->CanRedo());
    EXPECT_TRUE(a->Redo());
    EXPECT_EQ(Narrow(a->GetTitle()), "abc");
}
