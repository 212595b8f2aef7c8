/*
 * Maps each catalogue class member the run time carries out to a handler: a MemberId naming the
 * member's code and a MemberFamily grouping related ids. Each row of kRows pairs one member name
 * with one class list. The constructor expands every row into one upper-cased "CLASS.MEMBER" key
 * per class and keeps only keys the built-in catalogue lists. Construction also checks that each
 * MemberId heads exactly one row, throwing std::logic_error otherwise. Members() builds the table
 * once; the three span functions expose the rows, the host's global names and the refused OLE
 * members to the completeness report.
 */
#include "runtime/core/coverage/member_table.h"

#include "library/catalogue.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace hanu::runtime::core {
namespace {

using namespace std::string_view_literals;

// Windows and every class whose objects are controls on a window.
constexpr std::array kWidgets = {
    "TQVForm"sv, "TQVMultiLabel"sv, "TQVEdit"sv, "TQVMemo"sv, "TQVCheckBox"sv, "TQVRadioButton"sv,
    "TQVListBox"sv, "TQVComboBox"sv, "TQVGroupBox"sv, "TQVPanel"sv, "TQVBitBtn"sv, "TQVStringGrid"sv,
    "TQVMulImage"sv, "TQVScrollBar"sv, "TQVSplitter"sv, "TQVMediaPlayer"sv, "TQVOLEContainer"sv,
    "TQVProgressBar"sv, "TQVMultiBtn"sv, "TQVLabel"sv, "TQVDock"sv, "TQVToolbar"sv, "TQVAniGif"sv,
    "TQVFileVw"sv, "TQVDirTree"sv, "TQVDBGrid"sv};
// The 26 classes of kWidgets plus TQVMenuItem. Only the M::Visible and M::Handle rows use this
// list, so a menu item gets those two but none of the geometry or focus rows.
constexpr std::array kWidgetsAndItems = {
    "TQVForm"sv, "TQVMultiLabel"sv, "TQVEdit"sv, "TQVMemo"sv, "TQVCheckBox"sv, "TQVRadioButton"sv,
    "TQVListBox"sv, "TQVComboBox"sv, "TQVGroupBox"sv, "TQVPanel"sv, "TQVBitBtn"sv, "TQVStringGrid"sv,
    "TQVMulImage"sv, "TQVScrollBar"sv, "TQVSplitter"sv, "TQVMediaPlayer"sv, "TQVOLEContainer"sv,
    "TQVProgressBar"sv, "TQVMultiBtn"sv, "TQVLabel"sv, "TQVDock"sv, "TQVToolbar"sv, "TQVAniGif"sv,
    "TQVFileVw"sv, "TQVDirTree"sv, "TQVDBGrid"sv, "TQVMenuItem"sv};
// Every designed object with a script name: the spare number and the name belong to all.
constexpr std::array kNamed = {
    "TQVForm"sv, "TQVMultiLabel"sv, "TQVEdit"sv, "TQVMemo"sv, "TQVCheckBox"sv, "TQVRadioButton"sv,
    "TQVListBox"sv, "TQVComboBox"sv, "TQVGroupBox"sv, "TQVPanel"sv, "TQVBitBtn"sv, "TQVStringGrid"sv,
    "TQVMulImage"sv, "TQVScrollBar"sv, "TQVSplitter"sv, "TQVMediaPlayer"sv, "TQVOLEContainer"sv,
    "TQVProgressBar"sv, "TQVMultiBtn"sv, "TQVLabel"sv, "TQVDock"sv, "TQVToolbar"sv, "TQVAniGif"sv,
    "TQVFileVw"sv, "TQVDirTree"sv, "TQVDBGrid"sv, "TQVMenuItem"sv, "TQVTimer"sv, "TQVFunction"sv,
    "TQVOSDialog"sv, "TQVColorDialog"sv, "TQVFontDialog"sv, "TQVPrintDialog"sv, "TQVTable"sv, "TQVSQL"sv};
// kWidgetsAndItems plus TQVTimer, 28 classes in all. Only the M::Enabled row uses this list, so a
// timer gets that member and M::Interval but no control geometry.
constexpr std::array kEnabled = {
    "TQVForm"sv, "TQVMultiLabel"sv, "TQVEdit"sv, "TQVMemo"sv, "TQVCheckBox"sv, "TQVRadioButton"sv,
    "TQVListBox"sv, "TQVComboBox"sv, "TQVGroupBox"sv, "TQVPanel"sv, "TQVBitBtn"sv, "TQVStringGrid"sv,
    "TQVMulImage"sv, "TQVScrollBar"sv, "TQVSplitter"sv, "TQVMediaPlayer"sv, "TQVOLEContainer"sv,
    "TQVProgressBar"sv, "TQVMultiBtn"sv, "TQVLabel"sv, "TQVDock"sv, "TQVToolbar"sv, "TQVAniGif"sv,
    "TQVFileVw"sv, "TQVDirTree"sv, "TQVDBGrid"sv, "TQVMenuItem"sv, "TQVTimer"sv};
// The objects whose caption is a text of a stock control or of our captioned area.
constexpr std::array kCaptioned = {"TQVForm"sv,  "TQVBitBtn"sv,  "TQVLabel"sv,   "TQVCheckBox"sv,
                                   "TQVRadioButton"sv, "TQVGroupBox"sv, "TQVPanel"sv, "TQVMenuItem"sv,
                                   "TQVMultiBtn"sv, "TQVOLEContainer"sv, "TQVToolbar"sv};
// M::Text covers just these two classes. M::Lines and M::ItemIndex use kLineHolders, which also
// contains TQVComboBox, so a combo box gets all three rows.
constexpr std::array kEditText = {"TQVEdit"sv, "TQVComboBox"sv};
constexpr std::array kLineHolders = {"TQVListBox"sv, "TQVComboBox"sv, "TQVMemo"sv, "TQVMultiLabel"sv};
// TStringList is not a control, yet it is here, so the M::Clear row gives a text list the same
// member name as the four controls.
constexpr std::array kClearable = {"TQVEdit"sv, "TQVListBox"sv, "TQVComboBox"sv, "TQVMemo"sv, "TStringList"sv};
// The shared list for the edit-and-memo rows: M::Modified, M::SelectedText, M::SelectAll, the
// three clipboard rows, M::ReadOnly, M::MaxLength, M::SelStart, M::SelLength, M::ClearSelection
// and M::HideSelection. TQVMemo also gets the rows of kMemo, and TQVEdit those of kEdit.
constexpr std::array kEdits = {"TQVEdit"sv, "TQVMemo"sv};
// M::Checked reaches all three classes. Only TQVCheckBox also gets M::ValueChecked and
// M::ValueUnchecked, through kCheckBox.
constexpr std::array kChecked = {"TQVCheckBox"sv, "TQVRadioButton"sv, "TQVMenuItem"sv};
// A row covers exactly the classes of its list, with nothing inherited. A member a single class
// has needs a one-class list like the ones that follow.
constexpr std::array kTimer = {"TQVTimer"sv};
// M::ModalResult is on windows and buttons, while M::ShowModal and M::Close come only through
// kWindow.
constexpr std::array kModal = {"TQVForm"sv, "TQVBitBtn"sv};
constexpr std::array kWindow = {"TQVForm"sv};
constexpr std::array kButton = {"TQVBitBtn"sv};
constexpr std::array kMenuItem = {"TQVMenuItem"sv};
// TStringList appears in none of kWidgets, kNamed or kEnabled. It gets only the rows that name
// this list or kClearable.
constexpr std::array kTextList = {"TStringList"sv};
// Objects whose font is a stock control's font.
constexpr std::array kFonted = {"TQVForm"sv, "TQVEdit"sv, "TQVMemo"sv, "TQVCheckBox"sv, "TQVRadioButton"sv,
                                "TQVListBox"sv, "TQVComboBox"sv, "TQVGroupBox"sv, "TQVPanel"sv, "TQVBitBtn"sv,
                                "TQVLabel"sv, "TQVStringGrid"sv, "TQVFileVw"sv, "TQVDirTree"sv,
                                "TQVProgressBar"sv, "TQVMultiLabel"sv, "TQVMultiBtn"sv, "TQVDBGrid"sv};
// Objects with a canvas of their own.
constexpr std::array kCanvasOwners = {"TQVForm"sv,     "TQVLabel"sv,      "TQVMulImage"sv, "TQVListBox"sv,
                                      "TQVComboBox"sv, "TQVMultiLabel"sv, "TQVStringGrid"sv, "TQVFileVw"sv,
                                      "TQVDirTree"sv,  "TQVDBGrid"sv};
// Objects whose content another of their class can be copied into.
constexpr std::array kAssignable = {
    "TQVMultiLabel"sv, "TQVEdit"sv,  "TQVMemo"sv,      "TQVCheckBox"sv,   "TQVRadioButton"sv, "TQVListBox"sv,
    "TQVComboBox"sv,   "TQVGroupBox"sv, "TQVPanel"sv,  "TQVBitBtn"sv,     "TQVStringGrid"sv,  "TQVMulImage"sv,
    "TQVScrollBar"sv,  "TQVSplitter"sv, "TQVProgressBar"sv, "TQVMultiBtn"sv, "TQVLabel"sv,    "TQVAniGif"sv,
    "TQVFileVw"sv,     "TQVDirTree"sv,  "TQVTimer"sv,    "TQVMediaPlayer"sv, "TQVOLEContainer"sv};
// Unlike kLineHolders, this list drives the list-box-only rows: M::MultiSelect, M::SelCount,
// M::Selected and M::Columns.
constexpr std::array kListBox = {"TQVListBox"sv};
// The M::Scroll... rows reuse names such as 종류, 최소 and 최대 that the gauge and the window scroll bar
// also have. The class in each key keeps them apart.
constexpr std::array kScrollBar = {"TQVScrollBar"sv};
// This class has its own list, so the M::Bar... rows, whose names 종류, 위치 and 보이기 also occur
// elsewhere, become keys only under TControlScrollBar.
constexpr std::array kWindowScrollBar = {"TControlScrollBar"sv};
constexpr std::array kSplitter = {"TQVSplitter"sv};
constexpr std::array kDock = {"TQVDock"sv};
constexpr std::array kToolbar = {"TQVToolbar"sv};
// M::ComponentPicture reaches both classes. Each of them also has its own row named 그림조절:
// M::GaugeSect for the progress bar and M::LabelBitmapFit for the effect label.
constexpr std::array kFilledComponents = {"TQVProgressBar"sv, "TQVMultiLabel"sv};
constexpr std::array kComboBox = {"TQVComboBox"sv};
// Only M::Sorted uses both list controls. The remaining list rows split between kListBox and
// kComboBox.
constexpr std::array kLists = {"TQVListBox"sv, "TQVComboBox"sv};
constexpr std::array kEdit = {"TQVEdit"sv};
constexpr std::array kMemo = {"TQVMemo"sv};
constexpr std::array kCheckBox = {"TQVCheckBox"sv};
constexpr std::array kLabel = {"TQVLabel"sv};
constexpr std::array kPanel = {"TQVPanel"sv};
// TCanvas, TPen and TBrush have rows reusing names such as 색상, 폭, 핸들 and 할당해. The pen's 색상 key
// therefore never meets a control's M::Color key, because the class is part of the key.
constexpr std::array kCanvas = {"TCanvas"sv};
constexpr std::array kPen = {"TPen"sv};
constexpr std::array kBrush = {"TBrush"sv};
// Fonts, and the memo's text attributes, which have the same members.
constexpr std::array kFont = {"TFont"sv, "TTextAttrib"sv};
// Used by the fourteen F::Ole rows. Other members of the same class go in kRefusedOleMembers or
// come through the shared control lists.
constexpr std::array kOle = {"TQVOLEContainer"sv};
// TBitmap alone gets M::BitmapClear, M::BitmapEmpty, the size rows, M::BitmapTransparent,
// M::BitmapModified and M::BitmapCanvas. M::BitmapLoad, M::BitmapSave, M::BitmapHandle and
// M::BitmapAssign reach TIcon too, through kPictures.
constexpr std::array kBitmap = {"TBitmap"sv};
// Pictures read from and written to files: bitmaps and icons.
constexpr std::array kPictures = {"TBitmap"sv, "TIcon"sv};
// The picture box's rows fall into three families: F::Component for its 출력방식 members,
// F::PictureBox for 그림 and 지워, and F::PictureImage for the image operations.
constexpr std::array kPictureBox = {"TQVMulImage"sv};
constexpr std::array kMultiButton = {"TQVMultiBtn"sv};
// TQVPowCvs is in no control list. It gets the F::Tray rows through this list and M::PopupMenu
// through kPopupOwners, and nothing else.
constexpr std::array kDrawingBoard = {"TQVPowCvs"sv};
// The objects with a popup menu: the controls and the drawing board's tray icon.
constexpr auto kPopupOwners = [] {
    // The array is sized one past kWidgets (26 + 1 = 27), so the copy fills every slot but the
    // last. The lambda is invoked at once, so the list is a constant like the others.
    std::array<std::string_view, kWidgets.size() + 1> owners{};
    std::copy(kWidgets.begin(), kWidgets.end(), owners.begin());
    // The slot left empty by the copy takes the drawing board's class.
    owners.back() = "TQVPowCvs"sv;
    return owners;
}();
constexpr std::array kGauge = {"TQVProgressBar"sv};
constexpr std::array kEffectLabel = {"TQVMultiLabel"sv};
constexpr std::array kMediaPlayer = {"TQVMediaPlayer"sv};
constexpr std::array kAnimation = {"TQVAniGif"sv};
constexpr std::array kBrowsers = {"TQVFileVw"sv, "TQVDirTree"sv};
constexpr std::array kFileView = {"TQVFileVw"sv};
constexpr std::array kFolderTree = {"TQVDirTree"sv};
// M::DialogShow covers these three dialogs under the name 보여. The print dialog has its own row
// with that name, M::PrintShow, and controls have M::Show; the differing classes keep the three
// keys apart.
constexpr std::array kDialogs = {"TQVOSDialog"sv, "TQVColorDialog"sv, "TQVFontDialog"sv};
// The file dialog has its own rows, such as 파일명, 제목 and 읽기전용. The same names appear in media,
// print and browser rows, each keyed under its own class.
constexpr std::array kFileDialog = {"TQVOSDialog"sv};
constexpr std::array kPrintDialog = {"TQVPrintDialog"sv};
constexpr std::array kColorDialog = {"TQVColorDialog"sv};
constexpr std::array kFontDialog = {"TQVFontDialog"sv};
constexpr std::array kFunction = {"TQVFunction"sv};
constexpr std::array kTable = {"TQVTable"sv};
constexpr std::array kQuery = {"TQVSQL"sv};
// M::DataConnectPath, the navigation rows, M::DataField and M::DataCancel cover both data sets.
// The editing rows split between kTable and kQuery.
constexpr std::array kDataSets = {"TQVTable"sv, "TQVSQL"sv};
// kDataSets plus the data grid, used only by M::DataMoveTo.
constexpr std::array kDataSetsAndGrid = {"TQVTable"sv, "TQVSQL"sv, "TQVDBGrid"sv};
constexpr std::array kField = {"TField"sv};
constexpr std::array kDataGrid = {"TQVDBGrid"sv};
constexpr std::array kTextGrid = {"TQVStringGrid"sv};
// M::GridFixedColor is the only row both grids share. The other grid rows split between kDataGrid
// under F::Data and kTextGrid under F::Grid, with names such as 종칸수 and 칸내용읽어 appearing in both.
constexpr std::array kGrids = {"TQVStringGrid"sv, "TQVDBGrid"sv};
// This holds the same text as the member name of the M::TextGridOptions row, not a T-prefixed
// class. The F::Grid option rows are keyed under it, for example 표양식.수직선, and like every row they
// become handlers only where the catalogue lists that key.
constexpr std::array kGridOptions = {"표양식"sv};
// Objects with scroll bars the program chooses.
constexpr std::array kScrolled = {"TQVMemo"sv, "TQVStringGrid"sv, "TQVDBGrid"sv};
// These classes get M::BindField.
constexpr std::array kDataAware = {"TQVEdit"sv,        "TQVMemo"sv,       "TQVListBox"sv,
                                   "TQVComboBox"sv,    "TQVCheckBox"sv,   "TQVRadioButton"sv,
                                   "TQVMultiLabel"sv,  "TQVMulImage"sv};
// kDataAware plus TQVDBGrid, so the data grid gets M::BindSource but not M::BindField.
constexpr std::array kBoundToSource = {"TQVEdit"sv,       "TQVMemo"sv,     "TQVListBox"sv,  "TQVComboBox"sv,
                                       "TQVCheckBox"sv,   "TQVRadioButton"sv, "TQVMultiLabel"sv, "TQVMulImage"sv,
                                       "TQVDBGrid"sv};

using F = MemberFamily;
using M = MemberId;

// Each row holds a MemberId, its family, the member name as UTF-8 text and the list of classes it
// covers. When two rows yield the same class and member, the constructor keeps the earlier one, so
// order decides. For example, TQVProgressBar is in kWidgets, but M::GaugeBorder comes before
// M::Framed and takes its 영역구분. Likewise M::LabelTextAlign precedes M::Alignment for
// TQVMultiLabel's 내용정렬양식.
constexpr MemberRow kRows[] = {
    // The drawn components' own members come first: where a generic row serves the same member
    // (the effect label's 색상), the first row found wins.
    {M::VolumeMaster, F::Component, "주볼륨", kMediaPlayer},
    {M::VolumeRecording, F::Component, "마이크볼륨", kMediaPlayer},
    {M::VolumeWave, F::Component, "웨이브볼륨", kMediaPlayer},
    {M::VolumeCd, F::Component, "시디볼륨", kMediaPlayer},
    {M::MediaFileName, F::Media, "파일명", kMediaPlayer},
    {M::MediaOpen, F::Media, "열어", kMediaPlayer},
    {M::MediaClose, F::Media, "닫아", kMediaPlayer},
    {M::MediaPlay, F::Media, "재생", kMediaPlayer},
    {M::MediaStop, F::Media, "멈춰", kMediaPlayer},
    {M::MediaPause, F::Media, "쉬어", kMediaPlayer},
    {M::MediaResume, F::Media, "계속", kMediaPlayer},
    {M::MediaRewind, F::Media, "되감아", kMediaPlayer},
    {M::MediaStepForward, F::Media, "단계전진", kMediaPlayer},
    {M::MediaStepBack, F::Media, "단계후진", kMediaPlayer},
    {M::MediaNext, F::Media, "다음", kMediaPlayer},
    {M::MediaPrevious, F::Media, "이전", kMediaPlayer},
    {M::MediaPosition, F::Media, "위치", kMediaPlayer},
    {M::MediaLength, F::Media, "크기", kMediaPlayer},
    {M::MediaStart, F::Media, "시작지정", kMediaPlayer},
    {M::MediaEnd, F::Media, "끝지정", kMediaPlayer},
    {M::MediaTimeFormat, F::Media, "단위양식", kMediaPlayer},
    {M::MediaMode, F::Media, "상태", kMediaPlayer},
    {M::MediaAutoOpen, F::Media, "자동열기", kMediaPlayer},
    {M::MediaAutoRewind, F::Media, "자동되감기", kMediaPlayer},
    {M::MediaDeviceType, F::Media, "장치양식", kMediaPlayer},
    {M::MediaDeviceId, F::Media, "장치번호", kMediaPlayer},
    {M::MediaTracks, F::Media, "트랙수", kMediaPlayer},
    {M::MediaTrackLength, F::Media, "트랙크기", kMediaPlayer},
    {M::MediaTrackPosition, F::Media, "트랙위치", kMediaPlayer},
    {M::MediaVideoWidth, F::Media, "동화폭", kMediaPlayer},
    {M::MediaVideoHeight, F::Media, "동화높이", kMediaPlayer},
    {M::MediaStep, F::Media, "단계", kMediaPlayer},
    {M::MediaRecord, F::Media, "녹음", kMediaPlayer},
    {M::MediaRecordInsert, F::Media, "녹음삽입", kMediaPlayer},
    {M::MediaRecordPause, F::Media, "녹음쉬어", kMediaPlayer},
    {M::MediaRecordEnd, F::Media, "녹음끝내", kMediaPlayer},
    {M::MediaRecordPlay, F::Media, "녹음재생", kMediaPlayer},
    {M::MediaRecordSave, F::Media, "녹음저장", kMediaPlayer},
    {M::MediaEject, F::Media, "시디열어", kMediaPlayer},
    {M::MediaCloseTray, F::Media, "시디닫아", kMediaPlayer},
    {M::AnimationPicture, F::Media, "그림", kAnimation},
    {M::AnimationStretch, F::Media, "그림조절", kAnimation},
    {M::AnimationPlaying, F::Media, "동영상", kAnimation},
    {M::AnimationLoop, F::Media, "반복", kAnimation},
    {M::AnimationAutoSize, F::Media, "크기자동조절", kAnimation},
    {M::AnimationFrame, F::Media, "장면", kAnimation},
    {M::AnimationTransparent, F::Media, "투명배경", kAnimation},
    {M::BrowserReadOnly, F::Browser, "읽기전용", kBrowsers},
    {M::BrowserDrag, F::Browser, "끌기여부", kBrowsers},
    {M::BrowserFolder, F::Browser, "폴더", kBrowsers},
    {M::BrowserParent, F::Browser, "부모폴더", kBrowsers},
    {M::FileViewSelected, F::Browser, "선택파일", kFileView},
    {M::FileViewStyle, F::Browser, "보기형식", kFileView},
    {M::FileViewReadOnlyColor, F::Browser, "읽기색상", kFileView},
    {M::FileViewHiddenColor, F::Browser, "숨김색상", kFileView},
    {M::FileViewMultiSelect, F::Browser, "다중선택", kFileView},
    {M::TreeReload, F::Browser, "읽어", kFolderTree},
    {M::TreeExpand, F::Browser, "펼쳐", kFolderTree},
    {M::TreeRemoveFolder, F::Browser, "폴더삭제", kFolderTree},
    {M::TreeAddFolder, F::Browser, "폴더추가", kFolderTree},
    {M::TreeDrive, F::Browser, "드라이브", kFolderTree},
    {M::TreeDropped, F::Browser, "놓은폴더", kFolderTree},
    {M::GaugeBackColor, F::Component, "아래색상", kGauge},
    {M::GaugeBarColor1, F::Component, "위색상", kGauge},
    {M::GaugeBarColor2, F::Component, "위색상둘", kGauge},
    {M::GaugeBarColor3, F::Component, "위색상셋", kGauge},
    {M::GaugeBorder, F::Component, "영역구분", kGauge},
    {M::GaugeSect, F::Component, "그림조절", kGauge},
    {M::GaugeKind, F::Component, "눈금계종류", kGauge},
    {M::GaugeMax, F::Component, "최대", kGauge},
    {M::GaugeMin, F::Component, "최소", kGauge},
    {M::GaugePosition, F::Component, "눈금위치", kGauge},
    {M::GaugeShowText, F::Component, "퍼센트보이기", kGauge},
    {M::LabelOutlined, F::Component, "글테두리", kEffectLabel},
    {M::LabelOutlineColor, F::Component, "글테두리색상", kEffectLabel},
    {M::LabelShadowColor, F::Component, "그림자색상", kEffectLabel},
    {M::LabelShadowLength, F::Component, "그림자원근", kEffectLabel},
    {M::LabelTransparent, F::Component, "투명배경", kEffectLabel},
    {M::LabelRaiseSunk, F::Component, "입체", kEffectLabel},
    {M::LabelBitmapFit, F::Component, "그림조절", kEffectLabel},
    {M::LabelTextAlign, F::Component, "내용정렬양식", kEffectLabel},
    {M::LabelColor, F::Component, "색상", kEffectLabel},
    {M::PictureEffect, F::Component, "출력방식.효과", kPictureBox},
    {M::PictureBoxWidth, F::Component, "출력방식.점크기", kPictureBox},
    {M::PictureDrawEffect, F::Component, "효과그려", kPictureBox},
    {M::PictureEffectDialog, F::Component, "출력효과창보여", kPictureBox},
    {M::PictureShaped, F::Component, "투명창", kPictureBox},
    {M::Caption, F::Widget, "제목", kCaptioned},
    {M::Text, F::Widget, "문자", kEditText},
    {M::Lines, F::Widget, "내용", kLineHolders},
    {M::QueryLines, F::Widget, "질의어", kQuery},
    {M::Left, F::Widget, "좌변", kWidgets},
    {M::Top, F::Widget, "윗변", kWidgets},
    {M::Width, F::Widget, "폭", kWidgets},
    {M::Height, F::Widget, "높이", kWidgets},
    {M::ClientWidth, F::Widget, "내부폭", kWidgets},
    {M::ClientHeight, F::Widget, "내부높이", kWidgets},
    {M::Visible, F::Widget, "보이기", kWidgetsAndItems},
    {M::Showing, F::Widget, "보이니", kWidgets},
    {M::Enabled, F::Widget, "제어", kEnabled},
    {M::Name, F::Widget, "이름", kNamed},
    {M::Handle, F::Widget, "핸들", kWidgetsAndItems},
    {M::ParentWindow, F::Widget, "부모창", kWidgets},
    {M::Color, F::Widget, "색상", kWidgets},
    {M::Checked, F::Widget, "표시", kChecked},
    {M::Interval, F::Widget, "시간간격", kTimer},
    {M::Spare, F::Widget, "찌끼", kNamed},
    {M::ModalResult, F::Widget, "독점창결과", kModal},
    {M::ItemIndex, F::Widget, "내용위치", kLineHolders},
    {M::Modified, F::Widget, "변경여부", kEdits},
    {M::SelectedText, F::Widget, "선택문자", kEdits},
    {M::Focused, F::Widget, "활성화상태", kWidgets},
    {M::Hint, F::Widget, "풍선말", kWidgets},
    {M::Show, F::Widget, "보여", kWidgets},
    {M::Hide, F::Widget, "숨겨", kWidgets},
    {M::Close, F::Widget, "닫아", kWindow},
    {M::ShowModal, F::Widget, "독점창보여", kWindow},
    {M::Press, F::Widget, "눌러", kButton},
    {M::Click, F::Widget, "클릭해", kMenuItem},
    {M::Focus, F::Widget, "활성화해", kWidgets},
    {M::SelectAll, F::Widget, "모든문자선택해", kEdits},
    {M::Clear, F::Widget, "지워", kClearable},
    {M::Resize, F::Widget, "크기조절해", kWidgets},
    {M::SetBounds, F::Widget, "위치크기바꿔", kWidgets},
    {M::Raise, F::Widget, "최상위로", kWidgets},
    {M::Lower, F::Widget, "최하위로", kWidgets},
    {M::Repaint, F::Widget, "다시그려", kWidgets},
    {M::Update, F::Widget, "갱신해", kWidgets},
    {M::Copy, F::Widget, "클립보드에복사", kEdits},
    {M::Cut, F::Widget, "클립보드에잘라", kEdits},
    {M::Paste, F::Widget, "클립보드에서붙여", kEdits},
    {M::Count, F::Widget, "줄수", kTextList},
    {M::WholeText, F::Widget, "전체문자", kTextList},
    {M::Add, F::Widget, "추가", kTextList},
    {M::Insert, F::Widget, "삽입", kTextList},
    {M::Delete, F::Widget, "삭제", kTextList},
    {M::Line, F::Widget, "부분문자", kTextList},
    {M::IndexOf, F::Widget, "줄위치", kTextList},
    {M::ListLoad, F::Widget, "파일읽어", kTextList},
    {M::ListSave, F::Widget, "파일저장해", kTextList},
    {M::ListMove, F::Widget, "이동", kTextList},
    {M::ListExchange, F::Widget, "줄위치바꿔", kTextList},
    {M::ListValue, F::Widget, "값", kTextList},
    {M::ListName, F::Widget, "이름", kTextList},
    {M::ListIndexOfName, F::Widget, "이름위치", kTextList},
    {M::ListEquals, F::Widget, "내용같니", kTextList},
    {M::ListAssign, F::Widget, "할당해", kTextList},
    {M::ListAppend, F::Widget, "문자내용추가", kTextList},
    {M::ListBeginUpdate, F::Widget, "갱신시작", kTextList},
    {M::ListEndUpdate, F::Widget, "갱신끝", kTextList},
    {M::Font, F::Font, "글꼴", kFonted},

    {M::Assign, F::Common, "할당해", kAssignable},
    {M::ObjectAt, F::Common, "좌표에있는객체", kWidgets},
    {M::Ctl3D, F::Common, "입체감", kWidgets},
    {M::Framed, F::Common, "영역구분", kWidgets},
    {M::ParentColor, F::Common, "부모색상", kWidgets},
    {M::ParentFont, F::Common, "부모글꼴", kWidgets},
    {M::ParentCtl3D, F::Common, "부모입체감", kWidgets},
    {M::ParentShowHint, F::Common, "부모풍선말", kWidgets},
    {M::Cursor, F::Common, "커서", kWidgets},
    {M::DragCursor, F::Common, "드래그커서", kWidgets},
    {M::Align, F::Common, "정렬양식", kWidgets},
    {M::TabOrder, F::Common, "탭순서", kWidgets},
    {M::TabStop, F::Common, "탭정지", kWidgets},
    {M::Parent, F::Common, "부모", kWidgets},
    {M::PopupMenu, F::Common, "팝업메뉴", kPopupOwners},
    {M::WidgetBrush, F::Common, "붓", kWidgets},
    {M::Alignment, F::Common, "내용정렬양식", kWidgets},
    {M::ShowHint, F::Common, "풍선말사용", kWidgets},

    {M::WindowState, F::Control, "창상태", kWindow},
    {M::WindowFrame, F::Control, "창양식", kWindow},
    {M::WindowStyle, F::Control, "창형식", kWindow},
    {M::ActiveWindow, F::Control, "활성화", kWindow},
    {M::ActiveControl, F::Control, "활성화객체", kWindow},
    {M::FocusControl, F::Control, "객체활성화해", kWindow},
    {M::ObjectsAt, F::Control, "객체들", kWindow},
    {M::ObjectCount, F::Control, "객체수", kWindow},
    {M::KeyPreview, F::Control, "키융통성", kWindow},
    {M::MainWindow, F::Control, "기본창", kWindow},
    {M::SystemMenu, F::Control, "시스템메뉴", kWindow},
    {M::MaximizeButton, F::Control, "최대아이콘", kWindow},
    {M::MinimizeButton, F::Control, "최소아이콘", kWindow},
    {M::RoundWindow, F::Control, "둥근창만들어", kWindow},
    {M::WindowIcon, F::Control, "아이콘", kWindow},
    {M::CaptionLeftActive, F::Control, "좌활성색상", kWindow},
    {M::CaptionLeftInactive, F::Control, "좌비활성색상", kWindow},
    {M::CaptionRightActive, F::Control, "우활성색상", kWindow},
    {M::CaptionRightInactive, F::Control, "우비활성색상", kWindow},
    {M::StandardColors, F::Control, "표준색상", kWindow},
    {M::Scaled, F::Control, "비율조절", kWindow},
    {M::ReadOnly, F::Control, "읽기전용", kEdits},
    {M::Password, F::Control, "암호사용", kEdit},
    {M::MaxLength, F::Control, "제한글수", kEdits},
    {M::MaxTextLength, F::Control, "최대문자길이", kEdit},
    {M::SelStart, F::Control, "선택문자위치", kEdits},
    {M::SelLength, F::Control, "선택문자길이", kEdits},
    {M::ClearSelection, F::Control, "선택문자지워", kEdits},
    {M::HideSelection, F::Control, "선택숨김여부", kEdits},
    {M::WordWrap, F::Control, "단어구분", kMemo},
    {M::ScrollBars, F::Control, "스크롤양식", kScrolled},
    {M::WantReturns, F::Control, "줄바꾸기", kMemo},
    {M::WantTabs, F::Control, "탭키쓰기", kMemo},
    {M::MemoFind, F::Control, "문자찾아", kMemo},
    {M::MultiSelect, F::Control, "다중선택", kListBox},
    {M::SelCount, F::Control, "선택줄수", kListBox},
    {M::Selected, F::Control, "선택여부", kListBox},
    {M::Sorted, F::Control, "정렬여부", kLists},
    {M::Columns, F::Control, "칼럼", kListBox},
    {M::DropDownCount, F::Control, "드롭다운수", kComboBox},
    {M::DroppedDown, F::Control, "드롭다운여부", kComboBox},
    {M::SelectText, F::Control, "문자선택해", kComboBox},
    {M::ComboStyle, F::Control, "콤보양식", kComboBox},
    {M::ValueChecked, F::Control, "표시참값", kCheckBox},
    {M::ValueUnchecked, F::Control, "표시거짓값", kCheckBox},
    {M::Transparent, F::Control, "투명배경", kLabel},
    {M::AutoSize, F::Control, "크기자동조절", kLabel},
    {M::ShadowColor, F::Control, "그림자색상", kLabel},
    {M::BevelOuter, F::Control, "외부경사", kPanel},
    {M::Tile, F::Control, "타일", kPanel},
    {M::TileAligned, F::Control, "타일정렬", kPanel},
    {M::Glyph, F::Control, "그림", kButton},
    {M::GlyphLayout, F::Control, "그림위치", kButton},
    {M::GlyphCount, F::Control, "그림분할", kButton},
    {M::ButtonKind, F::Control, "버튼종류", kButton},
    {M::ShortCut, F::Control, "단축키", kMenuItem},

    {M::ScrollKind, F::Scroll, "종류", kScrollBar},
    {M::ScrollMin, F::Scroll, "최소", kScrollBar},
    {M::ScrollMax, F::Scroll, "최대", kScrollBar},
    {M::ScrollPosition, F::Scroll, "눈금위치", kScrollBar},
    {M::ScrollSmallChange, F::Scroll, "소이동", kScrollBar},
    {M::ScrollLargeChange, F::Scroll, "대이동", kScrollBar},
    {M::WindowHorzScrollBar, F::Scroll, "수평스크롤", kWindow},
    {M::WindowVertScrollBar, F::Scroll, "수직스크롤", kWindow},
    {M::WindowAutoScroll, F::Scroll, "자동스크롤", kWindow},
    {M::WindowArrangeIcons, F::Scroll, "아이콘정렬해", kWindow},
    {M::WindowCascade, F::Scroll, "계단정렬해", kWindow},
    {M::BarAssign, F::Scroll, "할당해", kWindowScrollBar},
    {M::BarIncrement, F::Scroll, "증감치", kWindowScrollBar},
    {M::BarKind, F::Scroll, "종류", kWindowScrollBar},
    {M::BarMargin, F::Scroll, "가장자리", kWindowScrollBar},
    {M::BarPosition, F::Scroll, "위치", kWindowScrollBar},
    {M::BarRange, F::Scroll, "범위", kWindowScrollBar},
    {M::BarTracking, F::Scroll, "스크롤구분", kWindowScrollBar},
    {M::BarVisible, F::Scroll, "보이기", kWindowScrollBar},

    {M::PanelBevelInner, F::Frame, "내부경사", kPanel},
    {M::PanelBevelWidth, F::Frame, "경사폭", kPanel},
    {M::PanelBorderWidth, F::Frame, "영역폭", kPanel},
    {M::ButtonMargin, F::Frame, "그림여백", kButton},
    {M::ButtonSpacing, F::Frame, "중간여백", kButton},
    {M::SplitterMinSize, F::Frame, "최소크기", kSplitter},
    {M::DockPicture, F::Frame, "그림", kDock},
    {M::DockTransparent, F::Frame, "투명배경", kDock},
    {M::DockFlatToolbars, F::Frame, "투명툴바", kDock},
    {M::ToolbarCloseButton, F::Frame, "닫기아이콘", kToolbar},
    {M::ToolbarDragHandle, F::Frame, "손잡이", kToolbar},
    {M::ToolbarFullSize, F::Frame, "최대영역", kToolbar},
    {M::ComponentPicture, F::Frame, "그림", kFilledComponents},
    {M::Background, F::Canvas, "배경", kCanvasOwners},

    {M::CanvasMoveTo, F::Canvas, "펜이동", kCanvas},
    {M::CanvasLineTo, F::Canvas, "선그려", kCanvas},
    {M::CanvasRectangle, F::Canvas, "사각그려", kCanvas},
    {M::CanvasEllipse, F::Canvas, "타원그려", kCanvas},
    {M::CanvasFillRect, F::Canvas, "사각칠해", kCanvas},
    {M::CanvasFrameRect, F::Canvas, "사각선그려", kCanvas},
    {M::CanvasArc, F::Canvas, "호", kCanvas},
    {M::CanvasChord, F::Canvas, "현", kCanvas},
    {M::CanvasDraw, F::Canvas, "그려", kCanvas},
    {M::CanvasStretchDraw, F::Canvas, "펼쳐그려", kCanvas},
    {M::CanvasCopyRect, F::Canvas, "배경그려", kCanvas},
    {M::CanvasTextOut, F::Canvas, "글자써", kCanvas},
    {M::CanvasTextRect, F::Canvas, "범위글자써", kCanvas},
    {M::CanvasTextWidth, F::Canvas, "글자폭", kCanvas},
    {M::CanvasTextHeight, F::Canvas, "글자높이", kCanvas},
    {M::CanvasPixel, F::Canvas, "점제어", kCanvas},
    {M::CanvasRepaint, F::Canvas, "다시그려", kCanvas},
    {M::CanvasWidth, F::Canvas, "폭", kCanvas},
    {M::CanvasHeight, F::Canvas, "높이", kCanvas},
    {M::CanvasCopyMode, F::Canvas, "그리기양식", kCanvas},
    {M::CanvasHandle, F::Canvas, "핸들", kCanvas},
    {M::CanvasPen, F::Canvas, "펜", kCanvas},
    {M::CanvasBrush, F::Canvas, "붓", kCanvas},
    {M::CanvasFont, F::Canvas, "글꼴", kCanvas},

    {M::PenColor, F::Pen, "색상", kPen},
    {M::PenWidth, F::Pen, "폭", kPen},
    {M::PenStyle, F::Pen, "양식", kPen},
    {M::PenMode, F::Pen, "그리기양식", kPen},
    {M::PenHandle, F::Pen, "핸들", kPen},
    {M::PenAssign, F::Pen, "할당해", kPen},
    {M::BrushColor, F::Brush, "색상", kBrush},
    {M::BrushStyle, F::Brush, "양식", kBrush},
    {M::BrushBitmap, F::Brush, "그림", kBrush},
    {M::BrushHandle, F::Brush, "핸들", kBrush},
    {M::BrushAssign, F::Brush, "할당해", kBrush},
    {M::FontName, F::Font, "이름", kFont},
    {M::FontSize, F::Font, "크기", kFont},
    {M::FontHeight, F::Font, "높이", kFont},
    {M::FontColor, F::Font, "색상", kFont},
    {M::FontPitch, F::Font, "조절", kFont},
    {M::FontStyle, F::Font, "양식", kFont},
    {M::FontHandle, F::Font, "핸들", kFont},
    {M::FontAssign, F::Font, "할당해", kFont},

    {M::BitmapLoad, F::Bitmap, "파일읽어", kPictures},
    {M::BitmapSave, F::Bitmap, "파일저장해", kPictures},
    {M::BitmapClear, F::Bitmap, "그림지워", kBitmap},
    {M::BitmapEmpty, F::Bitmap, "그림존재", kBitmap},
    {M::BitmapWidth, F::Bitmap, "폭", kBitmap},
    {M::BitmapHeight, F::Bitmap, "높이", kBitmap},
    {M::BitmapTransparent, F::Bitmap, "투명색", kBitmap},
    {M::BitmapModified, F::Bitmap, "변경여부", kBitmap},
    {M::BitmapCanvas, F::Bitmap, "배경", kBitmap},
    {M::BitmapHandle, F::Bitmap, "핸들", kPictures},
    {M::BitmapAssign, F::Bitmap, "할당해", kPictures},

    {M::PicturePicture, F::PictureBox, "그림", kPictureBox},
    {M::PictureClear, F::PictureBox, "지워", kPictureBox},
    {M::PicturePrint, F::PictureImage, "인쇄해", kPictureBox},
    {M::PictureBrightness, F::PictureImage, "명도조절해", kPictureBox},
    {M::PictureAdd, F::PictureImage, "그림더해", kPictureBox},
    {M::PictureSubtract, F::PictureImage, "그림빼", kPictureBox},
    {M::PictureMultiply, F::PictureImage, "그림곱해", kPictureBox},
    {M::PixelAnd, F::PictureImage, "점그리고", kPictureBox},
    {M::PixelOr, F::PictureImage, "점또는", kPictureBox},
    {M::PixelXor, F::PictureImage, "점배타", kPictureBox},
    {M::PictureInvert, F::PictureImage, "보색효과", kPictureBox},
    {M::PixelShiftLeft, F::PictureImage, "점좌이동", kPictureBox},
    {M::PixelShiftRight, F::PictureImage, "점우이동", kPictureBox},
    {M::PictureAnd, F::PictureImage, "그림그리고", kPictureBox},
    {M::PictureOr, F::PictureImage, "그림또는", kPictureBox},
    {M::PictureXor, F::PictureImage, "그림배타", kPictureBox},
    {M::PictureErode, F::PictureImage, "침식시켜", kPictureBox},
    {M::PictureDilate, F::PictureImage, "팽창시켜", kPictureBox},
    {M::PictureMirror, F::PictureImage, "거울보여", kPictureBox},
    {M::PictureEmboss, F::PictureImage, "조각해", kPictureBox},
    {M::PictureAfterimage, F::PictureImage, "잔상보여", kPictureBox},
    {M::PictureMosaic, F::PictureImage, "모자이크", kPictureBox},

    {M::MultiPress, F::MultiButton, "눌러", kMultiButton},
    {M::MultiAllowAllUp, F::MultiButton, "모든버튼해제", kMultiButton},
    {M::MultiGroup, F::MultiButton, "반번호", kMultiButton},
    {M::MultiDown, F::MultiButton, "눌림여부", kMultiButton},
    {M::MultiGlyph, F::MultiButton, "그림", kMultiButton},
    {M::MultiStyle, F::MultiButton, "버튼양식", kMultiButton},
    {M::MultiLayout, F::MultiButton, "그림위치", kMultiButton},
    {M::MultiMargin, F::MultiButton, "그림여백", kMultiButton},
    {M::MultiNumGlyphs, F::MultiButton, "그림분할", kMultiButton},
    {M::MultiSpacing, F::MultiButton, "중간여백", kMultiButton},
    {M::MultiClickSound, F::MultiButton, "클릭소리", kMultiButton},
    {M::MultiEnterSound, F::MultiButton, "활성화소리", kMultiButton},
    {M::MultiAutoTextColor, F::MultiButton, "제목색보정", kMultiButton},
    {M::MultiRepeat, F::MultiButton, "반복클릭", kMultiButton},

    {M::TrayIcon, F::Tray, "트래이", kDrawingBoard},
    {M::TrayShown, F::Tray, "트래이보기", kDrawingBoard},
    {M::TrayLeftPopup, F::Tray, "좌측팝업", kDrawingBoard},
    {M::TrayOnly, F::Tray, "트래이만보기", kDrawingBoard},
    {M::TrayHint, F::Tray, "풍선말", kDrawingBoard},
    {M::TrayFront, F::Tray, "앞면", kDrawingBoard},
    {M::TrayBack, F::Tray, "뒷면", kDrawingBoard},
    {M::TraySpareIcon0, F::Tray, "아이콘0", kDrawingBoard},
    {M::TraySpareIcon1, F::Tray, "아이콘1", kDrawingBoard},
    {M::TraySpareIcon2, F::Tray, "아이콘2", kDrawingBoard},
    {M::TraySpareIcon3, F::Tray, "아이콘3", kDrawingBoard},
    {M::TraySpareIcon4, F::Tray, "아이콘4", kDrawingBoard},
    {M::TraySpareIcon5, F::Tray, "아이콘5", kDrawingBoard},
    {M::TraySpareIcon6, F::Tray, "아이콘6", kDrawingBoard},
    {M::TraySpareIcon7, F::Tray, "아이콘7", kDrawingBoard},
    {M::TraySpareIcon8, F::Tray, "아이콘8", kDrawingBoard},
    {M::TraySpareIcon9, F::Tray, "아이콘9", kDrawingBoard},

    {M::FunctionConnected, F::Function, "연결여부", kFunction},
    {M::FunctionLibrary, F::Function, "연결파일", kFunction},
    {M::FunctionConvention, F::Function, "연결종류", kFunction},
    {M::DialogShow, F::Dialog, "보여", kDialogs},
    {M::DialogFileName, F::Dialog, "파일명", kFileDialog},
    {M::DialogFilter, F::Dialog, "파일종류", kFileDialog},
    {M::DialogFilterIndex, F::Dialog, "파일종류색인", kFileDialog},
    {M::DialogFiles, F::Dialog, "파일들", kFileDialog},
    {M::DialogDefaultExt, F::Dialog, "기본확장자", kFileDialog},
    {M::DialogFolder, F::Dialog, "초기폴더", kFileDialog},
    {M::DialogTitle, F::Dialog, "제목", kFileDialog},
    {M::DialogReadOnly, F::Dialog, "읽기전용", kFileDialog},
    {M::DialogMultiSelect, F::Dialog, "다중선택", kFileDialog},
    {M::DialogColor, F::Dialog, "색상", kColorDialog},
    {M::DialogFont, F::Dialog, "글꼴", kFontDialog},
    {M::DialogDevice, F::Dialog, "양식", kFontDialog},
    {M::PrintShow, F::Print, "보여", kPrintDialog},
    {M::PrintSetup, F::Print, "인쇄환경보여", kPrintDialog},
    {M::PrintBegin, F::Print, "준비해", kPrintDialog},
    {M::PrintEnd, F::Print, "마무리해", kPrintDialog},
    {M::PrintNewPage, F::Print, "용지바꿔", kPrintDialog},
    {M::PrintAbort, F::Print, "인쇄그쳐", kPrintDialog},
    {M::PrintPicture, F::Print, "그림인쇄해", kPrintDialog},
    {M::PrintBoxText, F::Print, "상자글인쇄해", kPrintDialog},
    {M::PrintText, F::Print, "문자인쇄해", kPrintDialog},
    {M::PrintCanvas, F::Print, "배경", kPrintDialog},
    {M::PrintFonts, F::Print, "글꼴들", kPrintDialog},
    {M::PrintPageHeight, F::Print, "용지높이", kPrintDialog},
    {M::PrintPageWidth, F::Print, "용지폭", kPrintDialog},
    {M::PrintPageNumber, F::Print, "용지수", kPrintDialog},
    {M::PrintPrinterIndex, F::Print, "프린터서열", kPrintDialog},
    {M::PrintPrinters, F::Print, "프린터들", kPrintDialog},
    {M::PrintPrinting, F::Print, "인쇄여부", kPrintDialog},
    {M::PrintTitle, F::Print, "제목", kPrintDialog},
    {M::PrintOrientation, F::Print, "인쇄방향", kPrintDialog},
    {M::PrintAlignment, F::Print, "내용정렬양식", kPrintDialog},
    {M::PrintLineSpacing, F::Print, "줄간격여부", kPrintDialog},
    {M::DataConnectPath, F::Data, "연결경로", kDataSets},
    {M::DataConnect, F::Data, "연결해", kDataSets},
    {M::DataActive, F::Data, "적용", kDataSets},
    {M::DataOpen, F::Data, "열어", kDataSets},
    {M::DataClose, F::Data, "닫아", kDataSets},
    {M::DataFirst, F::Data, "처음", kDataSets},
    {M::DataLast, F::Data, "끝", kDataSets},
    {M::DataNext, F::Data, "다음", kDataSets},
    {M::DataPrior, F::Data, "이전", kDataSets},
    {M::DataMoveTo, F::Data, "위치로", kDataSetsAndGrid},
    {M::DataEof, F::Data, "끝여부", kDataSets},
    {M::DataBof, F::Data, "처음여부", kDataSets},
    {M::DataRecordCount, F::Data, "레코드수", kDataSets},
    {M::DataRecordNumber, F::Data, "레코드위치", kDataSets},
    {M::DataFieldCount, F::Data, "필드수", kDataSets},
    {M::DataField, F::Data, "필드", kDataSets},
    {M::DataFieldValue, F::Data, "필드값", kDataSets},
    {M::DataModified, F::Data, "변경여부", kDataSets},
    {M::DataEdit, F::Data, "편집하자", kTable},
    {M::DataAppend, F::Data, "추가하자", kTable},
    {M::DataInsert, F::Data, "삽입해", kTable},
    {M::DataPost, F::Data, "갱신해", kTable},
    {M::DataPostQuery, F::Data, "기억해", kQuery},
    {M::DataCancel, F::Data, "취소해", kDataSets},
    {M::DataDelete, F::Data, "삭제해", kTable},
    {M::DataRefresh, F::Data, "적용해", kTable},
    {M::DataCancelUpdates, F::Data, "갱신취소해", kTable},
    {M::DataRevert, F::Data, "복구해", kQuery},
    {M::DataApplyUpdates, F::Data, "반영해", kQuery},
    {M::DataClearFields, F::Data, "필드지워", kTable},
    {M::DataDeleteRecords, F::Data, "레코드지워", kTable},
    {M::DataLocate, F::Data, "검색해", kTable},
    {M::DataSaveFile, F::Data, "파일저장해", kTable},
    {M::DataLoadFile, F::Data, "파일읽어", kTable},
    {M::DataAllowObjects, F::Data, "객체허용", kTable},
    {M::TableFilter, F::Data, "조건식", kTable},
    {M::TableIndexFields, F::Data, "정렬필드명", kTable},
    {M::TableMasterFields, F::Data, "주필드", kTable},
    {M::TableMasterSource, F::Data, "주테이블", kTable},
    {M::TableName, F::Data, "테이블명", kTable},
    {M::QueryConnected, F::Data, "연결여부", kQuery},
    {M::QueryInfo, F::Data, "연결정보", kQuery},
    {M::QueryLoginPrompt, F::Data, "로그인창여부", kQuery},
    {M::QueryExecute, F::Data, "실행해", kQuery},
    {M::QueryAffected, F::Data, "작업레코드수", kQuery},
    {M::QueryState, F::Data, "레코드상태", kQuery},
    {M::QueryFetchSize, F::Data, "읽기크기", kQuery},
    {M::QueryCacheSize, F::Data, "캐시크기", kQuery},
    {M::FieldBool, F::Data, "진리값", kField},
    {M::FieldNumber, F::Data, "실수값", kField},
    {M::FieldText, F::Data, "문자값", kField},
    {M::FieldKind, F::Data, "자료형", kField},
    {M::FieldDataSize, F::Data, "자료크기", kField},
    {M::FieldDefault, F::Data, "기본값", kField},
    {M::FieldFormat, F::Data, "기본형", kField},
    {M::FieldLabel, F::Data, "컬럼명", kField},
    {M::FieldName, F::Data, "이름", kField},
    {M::FieldNumberOne, F::Data, "번호", kField},
    {M::FieldPosition, F::Data, "위치", kField},
    {M::FieldIsNull, F::Data, "공백여부", kField},
    {M::FieldSize, F::Data, "크기", kField},
    {M::GridCol, F::Data, "칸", kDataGrid},
    {M::GridRow, F::Data, "줄", kDataGrid},
    {M::GridColCount, F::Data, "종칸수", kDataGrid},
    {M::GridRowCount, F::Data, "횡칸수", kDataGrid},
    {M::GridFixedCols, F::Data, "고정종칸수", kDataGrid},
    {M::GridFixedRows, F::Data, "고정횡칸수", kDataGrid},
    {M::GridLineWidth, F::Data, "표선폭", kDataGrid},
    {M::GridRowHeight, F::Data, "칸높이", kDataGrid},
    {M::GridDefaultDrawing, F::Data, "칸그리기", kDataGrid},
    {M::GridShowPictures, F::Data, "그림보기", kDataGrid},
    {M::GridShowMemos, F::Data, "메모보기", kDataGrid},
    {M::GridReadOnly, F::Data, "읽기전용", kDataGrid},
    {M::GridColWidth, F::Data, "종칸폭", kDataGrid},
    {M::GridCaption, F::Data, "칸제목바꿔", kDataGrid},
    {M::GridCellRead, F::Data, "칸내용읽어", kDataGrid},
    {M::GridCellWrite, F::Data, "칸내용써", kDataGrid},
    {M::GridSaveFile, F::Data, "파일저장해", kDataGrid},
    {M::GridCopy, F::Data, "클립보드에복사", kDataGrid},
    {M::GridCut, F::Data, "클립보드에잘라", kDataGrid},
    {M::GridPaste, F::Data, "클립보드에서붙여", kDataGrid},
    {M::TextGridCellLeft, F::Grid, "칸의좌변", kTextGrid},
    {M::TextGridCellTop, F::Grid, "칸의윗변", kTextGrid},
    {M::TextGridRowAt, F::Grid, "좌표의횡칸", kTextGrid},
    {M::TextGridColAt, F::Grid, "좌표의종칸", kTextGrid},
    {M::TextGridCellRead, F::Grid, "칸내용읽어", kTextGrid},
    {M::TextGridCellWrite, F::Grid, "칸내용써", kTextGrid},
    {M::TextGridDeleteCol, F::Grid, "종칸지워", kTextGrid},
    {M::TextGridDeleteRow, F::Grid, "횡칸지워", kTextGrid},
    {M::TextGridMoveCol, F::Grid, "종칸옮겨", kTextGrid},
    {M::TextGridMoveRow, F::Grid, "횡칸옮겨", kTextGrid},
    {M::TextGridCol, F::Grid, "선택된종칸", kTextGrid},
    {M::TextGridRow, F::Grid, "선택된횡칸", kTextGrid},
    {M::TextGridColCount, F::Grid, "종칸수", kTextGrid},
    {M::TextGridRowCount, F::Grid, "횡칸수", kTextGrid},
    {M::TextGridColWidth, F::Grid, "종칸폭", kTextGrid},
    {M::TextGridRowHeight, F::Grid, "칸높이", kTextGrid},
    {M::TextGridDefaultColWidth, F::Grid, "칸폭", kTextGrid},
    {M::TextGridDefaultDrawing, F::Grid, "칸그리기", kTextGrid},
    {M::GridFixedColor, F::Grid, "고정칸색상", kGrids},
    {M::TextGridEvenColor, F::Grid, "짝수칸색상", kTextGrid},
    {M::TextGridOddColor, F::Grid, "홀수칸색상", kTextGrid},
    {M::TextGridFixedTile, F::Grid, "고정칸타일", kTextGrid},
    {M::TextGridOddTile, F::Grid, "홀수칸타일", kTextGrid},
    {M::TextGridEvenTile, F::Grid, "짝수칸타일", kTextGrid},
    {M::TextGridFixedCols, F::Grid, "고정종칸수", kTextGrid},
    {M::TextGridFixedRows, F::Grid, "고정횡칸수", kTextGrid},
    {M::TextGridHeight, F::Grid, "표높이", kTextGrid},
    {M::TextGridLineWidth, F::Grid, "표선폭", kTextGrid},
    {M::TextGridWidth, F::Grid, "표폭", kTextGrid},
    {M::TextGridLeftCol, F::Grid, "시작종", kTextGrid},
    {M::TextGridRowHeightOf, F::Grid, "횡칸높이", kTextGrid},
    {M::TextGridTopRow, F::Grid, "시작횡", kTextGrid},
    {M::TextGridVisibleCols, F::Grid, "보이는종칸수", kTextGrid},
    {M::TextGridVisibleRows, F::Grid, "보이는횡칸수", kTextGrid},
    {M::TextGridOptions, F::Grid, "표양식", kTextGrid},
    {M::GridOptionFixedVertLine, F::Grid, "고정수직선", kGridOptions},
    {M::GridOptionFixedHorzLine, F::Grid, "고정수평선", kGridOptions},
    {M::GridOptionRangeSelect, F::Grid, "범위선택", kGridOptions},
    {M::GridOptionVertLine, F::Grid, "수직선", kGridOptions},
    {M::GridOptionHorzLine, F::Grid, "수평선", kGridOptions},
    {M::GridOptionDrawFocusSelected, F::Grid, "선택구분", kGridOptions},
    {M::GridOptionRowSizing, F::Grid, "칸높이변경", kGridOptions},
    {M::GridOptionColSizing, F::Grid, "칸폭변경", kGridOptions},
    {M::GridOptionEditing, F::Grid, "편집", kGridOptions},
    {M::GridOptionRowMoving, F::Grid, "횡칸이동", kGridOptions},
    {M::GridOptionColMoving, F::Grid, "종칸이동", kGridOptions},
    {M::GridOptionTabs, F::Grid, "탭키사용", kGridOptions},
    {M::GridOptionRowSelect, F::Grid, "종칸선택", kGridOptions},
    {M::GridOptionThumbTracking, F::Grid, "스크롤갱신", kGridOptions},
    {M::GridOptionAlwaysShowEditor, F::Grid, "항상편집", kGridOptions},
    {M::BindSource, F::Data, "데이터연결", kBoundToSource},
    {M::BindField, F::Data, "데이터필드", kDataAware},
    {M::MemoDefAttributes, F::RichText, "기본속성", kMemo},
    {M::MemoSelAttributes, F::RichText, "선택속성", kMemo},
    {M::MemoPlainText, F::RichText, "평문", kMemo},
    {M::MemoSameFont, F::RichText, "같은글꼴", kMemo},
    {M::MemoPrint, F::RichText, "인쇄해", kMemo},
    {M::MemoPrintArea, F::RichText, "인쇄영역", kMemo},
    {M::WindowPrint, F::RichText, "인쇄해", kWindow},
    {M::WindowPrintScale, F::RichText, "인쇄양식", kWindow},
    {M::OleAllowInPlace, F::Ole, "내부실행", kOle},
    {M::OleAutoActivate, F::Ole, "실행양식", kOle},
    {M::OleCanPaste, F::Ole, "붙여넣기여부", kOle},
    {M::OleIconic, F::Ole, "아이콘화", kOle},
    {M::OleLinked, F::Ole, "연결여부", kOle},
    {M::OleModified, F::Ole, "변경여부", kOle},
    {M::OleInserted, F::Ole, "삽입여부", kOle},
    {M::OleVerbs, F::Ole, "명령어들", kOle},
    {M::OleClassName, F::Ole, "OLE클래스명", kOle},
    {M::OleObject, F::Ole, "OLE객체", kOle},
    {M::OlePrimaryVerb, F::Ole, "주명령어", kOle},
    {M::OleSizeMode, F::Ole, "크기양식", kOle},
    {M::OleSourceDoc, F::Ole, "원본문서", kOle},
    {M::OleState, F::Ole, "상태", kOle},
};

// The acting members of the OLE placeholder: refused on this system.
constexpr std::string_view kRefusedOleMembers[] = {
    "파일연결해", "파일흡수해", "클래스흡수해", "객체삽입창보여", "붙여넣기", "실행해", "명령해", "문서저장해",
    "파일저장해", "파일읽어", "복사해", "객체소멸해", "객체갱신해", "명령갱신해", "닫아", "아이콘창보여",
    "객체속성창보여", "붙여넣기창보여"};

// The global entries carried out by the windowed host (host/host_builtins.cpp).
constexpr std::string_view kHostGlobals[] = {
    "문자창보여", "대화창보여", "위치대화창보여", "입력창보여", "_QVLoad_Wnd", "작업창생성", "작업창소멸",
    "창생성여부", "같이실행해", "_프로그램제목", "화면높이", "화면폭", "삑소리내", "실행파일명", "인자수", "인자",
    "파일복사", "파일지워", "파일옮겨", "파일명바꿔", "폴더선택창보여", "폴더선택창보여줘",
    // Messages between the program's windows (message_builtins.cpp).
    "_프로그램핸들", "Postmessage", "Sendmessage", "FindWindow",
    // The screen, pointer, keys and hints (screen_builtins.cpp).
    "마우스좌표X", "마우스좌표Y", "화면커서", "커서추가", "화면글꼴들", "화면저장해", "자판상태", "풍선말숨겨",
    "풍선말색상", "풍선말시간", "풍선말최소시간", "풍선말숨김시간", "정보창보여",
    // Objects and events at run time (object_builtins.cpp).
    "객체형", "제거해", "아이콘빼", "사건연결해", "사건실행해", "생성해", "_창읽어"};

// Upper-cases the class and the member separately and joins them with a dot. A dotted member such
// as 출력방식.효과 therefore yields CLASS.출력방식.효과, with two dots. listed_, handlers_, find and listed
// all go through this function, so callers may pass names in any case that upperName folds.
std::string Key(std::string_view cls, std::string_view member) {
    return platform::upperName(cls) + "." + platform::upperName(member);
}

} // namespace

