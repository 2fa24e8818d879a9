// Test programs start the library's services once, as a host program does.
#include <gtest/gtest.h>
#include "TestHost.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    SarvUI::Manager::SetInstance(::GetModuleHandleW(nullptr));
    SarvUI::Manager::InitGdiplus();
    sarvtest::RegisterProbe();
    int result = RUN_ALL_TESTS();
    SarvUI::Manager::UnInitGdiplus();
    return result;
}
