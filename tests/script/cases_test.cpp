// Golden cases: every file tests/script/cases/*.cases holds command texts (UTF-8) with
// the error list lines expected after checking them. Run with HANU_UPDATE_CASES=1 (or
// tests/script/update-cases.sh) to rewrite the expectations from the checker's output
// for review.
//
//   === name of the case
//   event: 26            (optional: event id, default 6)
//   window: 창1           (optional, default 창1)
//   object: 버튼1          (optional, default 버튼1; the window's own name checks its events)
//   init:                (optional: initialisation commands checked first)
//   …
//   text:
//   …
//   expect:
//   …
#include "fixture.h"

#include "support/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hanu::script::test {
namespace {

// One "===" block of a .cases file; the defaults apply when its header leaves a key out.
struct Case {
    std::string name;
    // Kept verbatim so a rewrite gives back every header line in its order, including lines that
    // set no key.
    std::vector<std::string> headerLines; // as written (kept when rewriting)
    int eventId = 6;
    std::string window = "창1";
    std::string object = "버튼1";
    std::vector<std::string> init;
    // Set by an "init:" marker even when no lines follow it, so writeCases writes the marker back
    // only for cases that had one.
    bool hasInit = false;
    std::vector<std::string> text;
    std::vector<std::string> expect;
};

struct CaseFile {
    // Lines before the first "===" belong to no case and are written back unchanged.
    std::vector<std::string> preamble;
    std::vector<Case> cases;
};

// Joins with '\n' and adds none at the end, so an empty vector gives "" and {"a","b"} gives
// "a\nb".
std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += '\n';
        out += lines[i];
    }
    return out;
}

// Works line by line: "=== " opens a case and resets the section to Header, the three marker lines
// switch sections, and any other line goes to the current section of the current case.
CaseFile readCases(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    CaseFile file;
    std::string line;
    Case* current = nullptr;
    enum class Section { Header, Init, Text, Expect } section = Section::Header;
    while (std::getline(in, line)) {
        if (line.rfind("=== ", 0) == 0) {
            file.cases.push_back({});
            // Taken again after each push_back, because growing the vector can move earlier cases.
            current = &file.cases.back();
            current->name = line.substr(4);
            section = Section::Header;
            continue;
        }
        if (current == nullptr) {
            file.preamble.push_back(line);
            continue;
        }
        if (line == "init:") {
            section = Section::Init;
            current->hasInit = true;
            continue;
        }
        if (line == "text:") {
            section = Section::Text;
            continue;
        }
        if (line == "expect:") {
            section = Section::Expect;
            continue;
        }
        switch (section) {
        case Section::Header: {
            current->headerLines.push_back(line);
            // A header line without ": " is kept but sets nothing; "event: 26" splits into key
            // "event" and value "26", and everything after the first ": " is the value.
            const auto colon = line.find(": ");
            if (colon == std::string::npos)
                break;
            const std::string key = line.substr(0, colon);
            const std::string value = line.substr(colon + 2);
            // std::stoi reads leading digits, so "26 x" gives 26, while a value with no leading
            // number throws and ends the test.
            if (key == "event")
                current->eventId = std::stoi(value);
            else if (key == "window")
                current->window = value;
            else if (key == "object")
                current->object = value;
            break;
        }
        case Section::Init: current->init.push_back(line); break;
        case Section::Text: current->text.push_back(line); break;
        case Section::Expect:
            // Blank lines are dropped here so the blank line writeCases puts after each case never
            // becomes an expected line.
            if (!line.empty())
                current->expect.push_back(line);
            break;
        }
    }
    return file;
}

// Writes the parts in the order readCases parses them; the text and expect markers are always
// written, and a blank line ends each case.
void writeCases(const std::string& path, const CaseFile& file) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : file.preamble)
        out << line << '\n';
    for (const Case& c : file.cases) {
        out << "=== " << c.name << '\n';
        for (const std::string& line : c.headerLines)
            out << line << '\n';
        if (c.hasInit) {
            out << "init:\n";
            for (const std::string& line : c.init)
                out << line << '\n';
        }
        out << "text:\n";
        for (const std::string& line : c.text)
            out << line << '\n';
        out << "expect:\n";
        for (const std::string& line : c.expect)
            out << line << '\n';
        out << '\n';
    }
}

std::vector<std::string> caseFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(hanu::test::sourcePath("tests/script/cases")))
        if (entry.path().extension() == ".cases")
            files.push_back(entry.path().string());
    // Sorted so the parameter order does not depend on the order the directory is listed in.
    std::sort(files.begin(), files.end());
    return files;
}

class GoldenCases : public testing::TestWithParam<std::string> {};

TEST_P(GoldenCases, CheckAsExpected) {
    const std::string path = GetParam();
    CaseFile file = readCases(path);
    ASSERT_FALSE(file.cases.empty()) << path;
    // Only whether the variable exists matters; any value, even an empty one, turns on update
    // mode.
    const bool update = std::getenv("HANU_UPDATE_CASES") != nullptr;
    for (Case& c : file.cases) {
        SCOPED_TRACE(path + ": " + c.name);
        // A fresh fixture per case, so no project or error state carries from one case to the
        // next.
        CheckerFixture fixture;
        // The text section's trailing empty lines separate cases; they are not part of it.
        while (!c.text.empty() && c.text.back().empty())
            c.text.pop_back();
        const std::vector<std::string> actual =
            fixture.check(joinLines(c.text), c.eventId, c.window, c.object, joinLines(c.init));
        // In update mode nothing is compared: each case takes the checker's lines, and the file is
        // rewritten once after all its cases.
        if (update)
            c.expect = actual;
        else
            EXPECT_EQ(actual, c.expect);
    }
    if (update)
        writeCases(path, file);
}

// Parameter names in a test name may hold only letters, digits and '_', so "basic-flow.cases"
// gives "basic_flow"; under the default C locale each byte of a non-ASCII letter becomes its own
// '_'.
std::string caseName(const testing::TestParamInfo<std::string>& info) {
    std::string name = std::filesystem::path(info.param).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Checker, GoldenCases, testing::ValuesIn(caseFiles()), caseName);

} // namespace
} // namespace hanu::script::test
