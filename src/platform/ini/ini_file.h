// The settings files of the environment (rerez.ini, a project's .cfg): INI text in CP949 with
// CR LF line breaks, read and written with the classic profile-file rules:
// - sections "[name]" and lines "key=value"; lines starting with ';' and any other lines are
//   kept as they stand;
// - section and key names compare without regard to Latin letter case and are trimmed;
// - a value is trimmed, and one pair of matching surrounding quotes is removed on reading;
// - writing a key replaces its line in place, or adds "key=value" after the last line of the
//   section; a missing section is added at the end of the file;
// - a missing file reads as empty.
// Changes are kept in memory until UpdateFile writes the whole file. The settings files use
// CR LF; files of the desktop (such as mimeapps.list) use LF.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hanu::platform {

class IniFile {
public:
    // Reads the file if it exists. A file that exists but cannot be read throws
    // std::runtime_error with the path.
    explicit IniFile(std::string path, std::string lineBreak = "\r\n");

    const std::string& path() const { return path_; }

    std::optional<std::string> ReadValue(const std::string& section, const std::string& key) const;
    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;
    long ReadInteger(const std::string& section, const std::string& key, long fallback) const;
    // A number other than 0 is true; a value that is not a number gives the fallback.
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
    // The keys of a section, in file order.
    std::vector<std::string> ReadSection(const std::string& section) const;
    bool SectionExists(const std::string& section) const;
    // The section names, in file order.
    std::vector<std::string> Sections() const;

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, long value);
    // Written as "1" or "0".
    void WriteBool(const std::string& section, const std::string& key, bool value);
    void DeleteKey(const std::string& section, const std::string& key);
    void EraseSection(const std::string& section);

    bool modified() const { return modified_; }
    // Writes the whole file (through a temporary file renamed over it, so a failed write
    // never leaves a damaged file). Throws std::runtime_error with the path on failure.
    void UpdateFile();

    // The file's text as UpdateFile would write it.
    std::string Text() const;

private:
    struct Line {
        std::string text;    // the line as stored, without its line break
        std::string section; // section header name, if this line is one
        std::string key;     // key, if this line is "key=value"
        bool isSection = false;
        bool isKey = false;
    };
    static Line Parse(std::string text);
    // Index of the section header line, or npos.
    std::size_t FindSection(const std::string& section) const;
    // End (one past the last line) of the section starting at header.
    std::size_t SectionEnd(std::size_t header) const;
    std::size_t FindKey(const std::string& section, const std::string& key) const;

    std::string path_;
    std::string lineBreak_;
    std::vector<Line> lines_;
    bool modified_ = false;
};

} // namespace hanu::platform
