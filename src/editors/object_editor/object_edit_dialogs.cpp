// The "…" button of the property page: the dialog each row opens and what its answer does.
#include "editors/connection_dialog/connection_dialog.h"
#include "editors/object_editor/choice_dialogs.h"
#include "editors/object_editor/media_probe.h"
#include "editors/object_editor/object_edit_form.h"
#include "editors/object_editor/property_table_model.h"
#include "editors/object_editor/rows/blank_text.h"
#include "editors/object_editor/rows/grid_rows.h"
#include "editors/object_editor/rows/property_access.h"
#include "components/dialogs/fx_select_dialog.h"
#include "components/dialogs/property_dialogs.h"
#include "components/property_readers.h"
#include "components/stored_pictures.h"
#include "editors/menu_editor/menu_editor.h"
#include "project/environment_messages.h"
#include "components/qt_text.h"
#include "platform/codepage.h"
#include "project/function_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace hanu::editors {
namespace {

using objects::Component;
using objects::PropertyId;
namespace kind = objects::kind;

// Rows whose button opens the colour chooser, whatever the object's kind.
constexpr PropertyId kColourRows[] = {37, 41, 46, 78, 83, 92, 137, 138, 139, 140, 144, 145, 146, 147};
constexpr PropertyId kRowFont = 49, kRowGridOptions = 80, kRowFileName = 43, kRowClickSound = 95;
constexpr PropertyId kRowHoverSound = 96, kRowPicture = 109, kRowConnection = 161;
constexpr PropertyId kRowLoadFunctions = 156, kRowSaveFunctions = 157;
constexpr PropertyId kRowHint = 57, kRowItems = 64, kRowSql = 163, kRowIcon = 59, kRowMenu = 68;
constexpr PropertyId kRowHorzScroll = 58, kRowVertScroll = 102, kRowBackground = 158, kRowImageEffect = 118;
// The picture box never takes a cell size below this.
constexpr int kLeastBoxWidth = 2;
// Keeps only the low byte of the dot size, the part the picture box stores.
constexpr std::int64_t kByteMask = 0xFF;
// Rows edited as stored pictures; RunPropertyDialog adds the icon row to these.
constexpr PropertyId kPictureRows[] = {kRowPicture, kRowBackground, 17, 42, 79};
// Message 2056's parameter: the designer's Ctrl shortcuts off and on.
constexpr int kShortcutsOff = 0, kShortcutsOn = 1;

// Filters in the prompt's "label|patterns|…" form, with labels and patterns taking turns.
const char* const kMediaFilter = "AVI,MID,WAV|*.avi;*.mid;*.wav|AVI|*.avi|MID|*.mid|WAV|*.wav|All(mpg, mp3, mov...)|*.*";
const char* const kSoundFilter = "WAV|*.wav|All (*.*)|*.*";
const char* const kGifFilter = "Gif와 Animation GIF|*.gif";

// The source literals are UTF-8, while prompts and stored properties take CP949.
std::string cp949(const char* utf8) { return platform::codepage::utf8ToCp949(utf8); }

// The model property a file row names.
std::string fileProperty(PropertyId id) {
    // Any other row, here the media player's file row, maps to Filename.
    switch (id) {
    case kRowClickSound: return "SoundClick";
    case kRowHoverSound: return "SoundMouseOver";
    default: return "Filename";
    }
}

} // namespace

void TObjectEdit_f::RunPropertyDialog(PropertyId id) {
    if (!shown_)
        return;
    // Colour and font rows are matched before any kind test, so they open for every kind. Several
    // other ids open a dialog only for one object kind and otherwise do nothing.
    if (std::ranges::find(kColourRows, id) != std::end(kColourRows)) {
        chooseColour(id);
    } else if (id == kRowFont) {
        chooseFont();
    } else if (id == kRowGridOptions && shownKind_ == kind::StringGrid) {
        // The grid-options dialog is an outside hook. Without one, or when it returns false,
        // nothing is refreshed.
        if (hooks_.viewGridOption && hooks_.viewGridOption(*shown_))
            afterDialog(id);
    } else if ((id == kRowFileName && shownKind_ == kind::MediaPlayer) ||
               ((id == kRowClickSound || id == kRowHoverSound) && shownKind_ == kind::MultiBtn)) {
        chooseMediaFile(id);
    } else if (id == kRowPicture && shownKind_ == kind::AniGif) {
        chooseAnimation();
    } else if (id == kRowImageEffect && shownKind_ == kind::MulImage) {
        chooseEffect();
    } else if (id == kRowHint) {
        editHint();
    } else if (id == kRowItems || id == kRowSql) {
        editLines(id);
    } else if (std::ranges::find(kPictureRows, id) != std::end(kPictureRows) || id == kRowIcon) {
        editPicture(id);
    } else if ((id == kRowHorzScroll || id == kRowVertScroll) && shownKind_ == kind::Form) {
        editScrollBar(id);
    } else if (id == kRowMenu && shownKind_ == kind::Form) {
        editMenu();
    } else if (id == kRowConnection && (shownKind_ == kind::Table || shownKind_ == kind::SQL)) {
        editConnection();
    } else if (id == kRowLoadFunctions && shownKind_ == kind::Function) {
        // Loading can add objects, so the object list is filled again and the change is reported
        // against the name row.
        if (project::LoadFunctionFile(*shown_, prompts_)) {
            FillObjectList();
            afterDialog(objects::property::Name);
        }
    } else if (id == kRowSaveFunctions && shownKind_ == kind::Function) {
        // Saving changes nothing in the object, so no refresh follows.
        project::SaveFunctionFile(*shown_, prompts_);
    }
}

