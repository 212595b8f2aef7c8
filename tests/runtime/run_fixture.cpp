/*
 * Turns text-form windows into a built program by calling hanuc twice, first project make and then
 * build, runs that program offscreen under a replay script, and keeps its standard error as lines
 * that tests search, filter and join. BuiltPrograms shares one counter between build and runWith,
 * so every project folder, replay file and stderr file gets a fresh number in the temporary
 * directory. The text helpers nest into one another: EventProperty output goes into Object as
 * extra properties, and Object lines go into WindowText as the body.
 */
#include "run_fixture.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <sstream>

namespace hanu::test {
namespace {

// Wraps a path in single quotes so the shell keeps spaces and other special characters in it as
// one word.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

} // namespace

// Keeps the W.O(E)-shaped lines: ending in ')' with a '(' somewhere, but not report lines, which
// carry '<<' as in '…<<창0.버튼2(클릭했을때)', and not lines starting with 'replay'; '창0.초시계(시계가 작동될때)' is
// kept.
std::vector<std::string> ProgramRun::trace() const {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        if (!line.empty() && line.back() == ')' && line.find('(') != std::string::npos &&
            line.find("<<") == std::string::npos && !line.starts_with("replay"))
            out.push_back(line);
    }
    return out;
}

// A plain substring test over each line; an empty part is found as soon as there is any line at
// all.
bool ProgramRun::printed(const std::string& part) const {
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos)
            return true;
    }
    return false;
}

std::string BuiltPrograms::build(const std::vector<std::string>& windows, const std::string& init,
                                 const std::string& manualWindow) {
    // built_ is shared with runWith, so a build, a run and another build give p1, then replay2 and
    // stderr2, then p3.
    const std::string folder = dir.file("p" + std::to_string(++built_));
    std::string command = Quoted(hanucPath()) + " project make " + Quoted(folder) + " p";
    if (!init.empty()) {
        // The init text is written next to the project folder as pN.init.txt and handed to hanuc
        // by path.
        writeFileBytes(folder + ".init.txt", init);
        command += " --init " + Quoted(folder + ".init.txt");
    }
    if (!manualWindow.empty())
        command += " --manual " + Quoted(manualWindow);
    // Window files keep their order on the command line, so the first one stays the main window.
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const std::string file = folder + ".w" + std::to_string(i) + ".txt";
        writeFileBytes(file, windows[i]);
        command += " " + Quoted(file);
    }
    // Errors are folded into the output for the failure message; a failed step is only recorded,
    // so building goes on and a path is returned either way.
    const CommandResult made = runCommand(command + " 2>&1");
    EXPECT_EQ(made.exitCode, 0) << made.output;
    // Creates the folder and overwrites, so copying the same files again into an existing folder
    // does not fail.
    const auto copyAll = [this](const std::string& into) {
        std::filesystem::create_directories(into);
        for (const std::string& file : besideProgram)
            std::filesystem::copy_file(file, std::filesystem::path(into) / std::filesystem::path(file).filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    };
    copyAll(folder + "/Execute");
    const CommandResult built =
        runCommand(Quoted(hanucPath()) + " build " + Quoted(folder + "/p.qvp") + " --out " + Quoted(folder + "/bin") + " 2>&1");
    EXPECT_EQ(built.exitCode, 0) << built.output;
    copyAll(folder + "/bin");
    return folder + "/bin/p.exe";
}

ProgramRun BuiltPrograms::run(const std::string& program, const std::string& replay) {
    return runWith(program, "HANURUN_ERRORS=stderr HANURUN_TRACE=1", replay);
}

ProgramRun BuiltPrograms::runWith(const std::string& program, const std::string& environment, const std::string& replay) {
    const std::string script = dir.file("replay" + std::to_string(++built_) + ".txt");
    writeFileBytes(script, replay);
    const std::string errors = dir.file("stderr" + std::to_string(built_) + ".txt");
    // The program runs on the offscreen platform with its runtime folder in the temporary
    // directory and the settings and replay path in its environment; timeout ends it after 60
    // seconds (exit code 124 then), and only standard error is captured, into a file numbered like
    // the replay.
    const CommandResult result =
        runCommand("QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + Quoted(dir.path()) + " " + environment +
                   " HANURUN_REPLAY=" + Quoted(script) + " timeout 60 " + Quoted(program) + " 2>" + Quoted(errors));
    ProgramRun run;
    run.exitCode = result.exitCode;
    std::istringstream in(readFileBytes(errors));
    for (std::string line; std::getline(in, line);) {
        // Qt's notices about the platform plugin and QStandardPaths are dropped, so lines that
        // tests count or search come only from the program.
        if (line.starts_with("This plugin does not support") || line.starts_with("QStandardPaths"))
            continue;
        run.lines.push_back(line);
    }
    return run;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

int PdfPageCount(const std::string& pdf) {
    // Matches '/Type /Page' followed by any character but 's', so the /Pages tree node is not
    // counted and each page object counts once.
    const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

std::string WindowText(const std::string& name, const std::string& body, bool shown) {
    // Every window gets the same place, 100 by 100, and size, 320 by 240, and uses its name as
    // object name, QVName and caption.
    return "object " + name + ": TQVForm\n  QVName = '" + name +
           "'\n  Left = 100\n  Top = 100\n  Width = 320\n  Height = 240\n  Caption = '" + name + "'\n  QVVisibled = " +
           (shown ? "True" : "False") + "\n" + body + "end\n";
}

std::string Object(const std::string& cls, const std::string& name, int left, int top, const std::string& more,
                   int width, int height) {
    // The object name is the class without its first letter plus left and top, so TQVMemo at 100,
    // 8 becomes QVMemo_100_8.
    return "  object " + cls.substr(1) + "_" + std::to_string(left) + "_" + std::to_string(top) + ": " + cls +
           "\n    QVName = '" + name + "'\n    Left = " + std::to_string(left) + "\n    Top = " + std::to_string(top) +
           "\n    Width = " + std::to_string(width) + "\n    Height = " + std::to_string(height) + "\n" + more +
           "  end\n";
}

// Each line is quoted with inner quotes doubled and followed by #13#10, with ' +' continuing to
// the next; {"a := 'x';"} becomes the single line      'a := ''x'';'#13#10.
std::string EventProperty(const std::string& property, const std::vector<std::string>& lines) {
    std::string out = "    " + property + " =\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string escaped;
        for (const char c : lines[i])
            escaped += c == '\'' ? std::string("''") : std::string(1, c);
        out += "      '" + escaped + "'#13#10" + (i + 1 < lines.size() ? " +\n" : "\n");
    }
    return out;
}

} // namespace hanu::test
