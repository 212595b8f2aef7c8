// Reads the catalogue table: section headers, entry rows and constant rows (the format is
// described at the top of catalogue_table.cpp). Type words are resolved once the whole
// table is read, because object type names are themselves constants of the table.
#include "library/catalogue.h"
#include "library/catalogue_table.h"
#include "library/catalogue_types.h"
#include "platform/codepage.h"

#include <charconv>
#include <map>
#include <optional>

namespace hanu::library {
namespace {

// The keywords carry their trailing space or bracket, so "[class]" or "proc" with no name falls
// through to an unknown-header or unknown-row error.
constexpr std::string_view kGlobalHeader = "[global]";
constexpr std::string_view kClassHeader = "[class ";
constexpr std::string_view kConstantsHeader = "[constants ";
constexpr std::string_view kProcedureWord = "proc ";
constexpr std::string_view kFunctionWord = "func ";
constexpr std::string_view kPropertyWord = "prop ";
// Spaces around the arrow are required. readEntry searches for it from the end, so the last arrow
// in a row separates the result word.
constexpr std::string_view kResultArrow = " -> ";
constexpr std::string_view kNoResultWord = "none";
// Both words need a leading space. readEntry tests " readonly" as a suffix before it looks for "
// read ", so "T readonly" is never split as a read-as row.
constexpr std::string_view kReadAsWord = " read ";
constexpr std::string_view kReadOnlyWord = " readonly";

// Strips spaces, tabs and CR, so CRLF text reads like LF. A line of only these characters becomes
// empty and is skipped as blank.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The whole text must be the number. "12x", an empty text and values outside int32 give nullopt,
// and from_chars accepts a leading '-' but not '+'.
std::optional<std::int32_t> parseNumber(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// An entry as read, before its type words are resolved.
struct RawEntry {
    CatalogueEntry entry;
    std::vector<std::string> argWords;
    std::string resultWord;
    std::string assignWord;
    int line = 0;
};

// One-shot reader: section_, owner_ and constantType_ carry over from one section to the next, and
// line_ counts across all sections. Error line numbers are therefore positions in the concatenated
// table, not within one section.
class TableReader {
public:
    Catalogue read(std::span<const std::string_view> sections) {
        for (const auto section : sections) {
            std::size_t start = 0;
            // The <= makes the text after the last '\n' a line of its own. A section "a\nb\n" of
            // size 4 yields "a", "b" and an empty line, and line_ grows by 3.
            while (start <= section.size()) {
                auto end = section.find('\n', start);
                if (end == std::string_view::npos)
                    end = section.size();
                ++line_;
                readLine(trim(section.substr(start, end - start)));
                start = end + 1;
            }
        }
        // Type words may name object types defined by constants later in the table, so resolution
        // waits until every row is read.
        resolveTypes();
        return std::move(catalogue_);
    }

private:
    enum class Section { None, Entries, Constants };

    // fail reports the line being read. failAt serves resolveTypes, which runs after reading and
    // passes the stored line.
    [[noreturn]] void fail(const std::string& what) const { failAt(line_, what); }
    [[noreturn]] static void failAt(int line, const std::string& what) {
        throw CatalogueError("catalogue table line " + std::to_string(line) + ": " + what);
    }

    static std::string toCp949(std::string_view utf8) { return platform::codepage::utf8ToCp949(utf8); }

    // The text is already trimmed, so an indented '#' comment or header is recognised as well.
    void readLine(std::string_view text) {
        if (text.empty() || text.front() == '#')
            return;
        if (text.front() == '[')
            return readHeader(text);
        switch (section_) {
        case Section::Entries: return readEntry(text);
        case Section::Constants: return readConstant(text);
        // fail never returns, so no row is read outside a section.
        case Section::None: fail("a row before the first section");
        }
    }

    void readHeader(std::string_view text) {
        // back() is valid here because readLine skips empty text.
        if (text.back() != ']')
            fail("unterminated section header");
        if (text == kGlobalHeader) {
            section_ = Section::Entries;
            // The empty owner marks global entries; the Markdown writer tests for the same value.
            owner_.clear();
        } else if (startsWith(text, kClassHeader)) {
            section_ = Section::Entries;
            // The text between "[class " and the closing ']' is the name, and everything after its
            // first ':' is the type word. A second ':' stays in the name and checkName rejects it.
            auto name = trim(text.substr(kClassHeader.size(), text.size() - kClassHeader.size() - 1));
            std::string typeWord;
            if (const auto colon = name.find(':'); colon != std::string_view::npos) {
                typeWord = trim(name.substr(colon + 1));
                name = trim(name.substr(0, colon));
            }
            checkName(name);
            owner_ = toCp949(name);
            // Pushed with type 0. classTypeWords_ grows in step with classes, so index i of each
            // refers to the same class when resolveTypes fills in the type.
            catalogue_.classes.push_back({owner_, 0});
            classTypeWords_.push_back({std::move(typeWord), line_});
        } else if (startsWith(text, kConstantsHeader)) {
            // "[constants ]" trims to an empty text, which parseNumber rejects.
            const auto code = parseNumber(trim(text.substr(kConstantsHeader.size(),
                                                           text.size() - kConstantsHeader.size() - 1)));
            if (!code)
                fail("a constants section without a type code");
            section_ = Section::Constants;
            constantType_ = *code;
        } else {
            fail("unknown section header");
        }
    }

    // NAME or NAME(T, T, ...): the name and the argument words.
    std::string readSignature(std::string_view text, std::vector<std::string>& argWords) const {
        // Without '(' the whole text is the name. With '(' the text must end in ')'. "f()" leaves
        // an empty list and fails as an empty argument type, so argument-less rows must omit the
        // brackets.
        const auto open = text.find('(');
        if (open == std::string_view::npos) {
            checkName(text);
            return toCp949(text);
        }
        if (text.back() != ')')
            fail("unbalanced brackets");
        const auto name = trim(text.substr(0, open));
        checkName(name);
        // Drops the '(' and the final ')'. The loop then splits on commas, and an empty word, as
        // in "f(a,,b)", fails.
        auto list = text.substr(open + 1, text.size() - open - 2);
        while (true) {
            const auto comma = list.find(',');
            const auto word = trim(list.substr(0, comma));
            if (word.empty())
                fail("an empty argument type");
            argWords.emplace_back(word);
            if (comma == std::string_view::npos)
                break;
            list = list.substr(comma + 1);
        }
        return toCp949(name);
    }

    void checkName(std::string_view name) const {
        // Rejects any name containing a space, bracket, comma, colon, '=' or '"', so a stray word
        // before the arrow or colon fails here.
        if (name.empty() || name.find_first_of(" (),:=\"") != std::string_view::npos)
            fail("a malformed name");
    }

    void readEntry(std::string_view text) {
        RawEntry raw;
        raw.line = line_;
        // The owner is taken from the most recent class header, or is empty under [global].
        raw.entry.owner = owner_;
        if (startsWith(text, kProcedureWord)) {
            raw.entry.kind = EntryKind::Procedure;
            raw.entry.name = readSignature(trim(text.substr(kProcedureWord.size())), raw.argWords);
        } else if (startsWith(text, kFunctionWord)) {
            raw.entry.kind = EntryKind::Function;
            const auto rest = text.substr(kFunctionWord.size());
            const auto arrow = rest.rfind(kResultArrow);
            if (arrow == std::string_view::npos)
                fail("a function without its result type");
            raw.entry.name = readSignature(trim(rest.substr(0, arrow)), raw.argWords);
            raw.resultWord = trim(rest.substr(arrow + kResultArrow.size()));
            // A none result is never resolved; resolveTypes leaves resultType as CatalogueEntry
            // initialises it.
            raw.entry.resultReported = raw.resultWord != kNoResultWord;
        } else if (startsWith(text, kPropertyWord)) {
            raw.entry.kind = EntryKind::Property;
            const auto rest = text.substr(kPropertyWord.size());
            const auto colon = rest.find(':');
            if (colon == std::string_view::npos)
                fail("a property without its type");
            const auto name = trim(rest.substr(0, colon));
            checkName(name);
            raw.entry.name = toCp949(name);
            auto type = trim(rest.substr(colon + 1));
            if (endsWith(type, kReadOnlyWord)) {
                // assignWord stays empty, which resolveTypes turns into kTypeNone and readOnly()
                // then reports.
                raw.resultWord = trim(type.substr(0, type.size() - kReadOnlyWord.size()));
            } else if (const auto readAs = type.find(kReadAsWord); readAs != std::string_view::npos) {
                raw.assignWord = trim(type.substr(0, readAs));
                raw.resultWord = trim(type.substr(readAs + kReadAsWord.size()));
            } else {
                // A plain property is assigned and read as the same type.
                raw.assignWord = type;
                raw.resultWord = type;
            }
        } else {
            fail("unknown row kind");
        }
        rawEntries_.push_back(std::move(raw));
    }

    void readConstant(std::string_view text) {
        // The first '=' splits the row, so a text value may itself contain '='.
        const auto equals = text.find('=');
        if (equals == std::string_view::npos)
            fail("a constant without a value");
        const auto name = trim(text.substr(0, equals));
        checkName(name);
        const auto valueText = trim(text.substr(equals + 1));
        CatalogueConstant constant;
        constant.name = toCp949(name);
        constant.type = constantType_;
        // The size test keeps a lone '"' from counting as a quoted text. The inner text is taken
        // verbatim, with no escapes, and converted to CP949.
        if (valueText.size() >= 2 && valueText.front() == '"' && valueText.back() == '"') {
            constant.value = toCp949(valueText.substr(1, valueText.size() - 2));
        } else if (const auto number = parseNumber(valueText)) {
            constant.value = *number;
        } else {
            fail("a constant value that is neither a number nor a quoted text");
        }
        catalogue_.constants.push_back(std::move(constant));
    }

    void resolveTypes() {
        // Keyed by CP949 name because constant names are already converted. emplace keeps the
        // first constant of a duplicated name.
        std::map<std::string, std::int32_t> typeNames;
        for (const auto& constant : catalogue_.constants) {
            if (constant.type == script::kTypeTypeName)
                typeNames.emplace(constant.name, std::get<std::int32_t>(constant.value));
        }
        // Basic words are tried before bare codes, and bare codes before object type names. "1211"
        // therefore resolves as a number, while "ㅎ글꼴" resolves through the type-name constants
        // after its conversion to CP949.
        const auto resolve = [&](const std::string& word, int line) {
            if (const auto code = basicTypeCode(word))
                return *code;
            if (const auto number = parseNumber(word))
                return *number;
            if (const auto found = typeNames.find(toCp949(word)); found != typeNames.end())
                return found->second;
            failAt(line, "unknown type " + word);
        };
        // A class whose header has no type word keeps type 0.
        for (std::size_t i = 0; i < classTypeWords_.size(); ++i) {
            const auto& [word, line] = classTypeWords_[i];
            if (!word.empty())
                catalogue_.classes[i].type = resolve(word, line);
        }
        // Entries reach catalogue_.entries in table order, which is the order they are registered
        // and listed.
        for (auto& raw : rawEntries_) {
            auto& entry = raw.entry;
            for (const auto& word : raw.argWords)
                entry.argTypes.push_back(resolve(word, raw.line));
            if (entry.kind == EntryKind::Procedure) {
                entry.resultType = script::kTypeNone;
            } else if (entry.resultReported) {
                entry.resultType = resolve(raw.resultWord, raw.line);
            }
            if (entry.kind == EntryKind::Property)
                entry.assignType = raw.assignWord.empty() ? script::kTypeNone : resolve(raw.assignWord, raw.line);
            catalogue_.entries.push_back(std::move(entry));
        }
    }

    Catalogue catalogue_;
    std::vector<RawEntry> rawEntries_;
    std::vector<std::pair<std::string, int>> classTypeWords_; // per class: its type word and line
    Section section_ = Section::None;
    std::string owner_;
    std::int32_t constantType_ = 0;
    int line_ = 0;
};

} // namespace

// True only for properties whose assign type resolved to kTypeNone, which readonly rows produce.
bool CatalogueEntry::readOnly() const {
    return kind == EntryKind::Property && assignType == script::kTypeNone;
}

// Throws CatalogueError naming the table line for any malformed row or unknown type word.
Catalogue readCatalogue(std::span<const std::string_view> sections) {
    return TableReader().read(sections);
}

Catalogue readBuiltInCatalogue() {
    return readCatalogue(catalogueTableSections());
}

} // namespace hanu::library