// A span over the static rows, valid for the whole run. Member names are UTF-8, as they appear in
// the source.
std::span<const MemberRow> HostMemberRows() { return kRows; }

// The names are UTF-8. The completeness report converts them to the catalogue's code page before
// comparing.
std::span<const std::string_view> HostGlobalNames() { return kHostGlobals; }

// UTF-8 member names of TQVOLEContainer. The completeness report prefixes them with the class to
// form its refusal keys.
std::span<const std::string_view> RefusedOleMembers() { return kRefusedOleMembers; }

MemberTable::MemberTable() {
    // Every class member of the catalogue goes into listed_, in the catalogue's own code page.
    // Global entries, which have an empty owner, are skipped because this table holds only
    // members.
    const library::Catalogue catalogue = library::readBuiltInCatalogue();
    for (const library::CatalogueEntry& entry : catalogue.entries) {
        if (!entry.owner.empty())
            listed_.insert(Key(entry.owner, entry.name));
    }
    // The row's UTF-8 class and member are converted to the catalogue's code page before keying,
    // so the keys match those of listed_. A key the catalogue does not list is dropped silently,
    // so a row may name classes that lack that member. emplace never replaces an existing handler,
    // which gives earlier rows precedence.
    const auto add = [this](std::string_view cls, std::string_view member, Handler handler) {
        const std::string key =
            Key(platform::codepage::utf8ToCp949(cls), platform::codepage::utf8ToCp949(member));
        if (listed_.contains(key))
            handlers_.emplace(key, handler);
    };
    // One flag per MemberId, indexed by the enum's value and zero-initialised. Every id's value
    // must be below kMemberIdCount.
    bool seen[kMemberIdCount] = {};
    for (const MemberRow& row : kRows) {
        // The check is on the id, not the name. Many rows share a name, such as 할당해 in the rows
        // for kAssignable, kTextList, kPen, kBrush, kFont, kPictures and kWindowScrollBar, but an
        // id may head only one row. The throw leaves the first call to Members().
        if (seen[static_cast<int>(row.id)])
            throw std::logic_error("a member handler listed twice: " + std::string(row.member));
        seen[static_cast<int>(row.id)] = true;
        // A row makes one attempt per class in its list. The M::Name and M::Spare rows, for
        // example, try all 35 classes of kNamed.
        for (std::string_view cls : row.classes)
            add(cls, row.member, {row.id, row.family});
    }
    // Refused members all share one id and family. They are added after every row, so a row that
    // already gave TQVOLEContainer one of these names would keep its own handler.
    for (std::string_view member : kRefusedOleMembers)
        add("TQVOLEContainer", member, {MemberId::Refused, MemberFamily::Refused});
    // Refused heads no row, so it is marked here. Without this, the final check would throw for
    // it.
    seen[static_cast<int>(MemberId::Refused)] = true;
    // Every id from 0 to kMemberIdCount - 1 must have been seen. A MemberId added without a row
    // therefore fails at construction instead of leaving the member unhandled.
    for (const bool rowSeen : seen) {
        if (!rowSeen)
            throw std::logic_error("a member handler without a row");
    }
}

std::optional<MemberTable::Handler> MemberTable::find(std::string_view cls, std::string_view member) const {
    // Both parts are upper-cased by Key, so the caller's case does not matter. The text must still
    // be in the catalogue's code page, as the catalogue's own names are.
    const auto found = handlers_.find(Key(cls, member));
    if (found == handlers_.end())
        return std::nullopt;
    // The handler is returned by value. It is nullopt when the catalogue lacks the key or when no
    // row or refusal covers a listed key.
    return found->second;
}

bool MemberTable::listed(std::string_view cls, std::string_view member) const {
    // True for every catalogue member, handled or not. find and listed disagree exactly on the
    // catalogue members that no row or refusal covers.
    return listed_.contains(Key(cls, member));
}

const MemberTable& Members() {
    // A function-local static, so the catalogue is read and the rows are checked on the first call
    // only. If the constructor throws, the exception leaves that call and a later call builds the
    // table again.
    static const MemberTable table;
    return table;
}

} // namespace hanu::runtime::core
