/*
 * Maps values of property domains to and from the identifiers that component streams store.
 * Ordinal domains use string tables in which entry i names ordinal i, or bit i of a set. Colours,
 * cursors and character sets use value-name pair tables, because their values are sparse or
 * negative. namesOf and numbersOf pick the table for a domain, and each returns an empty span for
 * the domains the other handles. The public functions try the pair table first and fall back to
 * the ordinal table, and SetElements and SetMask build on the ordinal tables and on ValueOfIdent.
 */
#include "objects/value_domains.h"

#include "objects/text_table.h"

#include <span>

namespace hanu::objects {
namespace {

using Names = std::span<const std::string_view>;

// Enumerations and sets: the identifier of ordinal (or bit) i is entry i.
constexpr std::string_view kAlign[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
constexpr std::string_view kAlignment[] = {"taLeftJustify", "taRightJustify", "taCenter"};
constexpr std::string_view kAnchors[] = {"akLeft", "akTop", "akRight", "akBottom"};
constexpr std::string_view kBorderStyle[] = {"bsNone", "bsSingle"};
// Shares the identifiers bsNone and bsSingle with kBorderStyle, but the two stay apart because
// every lookup is made within one domain. So "bsSizeable" resolves to 2 here and to nothing under
// Domain::BorderStyle.
constexpr std::string_view kFormBorderStyle[] = {"bsNone",   "bsSingle",     "bsSizeable",
                                                 "bsDialog", "bsToolWindow", "bsSizeToolWin"};
// A set domain: SetElements reads bit i of the mask as entry i, so a mask of 3 gives biSystemMenu
// and biMinimize.
constexpr std::string_view kBorderIcons[] = {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};
constexpr std::string_view kFormStyle[] = {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"};
constexpr std::string_view kPosition[] = {"poDesigned",        "poDefault",      "poDefaultPosOnly",
                                          "poDefaultSizeOnly", "poScreenCenter", "poDesktopCenter",
                                          "poMainFormCenter",  "poOwnerFormCenter"};
constexpr std::string_view kWindowState[] = {"wsNormal", "wsMinimized", "wsMaximized"};
constexpr std::string_view kPrintScale[] = {"poNone", "poProportional", "poPrintToFit"};
constexpr std::string_view kDragMode[] = {"dmManual", "dmAutomatic"};
constexpr std::string_view kFontPitch[] = {"fpDefault", "fpVariable", "fpFixed"};
constexpr std::string_view kFontStyles[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
constexpr std::string_view kComboStyle[] = {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
                                            "csOwnerDrawVariable"};
constexpr std::string_view kScrollStyle[] = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};
constexpr std::string_view kScrollBarKind[] = {"sbHorizontal", "sbVertical"};
constexpr std::string_view kPanelBevel[] = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
constexpr std::string_view kBitBtnKind[] = {"bkCustom", "bkOK",    "bkCancel", "bkHelp",   "bkYes", "bkNo",
                                            "bkClose",  "bkAbort", "bkRetry",  "bkIgnore", "bkAll"};
constexpr std::string_view kButtonLayout[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
// Fifteen options, so a grid option mask uses bits 0 to 14; SetElements drops any higher bit
// because it has no name.
constexpr std::string_view kGridOptions[] = {
    "goFixedVertLine", "goFixedHorzLine", "goVertLine",   "goHorzLine",         "goRangeSelect",
    "goDrawFocusSelected", "goRowSizing", "goColSizing",  "goRowMoving",        "goColMoving",
    "goEditing",       "goTabs",          "goRowSelect",  "goAlwaysShowEditor", "goThumbTracking"};
constexpr std::string_view kGridAlignment[] = {"gaLeft", "gaCenter", "gaRight"};
constexpr std::string_view kDeviceType[] = {"dtAutoSelect", "dtAVIVideo", "dtCDAudio",  "dtDAT",
                                            "dtDigitalVideo", "dtMMMovie", "dtOther",   "dtOverlay",
                                            "dtScanner",    "dtSequencer", "dtVCR",     "dtVideodisc",
                                            "dtWaveAudio"};
constexpr std::string_view kOleSizeMode[] = {"smClip", "smCenter", "smScale", "smStretch", "smAutoSize"};
constexpr std::string_view kAutoActivate[] = {"aaManual", "aaGetFocus", "aaDoubleClick"};
constexpr std::string_view kFontDialogDevice[] = {"fdScreen", "fdPrinter", "fdBoth"};
// Twenty options, bits 0 to 19, well under the 63-bit limit that SetElements and SetMask apply.
constexpr std::string_view kOpenOptions[] = {
    "ofReadOnly",     "ofOverwritePrompt", "ofHideReadOnly",   "ofNoChangeDir",      "ofShowHelp",
    "ofNoValidate",   "ofAllowMultiSelect", "ofExtensionDifferent", "ofPathMustExist", "ofFileMustExist",
    "ofCreatePrompt", "ofShareAware",      "ofNoReadOnlyReturn", "ofNoTestFileCreate", "ofNoNetworkButton",
    "ofNoLongNames",  "ofOldStyleDialog",  "ofNoDereferenceLinks", "ofEnableIncludeNotify",
    "ofEnableSizing"};
constexpr std::string_view kBarColorStyle[] = {"cs1Color", "cs2Colors", "cs3Colors"};
constexpr std::string_view kProgressDirection[] = {"pdLeftToRight", "pdRightToLeft", "pdBottomToTop",
                                                   "pdTopToBottom", "pdPie",         "pdNeedle"};
constexpr std::string_view kGaugeKind[] = {"gkText", "gkHorizontalBar", "gkVerticalBar", "gkPie", "gkNeedle"};
constexpr std::string_view kMultiBtnStyle[] = {"bsNew",     "bsBitmap", "bsEllipse", "bsTabTop",
                                               "bsIE4",     "bsTabBottom", "bsGlass", "bsFlat",
                                               "bsWin31",   "bsPolygon", "bsShade"};
constexpr std::string_view kArtStyle[] = {"as3DSunk", "as3DRaise", "asShadow", "asBitmap", "asOutlined",
                                          "asBitmapFit", "asGradient"};
constexpr std::string_view kViewStyle[] = {"vsIcon", "vsSmallIcon", "vsList", "vsReport"};
constexpr std::string_view kDirTypes[] = {"dtReadOnly", "dtHidden", "dtSystem", "dtArchive", "dtNormal", "dtAll"};
constexpr std::string_view kDriveTypes[] = {"drtUnknown", "drtRemovable", "drtFixed",
                                            "drtRemote",  "drtCDRom",     "drtRamDisk"};
constexpr std::string_view kCallConvention[] = {"Cstdcall", "Ccdecl", "Cregister"};
constexpr std::string_view kCheckBoxState[] = {"cbUnchecked", "cbChecked", "cbGrayed"};
constexpr std::string_view kTextLayout[] = {"tlTop", "tlCenter", "tlBottom"};
constexpr std::string_view kBevelStyle3D[] = {"tsNone", "tsRecessed", "tsRaised", "tsShadow"};
constexpr std::string_view kDockPosition[] = {"dpTop", "dpBottom", "dpLeft", "dpRight"};
constexpr std::string_view kSplitterStyle[] = {"rsLine", "rsPattern", "rsUpdate"};

// One entry of a sparse domain: the stored integer and its identifier. Lookups scan these tables
// linearly and stop at the first match, so table order decides ties.
struct NamedNumber {
    std::int64_t value;
    std::string_view ident;
};

// Colours as the class library names them; system colours are 0x80000000 + n.
constexpr NamedNumber kColors[] = {
    {0x000000, "clBlack"},   {0x000080, "clMaroon"},  {0x008000, "clGreen"},   {0x008080, "clOlive"},
    {0x800000, "clNavy"},    {0x800080, "clPurple"},  {0x808000, "clTeal"},    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},  {0x0000FF, "clRed"},     {0x00FF00, "clLime"},    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},    {0xFF00FF, "clFuchsia"}, {0xFFFF00, "clAqua"},    {0xFFFFFF, "clWhite"},
    {color::system(0), "clScrollBar"},       {color::system(1), "clBackground"},
    {color::system(2), "clActiveCaption"},   {color::system(3), "clInactiveCaption"},
    {color::system(4), "clMenu"},            {color::system(5), "clWindow"},
    {color::system(6), "clWindowFrame"},     {color::system(7), "clMenuText"},
    {color::system(8), "clWindowText"},      {color::system(9), "clCaptionText"},
    {color::system(10), "clActiveBorder"},   {color::system(11), "clInactiveBorder"},
    {color::system(12), "clAppWorkSpace"},   {color::system(13), "clHighlight"},
    {color::system(14), "clHighlightText"},  {color::system(15), "clBtnFace"},
    {color::system(16), "clBtnShadow"},      {color::system(17), "clGrayText"},
    {color::system(18), "clBtnText"},        {color::system(19), "clInactiveCaptionText"},
    {color::system(20), "clBtnHighlight"},   {color::system(21), "cl3DDkShadow"},
    {color::system(22), "cl3DLight"},        {color::system(23), "clInfoText"},
    {color::system(24), "clInfoBk"},         {0x1FFFFFFF, "clNone"},
    {0x20000000, "clDefault"},
};

// The value -22 occurs twice, as crSizeAll and as crSize. IdentOfValue(-22) returns crSizeAll, the
// first in order, while ValueOfIdent maps either name to -22. Cursor values are 0 or negative, so
// they cannot be ordinal indexes.
constexpr NamedNumber kCursors[] = {
    {0, "crDefault"},     {-1, "crNone"},       {-2, "crArrow"},      {-3, "crCross"},
    {-4, "crIBeam"},      {-22, "crSizeAll"},   {-6, "crSizeNESW"},   {-7, "crSizeNS"},
    {-8, "crSizeNWSE"},   {-9, "crSizeWE"},     {-10, "crUpArrow"},   {-11, "crHourGlass"},
    {-12, "crDrag"},      {-13, "crNoDrop"},    {-14, "crHSplit"},    {-15, "crVSplit"},
    {-16, "crMultiDrag"}, {-17, "crSQLWait"},   {-18, "crNo"},        {-19, "crAppStart"},
    {-20, "crHelp"},      {-21, "crHandPoint"}, {-22, "crSize"},
};

// Character set numbers are sparse (0, 1, 2, 77, 128, ...), so a value such as 3 has no identifier
// and IdentOfValue returns std::nullopt for it.
constexpr NamedNumber kCharsets[] = {
    {0, "ANSI_CHARSET"},         {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},         {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},      {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},      {162, "TURKISH_CHARSET"},  {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},     {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"},    {222, "THAI_CHARSET"},     {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
};

// Returns the ordinal table of an enumeration or set domain. The span views a constexpr array with
// static storage, so it stays valid after the call.
Names namesOf(Domain domain) {
    switch (domain) {
    case Domain::Align: return kAlign;
    case Domain::Alignment: return kAlignment;
    case Domain::Anchors: return kAnchors;
    case Domain::BorderStyle: return kBorderStyle;
    case Domain::FormBorderStyle: return kFormBorderStyle;
    case Domain::BorderIcons: return kBorderIcons;
    case Domain::FormStyle: return kFormStyle;
    case Domain::Position: return kPosition;
    case Domain::WindowState: return kWindowState;
    case Domain::PrintScale: return kPrintScale;
    case Domain::DragMode: return kDragMode;
    case Domain::FontPitch: return kFontPitch;
    case Domain::FontStyles: return kFontStyles;
    case Domain::ComboStyle: return kComboStyle;
    case Domain::ScrollStyle: return kScrollStyle;
    case Domain::ScrollBarKind: return kScrollBarKind;
    case Domain::PanelBevel: return kPanelBevel;
    case Domain::BitBtnKind: return kBitBtnKind;
    case Domain::ButtonLayout: return kButtonLayout;
    case Domain::GridOptions: return kGridOptions;
    case Domain::GridAlignment: return kGridAlignment;
    case Domain::DeviceType: return kDeviceType;
    case Domain::OleSizeMode: return kOleSizeMode;
    case Domain::AutoActivate: return kAutoActivate;
    case Domain::FontDialogDevice: return kFontDialogDevice;
    case Domain::OpenOptions: return kOpenOptions;
    case Domain::BarColorStyle: return kBarColorStyle;
    case Domain::ProgressDirection: return kProgressDirection;
    case Domain::GaugeKind: return kGaugeKind;
    case Domain::MultiBtnStyle: return kMultiBtnStyle;
    case Domain::ArtStyle: return kArtStyle;
    case Domain::ViewStyle: return kViewStyle;
    case Domain::DirTypes: return kDirTypes;
    case Domain::DriveTypes: return kDriveTypes;
    case Domain::CallConvention: return kCallConvention;
    case Domain::CheckBoxState: return kCheckBoxState;
    case Domain::TextLayout: return kTextLayout;
    case Domain::BevelStyle3D: return kBevelStyle3D;
    case Domain::DockPosition: return kDockPosition;
    case Domain::SplitterStyle: return kSplitterStyle;
    // None and the three pair-table domains break out to the empty span. IdentOfValue,
    // ValueOfIdent and SetElements treat that span as a domain with no names.
    case Domain::None:
    case Domain::Colors:
    case Domain::Cursors:
    case Domain::Charsets: break;
    }
    return {};
}

// Returns the pair table of the three sparse domains. Any other domain gets an empty span, which
// the public functions read as a signal to use namesOf instead.
std::span<const NamedNumber> numbersOf(Domain domain) {
    switch (domain) {
    case Domain::Colors: return kColors;
    case Domain::Cursors: return kCursors;
    case Domain::Charsets: return kCharsets;
    default: return {};
    }
}

} // namespace

// Pair-table domains match the value exactly, with no range check or conversion. A system colour
// must therefore be given in the signed 32-bit form that color::system produces: clBtnFace is
// found for system(15) = -2147483633 but not for 0x8000000F.
std::optional<std::string_view> IdentOfValue(Domain domain, std::int64_t value) {
    if (const auto numbers = numbersOf(domain); !numbers.empty()) {
        for (const NamedNumber& n : numbers)
            if (n.value == value)
                return n.ident;
        // A pair-table domain never falls through to namesOf. An unknown colour, cursor or
        // character set gives std::nullopt here, so the stream can store the integer instead.
        return std::nullopt;
    }
    const Names names = namesOf(domain);
    // Negative ordinals and ordinals past the table are rejected before indexing, and for
    // Domain::None the table is empty so every value fails. Example: Align has six names, so 5
    // gives alClient and 6 gives std::nullopt.
    if (value < 0 || value >= static_cast<std::int64_t>(names.size()))
        return std::nullopt;
    return names[static_cast<std::size_t>(value)];
}

// Mirrors IdentOfValue but compares identifiers with equalsIgnoringAsciiCase, so "ALCLIENT" and
// "alclient" both give 5 under Domain::Align.
std::optional<std::int64_t> ValueOfIdent(Domain domain, std::string_view ident) {
    if (const auto numbers = numbersOf(domain); !numbers.empty()) {
        for (const NamedNumber& n : numbers)
            if (equalsIgnoringAsciiCase(n.ident, ident))
                return n.value;
        return std::nullopt;
    }
    // In ordinal domains the value is the table index of the first matching name.
    const Names names = namesOf(domain);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (equalsIgnoringAsciiCase(names[i], ident))
            return static_cast<std::int64_t>(i);
    return std::nullopt;
}

// Walks the domain's names in order, so elements come out in bit order whatever order the mask was
// built in, and bits with no name are dropped. Example: FontStyles with mask 0b1010 gives fsItalic
// and fsStrikeOut.
std::vector<std::string> SetElements(Domain domain, std::int64_t mask) {
    std::vector<std::string> out;
    const Names names = namesOf(domain);
    // Stops at bit 62 so the shift never reaches the sign bit; bit 63 of the mask is never
    // reported.
    for (std::size_t i = 0; i < names.size() && i < 63; ++i)
        if (mask & (std::int64_t{1} << i))
            out.emplace_back(names[i]);
    return out;
}

// Inverse of SetElements: each element's ordinal becomes one bit. An empty list gives 0, and a
// repeated element sets its bit only once. Example: {"fsBold", "fsUnderline"} under FontStyles
// gives 1 | 4 = 5.
std::optional<std::int64_t> SetMask(Domain domain, const std::vector<std::string>& elements) {
    std::int64_t mask = 0;
    for (const std::string& e : elements) {
        const auto bit = ValueOfIdent(domain, e);
        // One unknown element makes the whole result std::nullopt rather than a partial mask.
        // Ordinals of 63 or more are refused so that the shifted 1 stays below the sign bit.
        if (!bit || *bit >= 63)
            return std::nullopt;
        mask |= std::int64_t{1} << *bit;
    }
    return mask;
}

} // namespace hanu::objects
