#pragma once
// One window shared by the device tests (tip cards that were shown are slow
// to destroy here), its generated skins, and helpers for the keyboard map.
#include <vector>
#include <TestHost.h>
#include <SkinFiles.h>
#include "LiveResources.h"

namespace devicetest {

using namespace SarvUI;

const DWORD kPictureColor = 0xFF203040; // the keyboard picture
const DWORD kTipSkin = 0xFF505A64;
const DWORD kCapCells[] = {0xFF102030, 0xFF405060, 0xFF708090};

// The shared window (1000 x 400 at 100, 580, low on the screen, away from the
// windows of other test programs), opened on first use,
// keeping its frames for reading back.
sarvtest::TestDialog& Window();
// Notifications the window received since the last call, then forgotten.
std::vector<std::pair<UINT, UINT>> TakeNotifications();

// A keyboard map in the shared window at rect, with its picture loaded
// (width x height) and the keys given as layout rectangles.
KeyboardCtrl* MakeMap(CRect rect, std::initializer_list<CRect> keys, int pictureWidth = 0, int pictureHeight = 0);
void Remove(MControl* control);
// A plain container in the shared window (containers are made by name only
// inside containers, so the tests register one).
MPanel* MakePanel(UINT id, CRect rect);

// Live GDI objects of the process (tests/support/LiveResources.h).
using sarvtest::LiveGdiObjects;
int ThreadWindows();

} // namespace devicetest
