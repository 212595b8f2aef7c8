// Writes the catalogue as Markdown: an introduction with the way to read the page, the
// global entries in registration order, every class with its members, and the constants
// grouped by type. The fixed words are UTF-8 here and converted once per page.
#include "library/catalogue_markdown.h"
#include "library/catalogue_types.h"
#include "platform/codepage.h"

#include <map>
#include <string_view>

namespace hanu::library {
namespace {

constexpr unsigned char kJamoLeadByte = 0xA4; // CP949 row of the compatibility jamo
constexpr std::size_t kCp949CharSize = 2;

// Appends the page to page_ one line at a time. The constructor first builds three code-to-word
// lookups from the catalogue, which typeWord needs before any section is written.
class PageWriter {
public:
    // emplace keeps the first value for a code, so the first non-type-name constant of each type
    // decides that family's prefix. A type-name constant must hold a number: std::get throws
    // std::bad_variant_access on a text value.
    explicit PageWriter(const Catalogue& catalogue) : catalogue_(catalogue) {
        for (const auto& constant : catalogue.constants) {
            if (constant.type == script::kTypeTypeName)
                typeNames_.emplace(std::get<std::int32_t>(constant.value), constant.name);
            else
                familyPrefixes_.emplace(constant.type, jamoPrefix(constant.name));
        }
        for (const auto& cls : catalogue.classes) {
            // The reader leaves type 0 on a class whose header has no type word, so such classes
            // get no code-to-name entry.
            if (cls.type != 0)
                classNames_.emplace(cls.type, cls.name);
        }
    }

    // The sections are written in page order, and page_ is moved out at the end, so each writer
    // produces its page from a single call.
    std::string write() {
        writeIntroduction();
        writeGlobalEntries();
        writeClasses();
        writeConstants();
        return std::move(page_);
    }

private:
    // The reader stores names in CP949, so fixed words are converted the same way before they are
    // joined with names.
    static std::string k(std::string_view utf8) { return platform::codepage::utf8ToCp949(utf8); }

    // The leading compatibility jamo of a constant's name: the mark of its family.
    static std::string jamoPrefix(const std::string& name) {
        std::size_t length = 0;
        // Steps over two-byte characters while each one begins with the jamo lead byte, and stops
        // before an incomplete final pair. For example, with bytes [lead, x, lead, y, z, w] the
        // loop stops at 4 and keeps the first two characters. A name that does not start with a
        // jamo gives an empty prefix.
        while (length + 1 < name.size() && static_cast<unsigned char>(name[length]) == kJamoLeadByte)
            length += kCp949CharSize;
        return name.substr(0, length);
    }

    // A type code in the language's words.
    std::string typeWord(std::int32_t code) const {
        // Lookup order is: fixed words, object type names, an enumeration family (only when its
        // prefix is non-empty), class names, and finally the bare number. An enumeration whose
        // constants have no jamo prefix therefore falls through to the class names and then to its
        // digits.
        switch (code) {
        case script::kTypeNumber: return k("실수");
        case script::kTypeTruth: return k("진리");
        case script::kTypeText: return k("문자");
        case script::kTypeAny: return k("다형");
        case script::kTypeWholeArray: return k("배열");
        case script::kTypeTypeName: return k("종류");
        case script::kTypeOneObject: return k("객체");
        default: break;
        }
        if (const auto name = typeNames_.find(code); name != typeNames_.end())
            return name->second;
        if (code >= script::kFirstEnumType && code <= script::kLastEnumType) {
            if (const auto prefix = familyPrefixes_.find(code); prefix != familyPrefixes_.end() && !prefix->second.empty())
                return prefix->second + k("…");
        }
        if (const auto cls = classNames_.find(code); cls != classNames_.end())
            return cls->second;
        return std::to_string(code);
    }

