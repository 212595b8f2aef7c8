// The members the windowed host carries out, as data: each row names one handler (a MemberId),
// the member it serves and the classes it serves it for. The host binds every id to the code
// of its family (host/member_dispatch.cpp); keeping the rows here, without Qt, lets the
// completeness list and `hanuc runtime missing` say which catalogue keys have no handler.
// A row's classes are filtered by the catalogue: a class that does not list the member gets
// no handler for it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace hanu::runtime::core {

// The family a handler belongs to: the host has one function per family.
enum class MemberFamily : int {
    Widget, Common, Control, Canvas, Pen, Brush, Font, Bitmap, PictureBox, PictureImage, MultiButton, Tray, Dialog, Print,
    Function, Component, Browser, Media, Data, Scroll, Frame, Grid, RichText, Ole, Refused, Count
};

enum class MemberId : int {
    // Widgets, windows, menu items, timers and text lists (QueryLines: a query's SQL text).
    Caption, Text, Lines, QueryLines, Left, Top, Width, Height, ClientWidth, ClientHeight, Visible, Showing, Enabled, Name,
    Handle, ParentWindow, Color, Checked, Interval, Spare, ModalResult, ItemIndex, Modified, SelectedText, Focused,
    Hint, Show, Hide, Close, ShowModal, Press, Click, Focus, SelectAll, Clear, Resize, SetBounds, Raise, Lower,
    Repaint, Update, Copy, Cut, Paste, Count, WholeText, Add, Insert, Delete, Line, IndexOf, Font, Background,
    ListLoad, ListSave, ListMove, ListExchange, ListValue, ListName, ListIndexOfName, ListEquals, ListAssign,
    ListAppend, ListBeginUpdate, ListEndUpdate,
    // The rest of the common set of visual objects.
    Assign, ObjectAt, Ctl3D, Framed, ParentColor, ParentFont, ParentCtl3D, ParentShowHint, Cursor, DragCursor,
    Align, TabOrder, TabStop, Parent, PopupMenu, WidgetBrush, Alignment, ShowHint,
    // Members of one class or a few: windows, edits and memos, list and combo boxes, check
    // boxes, labels, panels, buttons and menu items.
    WindowState, WindowFrame, WindowStyle, ActiveWindow, ActiveControl, FocusControl, ObjectsAt, ObjectCount,
    KeyPreview, MainWindow, SystemMenu, MaximizeButton, MinimizeButton, RoundWindow, WindowIcon,
    CaptionLeftActive,
    CaptionLeftInactive, CaptionRightActive, CaptionRightInactive, StandardColors, Scaled,
    ReadOnly, Password, MaxLength, MaxTextLength, SelStart, SelLength, ClearSelection, HideSelection,
    WordWrap, ScrollBars, WantReturns, WantTabs, MemoFind,
    MultiSelect, SelCount, Selected, Sorted, Columns, DropDownCount, DroppedDown, SelectText, ComboStyle,
    ValueChecked, ValueUnchecked, Transparent, AutoSize, ShadowColor,
    BevelOuter, Tile, TileAligned,
    Glyph, GlyphLayout, GlyphCount, ButtonKind, ShortCut,
    // Canvases.
    CanvasMoveTo, CanvasLineTo, CanvasRectangle, CanvasEllipse, CanvasFillRect, CanvasFrameRect, CanvasArc,
    CanvasChord, CanvasDraw, CanvasStretchDraw, CanvasCopyRect, CanvasTextOut, CanvasTextRect, CanvasTextWidth,
    CanvasTextHeight, CanvasPixel, CanvasRepaint, CanvasWidth, CanvasHeight, CanvasCopyMode, CanvasHandle,
    CanvasPen, CanvasBrush, CanvasFont,
    // Pens, brushes, fonts.
    PenColor, PenWidth, PenStyle, PenMode, PenHandle, PenAssign,
    BrushColor, BrushStyle, BrushBitmap, BrushHandle, BrushAssign,
    FontName, FontSize, FontHeight, FontColor, FontPitch, FontStyle, FontHandle, FontAssign,
    // Bitmaps.
    BitmapLoad, BitmapSave, BitmapClear, BitmapEmpty, BitmapWidth, BitmapHeight, BitmapTransparent, BitmapModified,
    BitmapCanvas, BitmapHandle, BitmapAssign,
    // Picture boxes: the picture, and the operations on it and printing it.
    PicturePicture, PictureClear,
    PicturePrint, PictureBrightness, PictureAdd, PictureSubtract, PictureMultiply, PixelAnd, PixelOr, PixelXor,
    PictureInvert, PixelShiftLeft, PixelShiftRight, PictureAnd, PictureOr, PictureXor, PictureErode, PictureDilate,
    PictureMirror, PictureEmboss, PictureAfterimage, PictureMosaic,
    // Multi-buttons.
    MultiPress, MultiAllowAllUp, MultiGroup, MultiDown, MultiGlyph, MultiStyle, MultiLayout, MultiMargin,
    MultiNumGlyphs, MultiSpacing, MultiClickSound, MultiEnterSound, MultiAutoTextColor, MultiRepeat,
    // The drawing board: its tray icon, the spare icons (in their order) and the two canvases.
    TrayIcon, TrayShown, TrayLeftPopup, TrayOnly, TrayHint, TrayFront, TrayBack,
    TraySpareIcon0, TraySpareIcon1, TraySpareIcon2, TraySpareIcon3, TraySpareIcon4, TraySpareIcon5, TraySpareIcon6,
    TraySpareIcon7, TraySpareIcon8, TraySpareIcon9,
    // The file, colour and font dialogs.
    DialogShow, DialogFileName, DialogFilter, DialogFilterIndex, DialogFiles, DialogDefaultExt, DialogFolder,
    DialogTitle, DialogReadOnly, DialogMultiSelect, DialogColor, DialogFont, DialogDevice,
    // The print dialog and its job.
    PrintShow, PrintSetup, PrintBegin, PrintEnd, PrintNewPage, PrintAbort, PrintPicture, PrintBoxText, PrintText,
    PrintCanvas, PrintFonts, PrintPageHeight, PrintPageWidth, PrintPageNumber, PrintPrinterIndex, PrintPrinters,
    PrintPrinting, PrintTitle, PrintOrientation, PrintAlignment, PrintLineSpacing,
    // Our own drawn components: the gauge, the effect label and the picture box's effect.
    GaugeBackColor, GaugeBarColor1, GaugeBarColor2, GaugeBarColor3, GaugeBorder, GaugeSect, GaugeKind, GaugeMax,
    GaugeMin, GaugePosition, GaugeShowText,
    LabelOutlined, LabelOutlineColor, LabelShadowColor, LabelShadowLength, LabelTransparent, LabelRaiseSunk,
    LabelBitmapFit, LabelTextAlign, LabelColor,
    PictureEffect, PictureBoxWidth, PictureDrawEffect, PictureEffectDialog, PictureShaped,
    // The file list view and the folder tree.
    BrowserReadOnly, BrowserDrag, BrowserFolder, BrowserParent, FileViewSelected, FileViewStyle,
    FileViewReadOnlyColor, FileViewHiddenColor, FileViewMultiSelect, TreeReload, TreeExpand, TreeRemoveFolder,
    TreeAddFolder, TreeDrive, TreeDropped,
    // The media player's volume levels.
    VolumeMaster, VolumeRecording, VolumeWave, VolumeCd,
    // The media player: its file, playing, seeking and the play range, its facts, recording
    // and the disc tray.
    MediaFileName, MediaOpen, MediaClose, MediaPlay, MediaStop, MediaPause, MediaResume, MediaRewind,
    MediaStepForward, MediaStepBack, MediaNext, MediaPrevious, MediaPosition, MediaLength, MediaStart, MediaEnd,
    MediaTimeFormat, MediaMode, MediaAutoOpen, MediaAutoRewind, MediaDeviceType, MediaDeviceId, MediaTracks,
    MediaTrackLength, MediaTrackPosition, MediaVideoWidth, MediaVideoHeight, MediaStep, MediaRecord,
    MediaRecordInsert, MediaRecordPause, MediaRecordEnd, MediaRecordPlay, MediaRecordSave, MediaEject,
    MediaCloseTray,
    // The animation.
    AnimationPicture, AnimationStretch, AnimationPlaying, AnimationLoop, AnimationAutoSize, AnimationFrame,
    AnimationTransparent,
    // Scroll bars: the scroll-bar object and a window's own two (TControlScrollBar), the
    // window's automatic scrolling and the arranging of its MDI children.
    ScrollKind, ScrollMin, ScrollMax, ScrollPosition, ScrollSmallChange, ScrollLargeChange,
    WindowHorzScrollBar, WindowVertScrollBar, WindowAutoScroll, WindowArrangeIcons, WindowCascade,
    BarAssign, BarIncrement, BarKind, BarMargin, BarPosition, BarRange, BarTracking, BarVisible,
    // Frames and strips: panel bevels, button margins, the splitter, the dock and its toolbars,
    // and the fill pictures of the gauge and the effect label.
    PanelBevelInner, PanelBevelWidth, PanelBorderWidth, ButtonMargin, ButtonSpacing, SplitterMinSize,
    DockPicture, DockTransparent, DockFlatToolbars, ToolbarCloseButton, ToolbarDragHandle, ToolbarFullSize,
    ComponentPicture,
    // User-function objects: the library their functions are declared in.
    FunctionConnected, FunctionLibrary, FunctionConvention,
    // Table and query objects, their fields, the data grid and the bindings of data-aware objects.
    DataConnectPath, DataConnect, DataActive, DataOpen, DataClose, DataFirst, DataLast, DataNext, DataPrior,
    DataMoveTo, DataEof, DataBof, DataRecordCount, DataRecordNumber, DataFieldCount, DataField, DataFieldValue,
    DataModified, DataEdit, DataAppend, DataInsert, DataPost, DataPostQuery, DataCancel, DataDelete, DataRefresh,
    DataCancelUpdates, DataRevert, DataApplyUpdates, DataClearFields, DataDeleteRecords, DataLocate, DataSaveFile,
    DataLoadFile, DataAllowObjects,
    TableFilter, TableIndexFields, TableMasterFields, TableMasterSource, TableName,
    QueryConnected, QueryInfo, QueryLoginPrompt, QueryExecute, QueryAffected, QueryState, QueryFetchSize,
    QueryCacheSize,
    FieldBool, FieldNumber, FieldText, FieldKind, FieldDataSize, FieldDefault, FieldFormat, FieldLabel, FieldName,
    FieldNumberOne, FieldPosition, FieldIsNull, FieldSize,
    GridCol, GridRow, GridColCount, GridRowCount, GridFixedCols, GridFixedRows, GridLineWidth, GridRowHeight,
    GridDefaultDrawing, GridShowPictures, GridShowMemos, GridReadOnly, GridColWidth, GridCaption, GridCellRead,
    GridCellWrite, GridSaveFile,
    BindSource, BindField, GridCopy, GridCut, GridPaste,
    // The text grid, its options object and the fixed colour both grids have.
    TextGridCellLeft, TextGridCellTop, TextGridRowAt, TextGridColAt, TextGridCellRead, TextGridCellWrite,
    TextGridDeleteCol, TextGridDeleteRow, TextGridMoveCol, TextGridMoveRow, TextGridCol, TextGridRow,
    TextGridColCount, TextGridRowCount, TextGridColWidth, TextGridRowHeight, TextGridDefaultColWidth,
    TextGridDefaultDrawing, GridFixedColor, TextGridEvenColor, TextGridOddColor, TextGridFixedTile,
    TextGridOddTile, TextGridEvenTile, TextGridFixedCols, TextGridFixedRows, TextGridHeight, TextGridLineWidth,
    TextGridWidth, TextGridLeftCol, TextGridRowHeightOf, TextGridTopRow, TextGridVisibleCols, TextGridVisibleRows,
    TextGridOptions,
    GridOptionFixedVertLine, GridOptionFixedHorzLine, GridOptionRangeSelect, GridOptionVertLine,
    GridOptionHorzLine, GridOptionDrawFocusSelected, GridOptionRowSizing, GridOptionColSizing, GridOptionEditing,
    GridOptionRowMoving, GridOptionColMoving, GridOptionTabs, GridOptionRowSelect, GridOptionThumbTracking,
    GridOptionAlwaysShowEditor,
    // The memo's rich text: its two text attributes (TTextAttrib, served by the font members),
    // pasting and printing; a window printed.
    MemoDefAttributes, MemoSelAttributes, MemoPlainText, MemoSameFont, MemoPrint, MemoPrintArea, WindowPrint,
    WindowPrintScale,
    // The OLE container: a placeholder that never holds an object.
    OleAllowInPlace, OleAutoActivate, OleCanPaste, OleIconic, OleLinked, OleModified, OleInserted, OleVerbs,
    OleClassName, OleObject, OlePrimaryVerb, OleSizeMode, OleSourceDoc, OleState,
    // Members refused on this system (error 103).
    Refused,
    Count_,
};

