/*
 * Creates designed windows and palette objects. A per-kind table gives each kind's default size,
 * script-name proposal and component-name base. CreateObject chooses the container that the drawn
 * rectangle belongs to, gives the object unique names on the window, sets its bounds, has the
 * window adopt it, and finally applies the settings that a new object of its kind starts with.
 * NewWindow builds a form whose main menu is already adopted and selected.
 */
#include "objects/creation.h"

#include "objects/unique_names.h"

#include "platform/codepage.h"

#include <stdexcept>

namespace hanu::objects {
namespace {

// Visual objects get their default size only for a rectangle smaller than this.
constexpr int kMinimumDrawnSize = 2;
// The splitter keeps this width even for a dragged rectangle.
constexpr int kSplitterWidth = 7;
// Heights the platform controls give themselves ("height unchanged").
constexpr int kScrollBarHeight = 16;
constexpr int kGaugeHeight = 20;
constexpr int kSplitterHeight = 100;
constexpr std::int64_t kBorderSingle = 1;
constexpr std::int64_t kBevelRaised = 2;
constexpr std::int64_t kMultiBtnStyleIE4 = 4;
constexpr std::int64_t kBevelNone = 0;
constexpr std::string_view kKoreanFont = "돋움";
// The pixel height of a 12-point font on the 96-dpi screen windows are designed on.
constexpr std::int64_t kTwelvePointHeight = -16;

// Indexed by kind; kinds 0, 2 and 36 are not created here.
constexpr CreationDefaults kDefaults[kKindCount] = {
    {},
    {kNonVisualSize, kNonVisualSize, "사용자함수0", kNonVisualPrefix},
    {},
    {128, 24, "멀티이름표0", "QVMultiLabel"},
    {112, 18, "에디트0", "QVEdit"},
    {160, 120, "메모0", "QVMemo"},
    {96, 18, "체크박스0", "QVCheckBox"},
    {104, 18, "라디오버튼0", "QVRadioButton"},
    {160, 120, "리스트박스0", "QVListBox"},
    {120, 18, "콤보박스0", "QVComboBox"},
    {160, 60, "그룹박스0", "QVGroupBox"},
    {160, 60, "밑판0", "QVPanel"},
    {80, 30, "버튼0", "QVButton"},
    {240, 120, "문자표0", "QVStringGrid"},
    {160, 120, "그림판0", "QVMulImage"},
    {160, kScrollBarHeight, "스크롤바0", "QVScrollBar"},
    {kSplitterWidth, kSplitterHeight, "분할대0", "QVSplitter"},
    {kNonVisualSize, kNonVisualSize, "시계0", kNonVisualPrefix},
    {160, 120, "매체재생기0", "QVMediaPlayer"},
    {160, 120, "OLE도구0", "QVOleContainer"},
    {kNonVisualSize, kNonVisualSize, "파일관리창0", kNonVisualPrefix},
    {160, kGaugeHeight, "눈금계0", "QVProgressBar"},
    {kNonVisualSize, kNonVisualSize, "색상창0", kNonVisualPrefix},
    {kNonVisualSize, kNonVisualSize, "글꼴창0", kNonVisualPrefix},
    {160, 60, "멀티버튼0", "QVMultiBtn"},
    {kNonVisualSize, kNonVisualSize, "인쇄창0", kNonVisualPrefix},
    {80, 24, "이름표0", "QVLabel"},
    {160, 60, "합판0", "QVDock"},
    {128, 24, "툴바0", "QVToolbar"},
    {80, 60, "동화0", "QVAniGif"},
    {160, 120, "파일탐색0", "QVFileVw"},
    {160, 120, "폴더탐색0", "QVDirTree"},
    {kNonVisualSize, kNonVisualSize, "화판0", kNonVisualPrefix},
    {kNonVisualSize, kNonVisualSize, "테이블0", kNonVisualPrefix},
    {kNonVisualSize, kNonVisualSize, "질의0", kNonVisualPrefix},
    {240, 120, "자료표0", "QVDBGrid"},
    {},
};

// An empty scriptName marks a kind not created here; isValidKind is checked first so the table is
// never indexed out of range.
bool isCreatable(ObjectKind k) { return isValidKind(k) && !kDefaults[k].scriptName.empty(); }

// Narrows the 64-bit property value to int for the rectangle arithmetic.
int intOf(const Component& c, std::string_view name) { return static_cast<int>(c.GetInteger(name)); }

// The settings of a new object beyond its bounds and names.
void applyCreationSettings(Component& object, ObjectKind k, const Component& window, bool koreanFontInstalled) {
    // The script name is set before this call, so captions, texts and first lines start out equal
    // to it.
    const std::string name = object.QVName();
    // The font name is converted to CP949 like the other text; the multi-label keeps its class's
    // font height.
    if (koreanFontInstalled && (k == kind::MultiLabel || k == kind::MultiBtn || k == kind::Label)) {
        object.Set("Font.Name", platform::codepage::utf8ToCp949(kKoreanFont));
        if (k != kind::MultiLabel)
            object.Set("Font.Height", kTwelvePointHeight);
    }
    switch (k) {
    case kind::Function: object.Set("DLLUsed", true); break;
    case kind::MultiLabel: object.Set("Items.Strings", std::vector<std::string>{name}); break;
    case kind::Edit:
    case kind::ComboBox: object.Set("Text", name); break;
    case kind::Memo:
        object.Set("Lines.Strings", std::vector<std::string>{name});
        object.Set("WordWrap", false);
        break;
    case kind::ListBox: object.Set("Items.Strings", std::vector<std::string>{name}); break;
    case kind::Panel:
        object.Set("Caption", name);
        object.Set("BorderStyle", kBorderSingle);
        object.Set("BevelInner", kBevelRaised);
        break;
    case kind::CheckBox:
    case kind::RadioButton:
    case kind::GroupBox:
    case kind::BitBtn:
    case kind::OleContainer:
    case kind::Label:
    case kind::Toolbar: object.Set("Caption", name); break;
    case kind::MultiBtn:
        object.Set("Caption", name);
        object.Set("Style", kMultiBtnStyleIE4);
        break;
    case kind::MulImage:
        // The window's BorderStyle is copied into QVBorderStylePrev only when the window publishes
        // that property.
        if (window.HasProperty("BorderStyle"))
            object.Set("QVBorderStylePrev", window.GetInteger("BorderStyle"));
        break;
    case kind::MediaPlayer: object.Set("BevelOuter", kBevelNone); break;
    case kind::AniGif: object.Set("Animated", true); break;
    case kind::FileVw: object.Set("ColumnClick", false); break;
    default: break;
    }
}

// Properties hold 64-bit integers, so each int is widened first; Set throws for a value of another
// type.
void setBounds(Component& c, int left, int top, int width, int height) {
    c.Set("Left", std::int64_t{left});
    c.Set("Top", std::int64_t{top});
    c.Set("Width", std::int64_t{width});
    c.Set("Height", std::int64_t{height});
}

} // namespace

CreationDefaults CreationDefaultsOf(ObjectKind k) {
    if (!isCreatable(k))
        throw std::invalid_argument("objects of this kind are not created from the palette");
    return kDefaults[k];
}

// The table holds UTF-8; the proposal is returned in CP949.
std::string ScriptNameProposal(ObjectKind k) { return platform::codepage::utf8ToCp949(CreationDefaultsOf(k).scriptName); }

std::unique_ptr<Component> NewWindow(std::string_view componentName, std::string_view scriptName) {
    auto window = std::make_unique<Component>(*ClassOfKind(kind::Form));
    window->SetName(std::string(componentName));
    window->SetQVName(std::string(scriptName));
    window->Set("MainFormed", true);
    window->Set("QVVisibled", true);
    auto menu = std::make_unique<Component>(MainMenuClass());
    menu->SetName(std::string(kMainMenuName));
    // The menu is both owned by and parented to the window; the window's Menu property names it by
    // its component name.
    Component& adopted = window->Adopt(std::move(menu), *window);
    window->Set("Menu", adopted.Name());
    return window;
}

Component& CreateObject(ObjectKind k, Component& target, Rect rect, bool koreanFontInstalled) {
    const CreationDefaults defaults = CreationDefaultsOf(k);
    Component& window = target.window();
    // The window is found through the owner chain; anything other than a form there is rejected
    // before an object is made.
    if (window.kind() != kind::Form)
        throw std::invalid_argument("objects are created on a designed window");

    Component* container = &target;
    // Example: a target button at Left 40, Top 30 inside a panel, with rect origin 5, 5, gives 45,
    // 35 and the panel as container. Only one level is climbed, and a target without a parent
    // falls back to the window.
    if (&target != &window && (!isContainerKind(target.kind()) || isNonVisualKind(target.kind()))) {
        rect.left += intOf(target, "Left");
        rect.top += intOf(target, "Top");
        container = target.parent() ? target.parent() : &window;
    }

    auto created = std::make_unique<Component>(*ClassOfKind(k));
    Component& object = *created;
    // Both names are chosen while the new object is still unowned.
    object.SetQVName(UniqueScriptName(window, ScriptNameProposal(k)));
    object.SetName(UniqueComponentName(window, defaults.componentBase));

    if (isNonVisualKind(k)) {
        int left = rect.left;
        int top = rect.top;
        // Non-visual objects always sit on the window, so a position in a container's coordinates
        // is shifted by the container's Left and Top.
        if (container != &window) {
            left += intOf(*container, "Left");
            top += intOf(*container, "Top");
        }
        setBounds(object, left, top, kNonVisualSize, kNonVisualSize);
        window.Adopt(std::move(created), window);
    } else {
        // Example: a 1 × 50 drag does not count as drawn, so a button keeps the rectangle's origin
        // but takes the table's 80 × 30.
        const bool drawn = rect.width >= kMinimumDrawnSize && rect.height >= kMinimumDrawnSize;
        int width = drawn ? rect.width : defaults.width;
        const int height = drawn ? rect.height : defaults.height;
        // The splitter keeps width 7 even for a drawn rectangle; its height follows the rule
        // above.
        if (k == kind::Splitter)
            width = kSplitterWidth;
        setBounds(object, rect.left, rect.top, width, height);
        window.Adopt(std::move(created), *container);
    }
    // Settings come after adoption. object stays valid because only the unique_ptr was moved.
    applyCreationSettings(object, k, window, koreanFontInstalled);
    return object;
}

} // namespace hanu::objects
