/*
 * Maps a component's stored-picture property to a kind of slot and runs the matching editor: the
 * picture dialog for icons and images, the memo dialog for text lines, the scroll bar form for its
 * values. Each editor returns true and replaces the caller's value only when the dialog is
 * accepted. The picture editor also needs the dialog to report a change.
 */
#include "components/dialogs/property_dialogs.h"

#include "components/dialogs/scroll_form.h"
#include "components/dialogs/special_img.h"
#include "components/dialogs/special_memo.h"
#include "components/qt_text.h"
#include "components/stored_pictures.h"
#include "pictures/qt/stored_image.h"
#include "platform/codepage.h"

namespace hanu::components {
namespace {

namespace kind = objects::kind;
using pictures::PictureFrame;

constexpr std::string_view kIconSuffix = ".Data";
constexpr std::string_view kIconPrefix = "Icon";
constexpr std::string_view kPictureProperty = "Picture.Data";
constexpr std::string_view kGlyphProperty = "Glyph.Data";
constexpr std::string_view kBackgroundProperty = "Background.Data";
constexpr std::string_view kBitmapClass = "TBitmap";

// A widget's text as CP949; a character CP949 cannot hold becomes "?".
std::string ToCp949Lossy(const QString& text) {
    // The whole text is tried first. Only when that fails is it converted one code point at a
    // time, so a three-character text whose middle character cannot be converted becomes its two
    // neighbours around '?'.
    try {
        return ToCp949(text);
    } catch (const platform::codepage::ConversionError&) {
        std::string out;
        for (const char32_t codePoint : text.toUcs4()) {
            try {
                out += ToCp949(QString::fromUcs4(&codePoint, 1));
            } catch (const platform::codepage::ConversionError&) {
                out.push_back('?');
            }
        }
        return out;
    }
}

} // namespace

// Checks run in order: Picture.Data, Glyph.Data, then any name starting Icon and ending .Data,
// such as Icon.Data. Background.Data counts as a picture only on a DBGrid and otherwise, like
// every other name, as a bitmap.
PictureSlot PictureSlotOf(const objects::Component& object, std::string_view propertyName) {
    if (propertyName == kPictureProperty)
        return PictureSlot::Picture;
    if (propertyName == kGlyphProperty)
        return PictureSlot::Glyph;
    if (propertyName.starts_with(kIconPrefix) && propertyName.ends_with(kIconSuffix))
        return PictureSlot::Icon;
    if (propertyName == kBackgroundProperty && object.kind() == kind::DBGrid)
        return PictureSlot::Picture;
    return PictureSlot::Bitmap;
}

bool EditPicture(QWidget* parent, PictureSlot slot, std::string& storedBytes) {
    const PictureFrame frame = FrameOfSlot(slot);
    // Icons go through as file bytes and are written back without a class name; other slots go
    // through as an image.
    if (slot == PictureSlot::Icon) {
        const std::optional<pictures::StoredGraphic> icon = pictures::ReadStoredPicture(storedBytes, frame);
        TSpecial_Img dialog(parent, icon ? icon->fileBytes : std::string());
        if (dialog.exec() != QDialog::Accepted || !dialog.changed())
            return false;
        storedBytes = pictures::WriteStoredPicture({{}, dialog.resultIconFile()}, frame);
        return true;
    }
    TSpecial_Img dialog(parent, pictures::qt::ImageOfStoredPicture(storedBytes, frame));
    if (dialog.exec() != QDialog::Accepted || !dialog.changed())
        return false;
    // The class name is written only for a class-prefixed frame.
    const std::string className = frame == PictureFrame::ClassPrefixed ? std::string(kBitmapClass) : std::string();
    storedBytes = pictures::WriteStoredPicture({className, dialog.resultBitmapFile()}, frame);
    return true;
}

bool EditTextLines(QWidget* parent, std::vector<std::string>& lines, const DesignerShortcuts& shortcuts) {
    TSpecial_Memo dialog(parent, FromCp949Lines(lines));
    // The designer's shortcuts are off while the memo is open and back on afterwards, whether it
    // was accepted or not.
    if (shortcuts)
        shortcuts(false);
    const int result = dialog.exec();
    if (shortcuts)
        shortcuts(true);
    if (result != QDialog::Accepted)
        return false;
    std::vector<std::string> edited;
    for (const QString& line : dialog.lines())
        edited.push_back(ToCp949Lossy(line));
    lines = std::move(edited);
    return true;
}

bool EditScrollBar(QWidget* parent, ScrollBarValues& values) {
    TScroll_Form dialog(parent, values);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values = dialog.values();
    return true;
}

} // namespace hanu::components
