/*
 * Holds the object palette's three pages as fixed tables of button names and tags, and maps a page
 * number to its table and to its caption.
 */
#include "shell/pallet_tables.h"

namespace hanu::shell {
namespace {

// The tags of the three pages fall in separate ranges (1–24, 1001–1007 and 2001–2003), so no two
// buttons share a tag, even across pages.
const PaletteEntry kStandard[] = {
    {"QVFunction_b", 1},     {"QVTimer_b", 2},      {"QVLabel_b", 3},      {"QVEdit_b", 4},
    {"QVMemo_b", 5},         {"QVCheckBox_b", 6},   {"QVRadioButton_b", 7}, {"QVListbox_b", 8},
    {"QVComboBox_b", 9},     {"QVScrollBar_b", 10}, {"QVGroupBox_b", 11},  {"QVPanel_b", 12},
    {"QVBitBtn_b", 13},      {"QVStringGrid_b", 14}, {"QVSplitter_b", 15}, {"QVProgressbar_b", 16},
    {"QVOSDialog_b", 17},    {"QVColorDialog_b", 18}, {"QVFontDialog_b", 19}, {"QVPrintDialog_b", 20},
    {"QVDock_b", 21},        {"QVToolbar_b", 22},   {"QVFileView_b", 23},  {"QVDirTree_b", 24},
};
const PaletteEntry kMultimedia[] = {
    {"QVMulImage_b", 1001}, {"QVMediaPlayer_b", 1002}, {"QVOleContainer_b", 1003}, {"QVMultiBtn_b", 1004},
    {"QVMultiLabel_b", 1005}, {"QVAni_B", 1006},       {"QVPowCvs_B", 1007},
};
const PaletteEntry kDatabase[] = {{"qvTable_b", 2001}, {"qvSQL_b", 2002}, {"qvDBGrid_b", 2003}};

} // namespace

// Any page other than multimedia or database gets the standard table, including out-of-range
// numbers such as -1 or 3; the span views a static array, so it stays valid for the life of the
// program.
std::span<const PaletteEntry> PaletteEntries(int page) {
    switch (page) {
    case kPaletteMultimedia: return kMultimedia;
    case kPaletteDatabase: return kDatabase;
    default: return kStandard;
    }
}

// Falls back to the standard page's caption for unknown page numbers, the same way PaletteEntries
// falls back to its table.
const char* PaletteName(int page) {
    switch (page) {
    case kPaletteMultimedia: return "멀티미디어";
    case kPaletteDatabase: return "데이터베이스";
    default: return "표준 도구";
    }
}

} // namespace hanu::shell
