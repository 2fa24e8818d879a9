#pragma once
// The pages of the demo's tab strip and the window's fixed geometry.
#include "DemoStyle.h"

namespace demo {

const int kWindowWidth = 900;
const int kWindowHeight = 600;
// Baked into the background image (bk_main.png): header, navigation rail,
// content card and footer line.
const int kHeaderHeight = 60;
const int kRailWidth = 148;
const CRect kCardRect(164, 76, 884, 540);
// The tab strip runs down the rail; its pages cover the card.
const CRect kTabStripRect(1, 72, 884, 540);
// Twelve tabs fit the rail: each icon with its text beside it.
const int kTabHeight = 38;
// Inside the card: the page heading strip and two columns below it.
const int kContentTop = 160;
const int kContentBottom = 528;
const int kLeftColumn = 184;
const int kRightColumn = 544;
const int kColumnWidth = 320;

struct PageSpec {
    unsigned id;
    const wchar_t* tab;       // text under the tab icon
    const wchar_t* tabSkin;   // four-cell icon strip
    const wchar_t* title;
    const wchar_t* caption;
    void (*build)(ControlSink& sink);
};

const PageSpec* Pages(int& count);

// Rows of the Keys page: three controls each (key, action, "Change").
int KeyRowCount();
const wchar_t* KeyName(int row);
// The row whose "Change" button has this identifier, or -1.
int ChangeButtonRow(unsigned id);

// The Notes page: text fields, a logon field and spin fields (DemoNotes.cpp).
void BuildNotes(ControlSink& sink);

// The heading strip of a page (title and caption), inside the card.
void AddPageHeading(ControlSink& sink, const PageSpec& page);

} // namespace demo