    std::string signature(const CatalogueEntry& entry) const {
        std::string text = entry.name;
        // Properties and argument-less entries are written as the bare name. Two number arguments
        // give name(실수, 실수), which matches how the reader expects argument-less calls without
        // brackets.
        if (entry.kind == EntryKind::Property || entry.argTypes.empty())
            return text;
        text += "(";
        for (std::size_t i = 0; i < entry.argTypes.size(); ++i)
            text += (i ? ", " : "") + typeWord(entry.argTypes[i]);
        return text + ")";
    }

    std::string kindWord(EntryKind kind) const {
        switch (kind) {
        case EntryKind::Function: return k("함수");
        case EntryKind::Procedure: return k("절차");
        case EntryKind::Property: return k("속성");
        }
        // Reached only for a value outside the three enumerators; it yields an empty cell.
        return {};
    }

    std::string resultText(const CatalogueEntry& entry) const {
        switch (entry.kind) {
        case EntryKind::Function:
            // A function whose table row says none is marked as not reporting instead of showing a
            // type.
            return entry.resultReported ? typeWord(entry.resultType) : k("(알리지 않음)");
        case EntryKind::Procedure:
            return {};
        case EntryKind::Property:
            // Read-only wins over the read-as case. When the assign and read types differ, the
            // cell shows the assign type followed by the read type in brackets.
            if (entry.readOnly())
                return typeWord(entry.resultType) + k(" (읽기 전용)");
            if (entry.assignType != entry.resultType)
                return typeWord(entry.assignType) + k(" (읽으면 ") + typeWord(entry.resultType) + ")";
            return typeWord(entry.assignType);
        }
        return {};
    }

    // With no argument, this writes a blank line, which Markdown needs between headings and
    // tables.
    void line(const std::string& text = {}) { page_ += text + "\n"; }

    void writeIntroduction() {
        int global = 0;
        std::map<EntryKind, int> kinds;
        // Entries with an empty owner are the global ones. Kinds that never occur read as 0
        // through map::operator[] when the summary line is written.
        for (const auto& entry : catalogue_.entries) {
            if (entry.owner.empty()) {
                ++global;
                ++kinds[entry.kind];
            }
        }
        // Cannot wrap around, because global counts a subset of entries.
        const auto members = catalogue_.entries.size() - static_cast<std::size_t>(global);
        line(k("# 하누 언어의 내장 목록"));
        line();
        line(k("이 문서는 `hanuc catalogue`가 내장 목록 표에서 만든다. 고칠 것이 있으면 표를 고치고 다시 만든다."));
        line();
        line(k("전역 항목 ") + std::to_string(global) + k("개(함수 ") + std::to_string(kinds[EntryKind::Function]) +
             k(", 절차 ") + std::to_string(kinds[EntryKind::Procedure]) + k(", 속성 ") +
             std::to_string(kinds[EntryKind::Property]) + k("), 객체 부류 ") + std::to_string(catalogue_.classes.size()) +
             k("개의 멤버 ") + std::to_string(members) + k("개, 이름 있는 상수 ") +
             std::to_string(catalogue_.constants.size()) + k("개."));
        line();
        line(k("## 읽는 법"));
        line();
        line(k("- 함수는 불러 쓴 모양 뒤에 결과의 형을, 속성은 값의 형을 적는다. 인자가 없는 함수와 절차는 괄호 없이 부른다."));
        // Adjacent literals are joined into one UTF-8 string before the single conversion.
        line(k("- 형 이름: `실수`, `진리`, `문자`, `다형`, `배열`(배열 전체), `종류`(`ㅎ창`과 같은 객체 형 이름), "
               "`ㅎ객체`(어느 객체든), `객체`(어느 종류든 객체 하나), `ㅎ창`·`ㅎ글꼴`…(그 형의 객체)."));
        line(k("- `ㄷㅇ…`처럼 자모 뒤에 `…`를 붙인 형은 그 자모로 시작하는 상수의 무리다. 무리마다 형이 따로이니 "
               "아래 상수 목록에서 형 번호를 본다."));
        line(k("- 형 이름이 없는 객체는 그 멤버가 등록된 부류 이름(`TControlScrollBar`, `TTextAttrib`, `표양식`)으로 적는다."));
        line(k("- \"읽으면 X\": 값을 넣을 때의 형과 달리 읽으면 X로 알린다. \"읽기 전용\": 어떤 값도 넣을 수 없다. "
               "\"알리지 않음\": 결과의 형을 알리지 않는다."));
    }