inline constexpr int kMemberIdCount = static_cast<int>(MemberId::Count_);

struct MemberRow {
    MemberId id;
    MemberFamily family;
    std::string_view member;                  // UTF-8, as the catalogue spells it
    std::span<const std::string_view> classes; // catalogue class names
};

// Every row, in no particular order; each id appears once.
std::span<const MemberRow> HostMemberRows();
// The members of the OLE container refused on this system (UTF-8): no OLE server exists.
std::span<const std::string_view> RefusedOleMembers();
// The global entries the windowed host carries out itself (the rest are the library's).
std::span<const std::string_view> HostGlobalNames();

// The rows resolved against the catalogue: "CLASS.MEMBER" (upper-cased, CP949) → handler.
class MemberTable {
public:
    struct Handler {
        MemberId id;
        MemberFamily family;
    };

    MemberTable();
    // The handler of a member for the live object's class (both CP949, any case).
    std::optional<Handler> find(std::string_view cls, std::string_view member) const;
    // Whether the catalogue lists the member for the class.
    bool listed(std::string_view cls, std::string_view member) const;

private:
    std::unordered_map<std::string, Handler> handlers_;
    std::unordered_set<std::string> listed_;
};

// The shared table of the process (made on first use; read-only afterwards).
const MemberTable& Members();

} // namespace hanu::runtime::core