void TObjectEdit_f::afterDialog(PropertyId id) {
    // Every dialog that changed the object ends here. The change is carried out as a dialog edit
    // of row `id`, then the button shows the edited row's new text.
    carryOut(DialogChanged(*shown_, id, context()));
    extraButton_->setText(cellText(editedRow_));
}

void TObjectEdit_f::chooseColour(PropertyId id) {
    const GridRow* row = model_->RowAt(editedRow_);
    // The row's text is read through the colour names, giving a number. With no row, an empty text
    // is looked up.
    const std::int64_t current = names_->ValueOf(objects::ValueNameType::Color, row ? row->value : std::string());
    const auto chosen = ChooseColour(this, components::ColorOfValue(current));
    if (!chosen)
        return;
    carryOut(ApplyColour(*shown_, id, StoredColourOf(*chosen), context()));
    extraButton_->setText(cellText(editedRow_));
}

void TObjectEdit_f::chooseFont() {
    const GridRow* row = model_->RowAt(editedRow_);
    const FontParts parts = ParseFontText(row ? row->value : std::string(), *names_);
    QFont font(components::FromCp949(parts.face));
    font.setPointSize(parts.points);
    // The style bits are 1 bold, 2 italic, 4 underline and 8 strike-out; the same bits are rebuilt
    // after the dialog.
    font.setBold(parts.style & 1);
    font.setItalic(parts.style & 2);
    font.setUnderline(parts.style & 4);
    font.setStrikeOut(parts.style & 8);
    const auto chosen = ChooseFontAndColour(this, {font, components::ColorOfValue(parts.color)});
    if (!chosen)
        return;
    std::string face;
    try {
        face = components::ToCp949(chosen->font.family());
    } catch (const platform::codepage::ConversionError&) {
        // A family name that cannot be converted leaves the font row unchanged.
        return; // a family name the window files cannot hold
    }
    const std::int64_t colour = StoredColourOf(chosen->colour);
    std::string colourText = names_->NameOf(objects::ValueNameType::Color, colour).value_or(std::string());
    // A colour without a name is written as its number, for example "255".
    if (colourText.empty())
        colourText = std::to_string(colour);
    const int style = (chosen->font.bold() ? 1 : 0) | (chosen->font.italic() ? 2 : 0) |
                      (chosen->font.underline() ? 4 : 0) | (chosen->font.strikeOut() ? 8 : 0);
    // pointSize is -1 for a font sized in pixels, and the earlier size is kept then.
    const int points = chosen->font.pointSize() > 0 ? chosen->font.pointSize() : parts.points;
    // The stored text is colour, face, points and style joined by commas, for example
    // "255,<face>,12,<style text>".
    const std::string text = colourText + "," + face + "," + std::to_string(points) + "," + names_->FontStyleText(style);
    carryOut(ApplyFontText(*shown_, text, context()));
    extraButton_->setText(cellText(editedRow_));
}

void TObjectEdit_f::chooseMediaFile(PropertyId id) {
    project::FileDialogRequest request;
    request.filter = id == kRowFileName ? kMediaFilter : kSoundFilter;
    const std::string property = fileProperty(id);
    // If the file choice is cancelled, the user is asked whether to drop the current link. Yes
    // stores an empty name; No returns with no change and no refresh.
    if (const auto path = prompts_.ChooseFile(request)) {
        shown_->Set(property, *path);
        // Only the media player's file row is probed; sound rows store any chosen path.
        if (id == kRowFileName && shownKind_ == kind::MediaPlayer)
            checkMediaFile(*path);
    } else if (prompts_.Ask(cp949("기존에 연결되어있던 파일을 해제하시겠습니까?"), cp949("파일연결 안내"),
                            project::PromptButtons::YesNo, project::PromptIcon::Question) == project::PromptAnswer::Yes) {
        shown_->Set(property, std::string());
    } else {
        return;
    }
    afterDialog(id);
}