    // Selects rows by owner name only and keeps catalogue order. If two classes had the same name,
    // each of their tables would list the members of both.
    void writeEntryTable(const std::string& owner) {
        line("| " + k("항목") + " | " + k("종류") + " | " + k("형") + " |");
        line("|---|---|---|");
        for (const auto& entry : catalogue_.entries) {
            if (entry.owner == owner)
                line("| `" + signature(entry) + "` | " + kindWord(entry.kind) + " | " + resultText(entry) + " |");
        }
    }

    void writeGlobalEntries() {
        line();
        line(k("## 전역 항목"));
        line();
        // The empty owner selects the global entries.
        writeEntryTable({});
    }

    void writeClasses() {
        line();
        line(k("## 객체 부류와 멤버"));
        for (const auto& cls : catalogue_.classes) {
            std::size_t count = 0;
            for (const auto& entry : catalogue_.entries)
                count += entry.owner == cls.name ? 1 : 0;
            std::string heading = "### " + cls.name;
            // Only a class whose type code has an object type name gets the name in brackets.
            // Classes typed by a bare code appear under their class name alone.
            if (const auto name = typeNames_.find(cls.type); name != typeNames_.end())
                heading += " (`" + name->second + "`)";
            line();
            line(heading + k(": 멤버 ") + std::to_string(count) + k("개"));
            line();
            writeEntryTable(cls.name);
        }
    }

    void writeConstants() {
        line();
        line(k("## 이름 있는 상수"));
        std::int32_t current = 0;
        // A new group starts whenever the type differs from the previous constant's, so groups
        // follow table order. A type that comes back after another type gets a second heading, and
        // both headings show the total count of that type, since count scans the whole list.
        for (std::size_t i = 0; i < catalogue_.constants.size(); ++i) {
            const auto& constant = catalogue_.constants[i];
            // i == 0 is needed because current starts at 0, which could equal the first constant's
            // type and would otherwise suppress the first heading.
            if (i == 0 || constant.type != current) {
                current = constant.type;
                std::size_t count = 0;
                for (const auto& other : catalogue_.constants)
                    count += other.type == current ? 1 : 0;
                line();
                line("### " + constantGroupTitle(current) + ": " + std::to_string(count) + k("개"));
                line();
                line("| " + k("이름") + " | " + k("값") + " |");
                line("|---|---|");
            }
            // Text values are written between quotes exactly as stored, with no escaping.
            const auto value = std::holds_alternative<std::int32_t>(constant.value)
                                   ? std::to_string(std::get<std::int32_t>(constant.value))
                                   : "\"" + std::get<std::string>(constant.value) + "\"";
            line("| `" + constant.name + "` | " + value + " |");
        }
    }

    std::string constantGroupTitle(std::int32_t type) const {
        // Type-name constants get a descriptive title rather than the plain type word.
        if (type == script::kTypeTypeName)
            return k("객체 형 이름: `종류` (") + std::to_string(type) + ")";
        return "`" + typeWord(type) + "` (" + std::to_string(type) + ")";
    }

    const Catalogue& catalogue_;
    std::map<std::int32_t, std::string> typeNames_;      // object type code → its type name
    std::map<std::int32_t, std::string> familyPrefixes_; // enumeration code → jamo of its constants
    std::map<std::int32_t, std::string> classNames_;     // object type code → its class name
    std::string page_;
};

} // namespace

// A fresh writer for each call, because write() moves the page out.
std::string catalogueMarkdown(const Catalogue& catalogue) {
    return PageWriter(catalogue).write();
}

} // namespace hanu::library
