// Reading a settings file of any content (rerez.ini, a project's .cfg) with every reading
// the environment does, then changing it as the environment does. Nothing crashes; the
// file's text written and read again is the same text; a value written is the value read.
#include "fuzz_support.h"

#include "platform/ini/ini_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace hanu;

namespace {

// The sections and keys the environment reads: the settings file, the recent projects and
// a project's configuration.
struct Known {
    const char* section;
    const char* key;
};
constexpr std::array<Known, 9> kKnown = {{{"Path", "PrjPath"},
                                          {"Path", "ExePath"},
                                          {"Path", "IconFile"},
                                          {"Path", "Reg"},
                                          {"Help", "URL"},
                                          {"Opened", "Reopen0"},
                                          {"InActWnd", "\xC3\xA2\x31"}, // 창1
                                          {"Icon", "Path"},
                                          {"ManuCrtWnd", ""}}};

// Every reading of one key.
void ReadKey(const platform::IniFile& file, const std::string& section, const std::string& key) {
    (void)file.ReadValue(section, key);
    (void)file.ReadString(section, key, "fallback");
    (void)file.ReadInteger(section, key, -1);
    (void)file.ReadBool(section, key, false);
}

// The section names of the file's header lines, as the reader would trim them.
std::vector<std::string> SectionNames(const std::string& text) {
    std::vector<std::string> names;
    for (std::string line : fuzz::SplitLines(text)) {
        const std::size_t open = line.find('[');
        const std::size_t close = line.find(']', open);
        if (open != std::string::npos && close != std::string::npos)
            names.push_back(line.substr(open + 1, close - open - 1));
    }
    return names;
}

bool PlainName(std::string_view name) {
    return !name.empty() && name.find_first_of("[]=;\r\n\"'") == std::string_view::npos &&
           static_cast<unsigned char>(name.front()) > ' ' && static_cast<unsigned char>(name.back()) > ' ';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::Scratch().file("settings.ini");
    fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    platform::IniFile file(path);

    for (const Known& known : kKnown) {
        ReadKey(file, known.section, known.key);
        (void)file.SectionExists(known.section);
        for (const std::string& key : file.ReadSection(known.section))
            ReadKey(file, known.section, key);
    }
    const std::string text = file.Text();
    const std::vector<std::string> sections = SectionNames(text);
    for (const std::string& section : sections) {
        for (const std::string& key : file.ReadSection(section))
            ReadKey(file, section, key);
    }

    // The text as the environment writes it reads back as the same text.
    fuzz::WriteFile(path, text);
    fuzz::Expect(platform::IniFile(path).Text() == text, "a written file reads back as the same text");

    // A value written to a section of the file is the value read, and stays so through the file.
    const std::string section = sections.empty() || !PlainName(sections.front()) ? "Path" : sections.front();
    const std::string key = "HanuFuzzKey";
    const std::string value = "a value = \"kept\"";
    file.WriteString(section, key, value);
    fuzz::Expect(file.ReadString(section, key, "") == value, "a written value reads back");
    file.WriteInteger(section, "HanuFuzzNumber", -1234567);
    fuzz::Expect(file.ReadInteger(section, "HanuFuzzNumber", 0) == -1234567, "a written number reads back");
    fuzz::WriteFile(path, file.Text());
    const platform::IniFile again(path);
    fuzz::Expect(again.ReadString(section, key, "") == value, "a written value reads back from the file");

    file.DeleteKey(section, key);
    file.EraseSection(section);
    (void)file.Text();
    return 0;
}