void TObjectEdit_f::checkMediaFile(const std::string& path) {
    const QString file = components::FromCp949(path);
    // A path that does not exist is stored without a probe and without a message.
    if (!QFile::exists(file))
        return;
    // An empty mediaProbeProgram_ means the probe program next to the running executable.
    const QString program = mediaProbeProgram_.isEmpty()
                                ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kMediaProbeProgram)
                                : mediaProbeProgram_;
    // This blocks until the probe answers or its limit runs out.
    const MediaProbe probe = ProbeMediaFile(program, file);
    switch (probe.outcome) {
    case MediaProbe::Outcome::Opened:
        // The panel takes the size of the media's pictures.
        if (probe.displaySize.isValid() && !probe.displaySize.isEmpty()) {
            shown_->Set("Width", std::int64_t{probe.displaySize.width()});
            shown_->Set("Height", std::int64_t{probe.displaySize.height()});
        }
        break;
    case MediaProbe::Outcome::Unreadable:
        // The path was already stored before the probe; this message only warns and keeps it.
        prompts_.Ask("\"" + path + cp949("\"파일은 지원되지 않거나 손상 되었습니다"), cp949("오류발생"),
                     project::PromptButtons::Ok, project::PromptIcon::Error);
        break;
    case MediaProbe::Outcome::NoBackEnd:
    case MediaProbe::Outcome::TimedOut:
        // Not the file's fault: say why it could not be looked at.
        prompts_.Ask(cp949(probe.outcome == MediaProbe::Outcome::NoBackEnd
                               ? "이 컴퓨터에는 매체를 여는 구성요소가 없어 파일을 확인하지 못했습니다."
                               : "매체 파일을 여는 데 시간이 너무 걸려 확인하지 못했습니다."),
                     cp949("안내"), project::PromptButtons::Ok, project::PromptIcon::Warning);
        break;
    }
}

