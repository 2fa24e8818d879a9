#include <gtest/gtest.h>
#include "TestHost.h"
using namespace sarvtest;
TEST(Factory, Smoke)
{
    TestDialog dlg;
    ASSERT_NE(dlg.Open(), nullptr);
    EXPECT_NE(dlg.AddProbe(5, CRect(0, 0, 10, 10)), nullptr);
}
