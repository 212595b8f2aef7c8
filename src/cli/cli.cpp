/*
 * Reads command-line words into positional words, value options and flags, and reads files for the
 * commands; every problem becomes a Failure. readTextFormStream chains them: it reads a file,
 * accepts it as UTF-8 or converts it from CP949, and turns the text form into a binary component
 * stream.
 */
#include "cli/cli.h"

#include "platform/codepage.h"
#include "platform/stream/component_stream.h"
#include "platform/stream/component_text.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

namespace hanu::cli {

Arguments::Arguments(std::vector<std::string> words, const std::vector<std::string>& valueOptions,
                     const std::vector<std::string>& flagOptions) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Only words longer than two characters that start with "--" are options, so "--" alone
        // and "-x" stay positional. A flag stands alone; a value option takes the next word, so
        // "--out dist" stores ("out", "dist").
        if (word.size() > 2 && word.starts_with("--")) {
            const std::string name = word.substr(2);
            if (std::find(flagOptions.begin(), flagOptions.end(), name) != flagOptions.end()) {
                flags_.push_back(name);
                continue;
            }
            if (std::find(valueOptions.begin(), valueOptions.end(), name) == valueOptions.end())
                throw Failure("unknown option " + word);
            // A value option as the last word, as in "build p.qvp --out", has no value and fails.
            if (i + 1 >= words.size())
                throw Failure("option " + word + " needs a value");
            options_.emplace_back(name, words[++i]);
            continue;
        }
        positional_.push_back(word);
    }
}

const std::string& Arguments::at(std::size_t index, const char* what) const {
    if (index >= positional_.size())
        throw Failure(std::string("missing ") + what);
    return positional_[index];
}

void Arguments::expectPositional(std::size_t count) const {
    // Too many words are reported before too few, and the first extra word is named.
    if (positional_.size() > count)
        throw Failure("unexpected argument " + positional_[count]);
    if (positional_.size() < count)
        throw Failure("missing arguments");
}

std::optional<std::string> Arguments::option(const std::string& name) const {
    // The search runs from the end, so a repeated option keeps its last value: "--out a --out b"
    // gives "b".
    for (auto it = options_.rbegin(); it != options_.rend(); ++it)
        if (it->first == name)
            return it->second;
    return std::nullopt;
}

bool Arguments::flag(const std::string& name) const {
    return std::find(flags_.begin(), flags_.end(), name) != flags_.end();
}

std::optional<std::uint16_t> seedOption(const Arguments& arguments) {
    const auto text = arguments.option("seed");
    if (!text)
        return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be the number: "12x", " 12", "+12" and "70000" all fail, while "0" and
    // "65535" pass.
    if (error != std::errc() || end != text->data() + text->size() || value > 0xFFFF)
        throw Failure("--seed takes a number from 0 to 65535, not " + *text);
    return static_cast<std::uint16_t>(value);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The stream is checked after close, so an error while flushing the last bytes is reported as
    // well.
    if (!out)
        throw Failure("cannot write " + path);
}

std::string readTextFormStream(const std::string& path) {
    std::string text = readFile(path);
    // Text that is already valid UTF-8 is kept as it is; anything else must convert from CP949.
    if (!platform::codepage::isValidUtf8(text)) {
        try {
            text = platform::codepage::cp949ToUtf8(text);
        } catch (const platform::codepage::ConversionError&) {
            throw Failure(path + " is neither UTF-8 nor CP949 text");
        }
    }
    try {
        return platform::stream::WriteComponentStream(platform::stream::ReadComponentText(text));
    } catch (const platform::stream::StreamError& e) {
        throw Failure(path + ": " + e.what());
    }
}

} // namespace hanu::cli