void TObjectEdit_f::chooseAnimation() {
    project::FileDialogRequest request;
    request.filter = cp949(kGifFilter);
    const auto path = prompts_.ChooseFile(request);
    if (!path)
        return;
    QFile file(components::FromCp949(*path));
    // A file that cannot be opened is dropped without a message, and nothing is stored.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // The whole GIF is turned into the form the picture property stores.
    shown_->Set("Image.Data",
                components::StoredAnimationOf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    afterDialog(kRowPicture);
}

// "Effect property": the picture box keeps the chosen effect and dot size (its low byte, at
// least 2).
void TObjectEdit_f::chooseEffect() {
    int effect = static_cast<int>(shown_->GetInteger("Effect"));
    int dotSize = static_cast<int>(shown_->GetInteger("BoxWidth"));
    if (!components::EditEffect(this, effect, dotSize))
        return;
    // Worked values: 300 gives 300 & 255 = 44. 256 gives 0 and 257 gives 1, and the check in the
    // line after next raises both to 2. A dot size of 1 is raised to 2 before masking.
    const std::int64_t low = std::max(dotSize, kLeastBoxWidth) & kByteMask;
    shown_->Set("Effect", std::int64_t{effect});
    shown_->Set("BoxWidth", low >= kLeastBoxWidth ? low : std::int64_t{kLeastBoxWidth});
    afterDialog(kRowImageEffect);
}

void TObjectEdit_f::editConnection() {
    const std::string before = shown_->GetText("QVConnectPath");
    const auto chosen =
        EditConnectionString(this, components::FromCp949(before), components::FromCp949(executeFolder()));
    if (!chosen)
        return;
    std::string after;
    try {
        // A string that cannot be held in CP949 is dropped, and nothing changes.
        after = components::ToCp949(*chosen);
    } catch (const platform::codepage::ConversionError&) {
        return;
    }
    // Only a changed string turns off the SQL object's login prompt and drops the cached table
    // list, so the next table-name list reads the new connection.
    if (after != before) {
        if (shownKind_ == kind::SQL)
            shown_->Set("QVLoginPrompt", false);
        shown_->Set("QVConnectPath", after);
        dataLists_.Forget(shown_);
    }
    // After OK, the row is refreshed even when the string is unchanged.
    afterDialog(kRowConnection);
}

// With no executeFolder hook, the folder is empty.
std::string TObjectEdit_f::executeFolder() const { return hooks_.executeFolder ? hooks_.executeFolder() : std::string(); }

std::vector<std::string> TObjectEdit_f::listEntries(NamedList list) {
    if (!shown_)
        return {};
    std::string error;
    // Database rows are filled by dataLists_, and a warning shows any error before the empty list
    // is returned. Other rows get nullopt and fall back to the fixed named lists.
    if (auto entries = dataLists_.Entries(*shown_, editedProperty_, executeFolder(), error)) {
        if (!error.empty())
            QMessageBox::warning(this, QStringLiteral("DBError"), components::FromCp949(error));
        return *entries;
    }
    return ListEntries(list, *shown_, editedProperty_);
}

namespace {

// Splits on LF and drops one CR before it, so CRLF and LF text both work. "a\r\nb\n" gives
// {"a","b"}, so a final newline adds no empty line. "a\n\nb" keeps its empty middle line, and
// empty text gives no lines.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

void TObjectEdit_f::editHint() {
    // The hint is found by its index among the class's properties; a class without that row opens
    // nothing.
    const int index = PropertyIndexOfRow(*shown_, kRowHint);
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    std::vector<std::string> lines = splitLines(std::get<std::string>(shown_->ValueAt(at)));
    // The text dialog gets a callback that posts the designer-shortcut message with the on or off
    // value it is given.
    const auto shortcuts = [this](bool on) { bus_.Post(project::UM_DESIGNER_SHORTCUTS, on ? kShortcutsOn : kShortcutsOff); };
    if (!components::EditTextLines(this, lines, shortcuts))
        return;
    std::string joined;
    // Lines are joined with CRLF, with none after the last line, and TrimBlanks is applied to the
    // whole text before storing.
    for (std::size_t i = 0; i < lines.size(); ++i)
        joined += (i ? "\r\n" : "") + lines[i];
    shown_->SetValueAt(at, std::string(TrimBlanks(joined)));
    afterDialog(kRowHint);
}

void TObjectEdit_f::editLines(PropertyId id) {
    const int index = PropertyIndexOfRow(*shown_, id);
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    // Only a value held as a list of lines is edited; a value in any other form opens nothing.
    const auto* current = std::get_if<std::vector<std::string>>(&shown_->ValueAt(at));
    if (!current)
        return;
    std::vector<std::string> lines = *current;
    const auto shortcuts = [this](bool on) { bus_.Post(project::UM_DESIGNER_SHORTCUTS, on ? kShortcutsOn : kShortcutsOff); };
    if (!components::EditTextLines(this, lines, shortcuts))
        return;
    shown_->SetValueAt(at, std::move(lines));
    afterDialog(id);
}

void TObjectEdit_f::editPicture(PropertyId id) {
    std::string property;
    // A PowCvs icon has one property per slot. The slot comes from the edited grid row, or 0 when
    // the row has none.
    if (shownKind_ == kind::PowCvs && id == kRowIcon) {
        const GridRow* row = model_->RowAt(editedRow_);
        property = PowCvsIconProperty(row && row->slot >= 0 ? row->slot : 0);
    } else {
        const int index = PropertyIndexOfRow(*shown_, id);
        if (index < 0)
            return;
        // For other rows, the property name comes from the class's property table at that index.
        property = std::string(shown_->classInfo()->properties[static_cast<std::size_t>(index)].name);
    }
    // A property the object does not have opens nothing.
    if (!shown_->HasProperty(property))
        return;
    std::string bytes = shown_->GetText(property);
    // The picture text is edited in place; Cancel leaves the object untouched.
    if (!components::EditPicture(this, components::PictureSlotOf(*shown_, property), bytes))
        return;
    shown_->Set(property, bytes);
    afterDialog(id);
}

void TObjectEdit_f::editScrollBar(PropertyId id) {
    // The dialog works on the scroll bar alone: the window's automatic scrolling stays as it was.
    const bool autoScroll = shown_->GetBoolean("AutoScroll");
    objects::ScrollBarValues values = ScrollBarOf(*shown_, id);
    if (!components::EditScrollBar(this, values))
        return;
    SetScrollBar(*shown_, id, values);
    shown_->Set("AutoScroll", autoScroll);
    afterDialog(id);
}

void TObjectEdit_f::editMenu() {
    // The menu editor gets the message bus; a false result means no change and no refresh.
    if (!EditWindowMenu(this, *shown_, &bus_))
        return;
    afterDialog(kRowMenu);
}

} // namespace hanu::editors
