/*
 * Builds the whole-project listing text. A Listing takes windows one at a time: first the window's
 * own events, then each owned object's events or, for a function object, its filled function
 * slots; table, SQL and grid objects add nothing. Every block is pushed onto the front of a deque,
 * so later blocks stand above earlier ones. Text then puts the init block and the title block on
 * top and joins the entries with CR LF. CommandListing feeds the windows in list order, and
 * WholeProjectListing clears the globals and undo information before it runs the listing with a
 * loader that reads inactive windows from their files.
 */
#include "project/command_listing.h"

#include "objects/event_text.h"
#include "objects/kind_lists.h"
#include "objects/object_kind.h"
#include "platform/codepage.h"
#include "project/io_object.h"
#include "project/user_functions.h"
#include "script/byte_classes.h"
#include "script/script_system.h"

#include <deque>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace hanu::project {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kSeparator = "//______________________________________________________";
constexpr std::string_view kCommentStart = "//";
constexpr std::string_view kTitleIndent = "//       ";
constexpr std::string_view kCaptionGap = " :   ";
// Each block starts with this many empty entries, which become the empty lines between blocks once
// the entries are joined.
constexpr int kEmptyLinesBeforeBlock = 3;

// A function-local static, so the conversion to CP949 runs once, on the first call, and the text
// is kept after that.
const std::string& WholeListingWords() {
    static const std::string words = platform::codepage::utf8ToCp949(" 전체 명령어");
    return words;
}

const std::string& InitCommandsCaption() {
    static const std::string caption = platform::codepage::utf8ToCp949("초기화 명령어");
    return caption;
}

std::string Trimmed(std::string_view text) { return std::string(script::bytes::trimBlanks(text)); }

// "//" and the quoted name, then the caption after its gap.
std::string Header(const std::string& name, const std::string& caption) {
    return std::string(kCommentStart) + '"' + name + '"' + std::string(kCaptionGap) + caption;
}

// Kinds whose command texts the listing leaves out: the data objects.
bool LeftOut(objects::ObjectKind kind) {
    return kind == objects::kind::Table || kind == objects::kind::SQL || kind == objects::kind::DBGrid;
}

// The name an object's header gives it: the window's name for the window itself; the
// parent's name and the object's for an object; a menu item is named after the menu item
// it belongs to (an item of the menu bar itself, which has none, after its window).
std::string HeaderName(const objects::Component& object) {
    // A window is its own window, so its header has its name alone, with no dot.
    if (&object == &object.window())
        return object.QVName();
    const objects::Component* parent = object.parent();
    // An item whose parent is not a menu item is taken as an item of the menu bar and named after
    // the window: in window "W", item "Open" gets the header name "W.Open".
    if (object.kind() == objects::kind::MenuItem && (!parent || parent->kind() != objects::kind::MenuItem))
        parent = &object.window();
    // An object without a parent gets a header name that starts with the dot, such as ".Name".
    return (parent ? parent->QVName() : std::string()) + '.' + object.QVName();
}

// The text built from the top: every block goes above the ones before it.
class Listing {
public:
    void AddWindow(const objects::Component& window) {
        // The window is read with the Form kind's event list, whatever kind it reports.
        AddEvents(window, objects::kind::Form);
        for (const auto& owned : window.components()) {
            const objects::Component& object = *owned;
            const objects::ObjectKind kind = object.kind();
            if (kind == objects::kind::Function)
                AddFunctions(object);
            else if (!LeftOut(kind))
                AddEvents(object, kind);
        }
    }

    // This is meant to follow the last AddWindow, because it pushes the init block and the title
    // block in front of everything added so far. The init block is added first and ends up just
    // below the title. Init commands that trim to nothing add no init block.
    std::string Text(const std::string& projectName, const std::string& initCommands) {
        const std::string init = Trimmed(initCommands);
        if (!init.empty())
            AddBlock({std::string(kSeparator), Header(projectName, InitCommandsCaption()), init});
        const std::string title = std::string(kTitleIndent) + projectName + WholeListingWords();
        const std::string separator(kSeparator);
        // The title block ends with an empty entry, so one more empty line comes before the three
        // that open the first block.
        lines_.insert(lines_.begin(), {separator, std::string(kCommentStart), title, std::string(kCommentStart),
                                       separator, std::string()});
        std::string text;
        // Entries are joined with CR LF between them and none after the last one. An entry that
        // holds line breaks of its own keeps them.
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (i > 0)
                text += kLineBreak;
            text += lines_[i];
        }
        return text;
    }

private:
    void AddEvents(const objects::Component& object, objects::ObjectKind kind) {
        for (const objects::EventId event : objects::KindEvents(kind)) {
            // An event whose text is blank or only blanks gives no block.
            const std::string text = Trimmed(objects::GetEventText(object, event));
            if (text.empty())
                continue;
            AddBlock({std::string(kSeparator), Header(HeaderName(object), objects::EventName(event)),
                      std::string(kSeparator), text});
        }
    }

    void AddFunctions(const objects::Component& function) {
        // Every slot is tried, and a slot whose head gives no name counts as empty. A filled
        // slot's block puts the trimmed head above a header with an empty caption.
        for (int slot = 0; slot < kFunctionSlots; ++slot) {
            const std::string head = FunctionHead(function, slot);
            if (SplitFunctionHead(head).name.empty())
                continue;
            AddBlock({std::string(kSeparator), Trimmed(head), Header(HeaderName(function), std::string()),
                      std::string(kSeparator), Trimmed(FunctionBody(function, slot))});
        }
    }

    // The block's lines below three empty lines, on top of the text.
    void AddBlock(std::initializer_list<std::string> lines) {
        std::vector<std::string> block(kEmptyLinesBeforeBlock);
        block.insert(block.end(), lines);
        // The whole block goes in at the front in one insert, so its own lines keep their order.
        lines_.insert(lines_.begin(), block.begin(), block.end());
    }

    // A command text stands as one entry: its own line breaks stay inside it.
    std::deque<std::string> lines_;
};

} // namespace

std::string CommandListing(const TInOutObject& project, const InactiveWindowLoader& loadInactive) {
    Listing listing;
    for (const auto& [name, record] : project.WindowList()) {
        // A record that is not loaded is left out when the loader is empty.
        if (record->loaded())
            listing.AddWindow(*record->Form);
        else if (loadInactive)
            loadInactive(*record, [&listing](const objects::Component& window) { listing.AddWindow(window); });
    }
    return listing.Text(project.ProjectName(), project.InitCommands);
}

InactiveWindowLoader LoadFromWindowFile(TInOutObject& project) {
    // The loader holds the project by reference and must not be called after the project is gone.
    return [&project](TIOForm& record, const WindowVisitor& read) {
        std::unique_ptr<objects::Component> window;
        try {
            window = project.LoadWindowFile(record.FileName);
        } catch (const std::exception& error) {
            // The exception's message goes to the error box. read is not called, so this window
            // gets no block.
            project.Ask().ErrorBox(error.what());
            return;
        }
        read(*window);
        // The window's release is posted, and the barrier wait carries out that release and
        // everything posted before it. The window is therefore gone before the next record is
        // loaded.
        project.PostRelease(std::move(window));
        project.Bus().WaitForBarrier();
    };
}

std::string WholeProjectListing(TInOutObject& project) {
    BusyCursor busy(project.Ask());
    if (script::ScriptSystem* script = project.Script())
        script->globals.clear();
    for (const auto& [name, record] : project.WindowList())
        if (record->loaded())
            project.Designer().ForgetUndo(*record->Form);
    return CommandListing(project, LoadFromWindowFile(project));
}

} // namespace hanu::project
