// hanu_fuzz_corpus CORPUS: writes the seeds of the fuzz targets into CORPUS/<target>/ (the
// files it names; others are left alone). The seeds are small: a project of two windows
// with events, a user function and init commands, in each form a target reads. Every
// container gets a fixed seed, so the files come out the same on every run.
// fuzz/make-corpus.sh runs it and adds the seeds that come from elsewhere.
#include "../fuzz_support.h"

#include "executable/format/layout.h"
#include "executable/icon.h"
#include "objects/creation.h"
#include "objects/event_text.h"
#include "objects/object_kind.h"
#include "objects/window_stream.h"
#include "platform/codepage.h"
#include "platform/stream/component_stream.h"
#include "platform/stream/component_text.h"
#include "project/project_file_format.h"
#include "project/project_session.h"
#include "storage/file_qv.h"
#include "storage/lzh_coder.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace hanu;

namespace {

// Only the containers built here use this seed; a target that wraps parts itself takes its seed
// from its mode byte instead, so mode byte 0 gives those containers seed 0.
constexpr std::uint16_t kSeed = 7;

// Every Korean name and text below goes through this, so the seeds hold the same code-page bytes
// that the targets build with utf8ToCp949.
std::string cp(std::string_view utf8) { return platform::codepage::utf8ToCp949(utf8); }

// fuzz::SplitParts cuts the multi-part targets' input at this separator, so seeds join their parts
// with it in the order each target reads them.
std::string Sep() { return std::string(fuzz::kPartSeparator); }

class Corpus {
public:
    explicit Corpus(std::filesystem::path root) : root_(std::move(root)) {}

    // create_directories also succeeds when the folder already exists, so one target's seeds can
    // be added one after another.
    void Add(const std::string& target, const std::string& name, std::string_view bytes) const {
        const std::filesystem::path folder = root_ / target;
        std::filesystem::create_directories(folder);
        fuzz::WriteFile((folder / name).string(), bytes);
    }

private:
    std::filesystem::path root_;
};

// Callers pick the signature that the reading target expects: project files use kProjectSignature
// and window files use kWindowSignature.
storage::TFileQV Container(std::string_view signature) {
    storage::TFileQV container;
    container.SetDataHeader(std::string(signature));
    container.FixSeed(kSeed);
    return container;
}

// Each call builds its own container with kSeed, so the result does not depend on the order of
// calls.
std::string Wrapped(std::string_view signature, std::string_view payload) {
    std::string bytes;
    Container(signature).Scramble(payload, bytes);
    return bytes;
}

// The sample project: 창0 with a button, a label and the user function 계산; 창1 with an
// edit and a timer.
struct Sample {
    // Declares the two globals that the click texts assign. The project_check seed bad-init
    // replaces these lines with a declaration that is missing its separator.
    std::string initCommands = cp("실수: 합계;\r\n문자: 이름;\r\n");
    std::string window0;
    std::string window1;
    std::string window0BadClick; // 창0 whose button's text does not pass the check
    std::string function;
    // Calls 합 of the user function 계산 and sets the label's caption, so the check has to resolve a
    // function member and an object member on 창0.
    std::string clickText = cp("합계 := 계산.합(1, 2);\r\n이름표1.제목 := \"합\";\r\n");
    // The argument list is cut short, so the check fails at this event text.
    std::string badClickText = cp("합계 := 계산.합(1, ;\r\n");
};

// Builds the sample in a project session whose environment folder lies under scratch, with
// settings off, and then serialises the windows and the function.
Sample MakeSample(const std::filesystem::path& scratch) {
    Sample sample;
    project::EnvironmentInfo environment;
    environment.envDir = (scratch / "env/").string();
    environment.useSettings = false;
    project::ScriptedPrompts prompts;
    project::ProjectSession session(environment, prompts);
    project::TInOutObject& model = session.project;
    model.NewProject();

    // The dereference relies on NewProject creating 창0, and the one further down relies on
    // NewWindow creating 창1.
    objects::Component& main = *model.FindWindow(cp("창0"));
    objects::Component& button = objects::CreateObject(objects::kind::BitBtn, main, objects::Rect{10, 10, 80, 24});
    objects::SetEventText(button, objects::event::Click, sample.clickText);
    objects::CreateObject(objects::kind::Label, main, objects::Rect{10, 40, 80, 16}).SetQVName(cp("이름표1"));
    objects::Component& function = objects::CreateObject(objects::kind::Function, main, objects::Rect{100, 10, 0, 0});
    function.SetQVName(cp("계산"));
    // Heads and bodies are paired by number (Fun0, Fun1). 합 takes two reals and returns their sum,
    // matching the call 계산.합(1, 2) in the click text.
    function.Set("Fun0Head", cp("실수함수: 합(실수: a, b)"));
    function.Set("Fun0", cp("결과 := a + b;"));
    function.Set("Fun1Head", cp("함수: 초기화"));
    function.Set("Fun1", cp("합계 := 0;"));

    model.NewWindow();
    objects::Component& second = *model.FindWindow(cp("창1"));
    objects::Component& edit = objects::CreateObject(objects::kind::Edit, second, objects::Rect{5, 5, 80, 18});
    objects::SetEventText(edit, objects::event::Click, cp("이름 := \"가\";"));
    objects::CreateObject(objects::kind::Timer, second, objects::Rect{5, 40, 0, 0});

    // The good streams are taken before the click text is swapped, so window0 and window0BadClick
    // differ only in that event text.
    sample.window0 = objects::WindowToStream(main);
    sample.window1 = objects::WindowToStream(second);
    sample.function = objects::FunctionToStream(function);
    objects::SetEventText(button, objects::event::Click, sample.badClickText);
    sample.window0BadClick = objects::WindowToStream(main);
    return sample;
}

// Lines go in the order project_check builds them: init commands, then the project name line, then
// one line per window file, packed in a project-signature container.
std::string ProjectLines(const Sample& sample, const std::vector<std::string>& windowFiles) {
    std::vector<std::string> lines{sample.initCommands, project::ProjectLineOfName("p")};
    for (const std::string& file : windowFiles)
        lines.push_back(project::WindowLineOfFile(file));
    return Container(storage::kProjectSignature).LinesToBytes(lines);
}

// project_check's window1-inactive seed passes this as its fourth part, and the target writes that
// part as p.cfg beside p.qvp.
std::string ConfigText() {
    return cp("[ManuCrtWnd]\r\n창1=0\r\n[InActWnd]\r\n창1=1\r\n[Icon]\r\nPath=/usr/share/p.ico\r\n");
}

std::string SettingsText() {
    // Gives ini_file quoted and unquoted values, an empty value, a comment line and numbers in $,
    // negative and 0x forms.
    return "[Path]\r\nPrjPath=/home/user/Projects/myProject\r\nExePath=/home/user/Projects/myProject/Execute\r\n"
           "IconFile=\r\nReg=1\r\nBackFile=0\r\n\r\n[Help]\r\nURL=\"https://example.org/help\"\r\n\r\n"
           "[Opened]\r\nReopen0=/home/user/a.qvp\r\nReopen1='/home/user/b.qvp'\r\n; kept as it stands\r\n"
           "[Numbers]\r\nHex=$1F\r\nNegative=-12\r\nPlus=+0x10\r\n";
}

// A two-image icon file: a 16 x 16, 16-colour image, then the default icon.
std::string TwoImageIconFile() {
    const executable::Icon large = executable::DefaultProgramIcon();
    std::string small(40, '\0');
    small[0] = 40;  // header size
    small[4] = 16;  // width
    // The height of 32 covers the colour rows and the mask rows of a 16-pixel-high image.
    small[8] = 32;  // height of colour and mask rows
    small[12] = 1;  // planes
    small[14] = 4;  // bits per pixel
    // The pixel data is a palette of 16 four-byte entries (64 bytes), 16 rows of 8 bytes of 4-bit
    // pixels (128 bytes) and 16 rows of 4-byte padded 1-bit mask (64 bytes). That is 256 bytes, so
    // small is 296 bytes.
    small += std::string(16 * 4 + 16 * 8 + 16 * 4, '\x11');
    // Appends the value little-endian in width bytes. For example, 296 written in 4 bytes gives
    // 0x28 0x01 0 0.
    auto word = [](std::string& out, std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    std::string file;
    // Icon file header: a reserved 0, the icon type, and a count of two entries.
    word(file, 0, 2);
    word(file, executable::kIconFileTypeIcon, 2);
    word(file, 2, 2);
    // The images begin after the header and both directory entries. The large image starts
    // small.size() bytes after that point.
    const std::size_t imagesAt = executable::kIconFileHeaderSize + 2 * executable::kIconFileEntrySize;
    // First entry: width 16, height 16, 16 colours, reserved byte.
    file += std::string{16, 16, 16, 0};
    word(file, 1, 2);
    word(file, 4, 2);
    word(file, static_cast<std::uint32_t>(small.size()), 4);
    word(file, static_cast<std::uint32_t>(imagesAt), 4);
    // Second entry claims 32 x 32; its planes and bit count come from the default icon's format.
    file += std::string{32, 32, 0, 0};
    word(file, large.format().planes, 2);
    word(file, large.format().bitCount, 2);
    word(file, static_cast<std::uint32_t>(large.image().size()), 4);
    word(file, static_cast<std::uint32_t>(imagesAt + small.size()), 4);
    return file + small + large.image();
}

// A built program's data behind a small stand-in for the runtime.
std::string BuiltImage(const Sample& sample) {
    const storage::TFileQV container = Container(storage::kProjectSignature);
    // The image uses the same layout that program_data's target assembles: leading runtime bytes,
    // the init block, then one block per window.
    executable::format::ExecutableImage image("\x7F" "ELF stand-in for the runtime", container);
    const std::vector<std::string> loaded{cp("창0")};
    image.AppendBlock(executable::format::ComposeInitText(sample.initCommands, loaded));
    std::vector<executable::format::WindowBlock> windows;
    // The third field is the window's visible flag, so 창0 is shown and 창1 hidden, and only 창0 is
    // listed as loaded in the init text.
    windows.push_back({cp("창0"), image.AppendBlock(sample.window0), true});
    windows.push_back({cp("창1"), image.AppendBlock(sample.window1), false});
    image.Finish(windows);
    return image.Bytes();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: hanu_fuzz_corpus CORPUS\n", stderr);
        return 2;
    }
    const Corpus corpus(argv[1]);
    // The session's environment folder lies in the shared scratch folder, which the file-based
    // targets clear for each input.
    const Sample sample = MakeSample(fuzz::Scratch().path());
    const std::string m = std::string(1, '\0'); // mode byte 0: every part wrapped as the environment writes it
    // Bit 0 set, so program_data reads the rest as a whole program file instead of assembling one.
    const std::string raw = std::string(1, '\1');

    // Streams and their containers.
    corpus.Add("component_stream", "window0", sample.window0);
    corpus.Add("component_stream", "window1", sample.window1);
    corpus.Add("component_stream", "function", sample.function);
    // Gives component_text the text form of window1 as it reads back from its stream.
    corpus.Add("component_text", "window1.txt", platform::stream::WriteComponentText(platform::stream::ReadComponentStream(sample.window1)));
    corpus.Add("window_model", "window0", sample.window0);
    corpus.Add("window_model", "window1", sample.window1);
    corpus.Add("stream_container", "window1.qvw", Wrapped(storage::kWindowSignature, sample.window1));
    corpus.Add("line_container", "p.qvp", ProjectLines(sample, {"w0.qvw", "w1.qvw"}));
    corpus.Add("lzh_expand", "function.cuf", storage::lzh::Compress(sample.function));
    corpus.Add("lzh_expand", "init", storage::lzh::Compress(sample.initCommands));
    corpus.Add("normalise", "click", sample.clickText);
    corpus.Add("normalise", "init", sample.initCommands);
    // check_event_text takes its first byte as the event id, so Click's id goes in front of the
    // text.
    corpus.Add("check_event_text", "click", std::string(1, static_cast<char>(objects::event::Click)) + sample.clickText);

    // Files the environment opens.
    const std::string lines = sample.initCommands + "\n" + project::ProjectLineOfName("p");
    // Mode 2 sets only bit 1, which appends the line loading w.qvw. The target wraps both parts in
    // containers with seed 0, and SplitLines splits the project part at the "\n".
    corpus.Add("open_project", "with-window", std::string(1, '\2') + lines + Sep() + sample.window1);
    // With no separator the window part is empty, and bit 1 is clear, so no line loads w.qvw.
    corpus.Add("open_project", "without-window", m + lines);
    corpus.Add("window_file", "window0", m + sample.window0);
    corpus.Add("window_file", "window1", m + sample.window1);
    corpus.Add("function_file", "function", m + sample.function);
    corpus.Add("ini_file", "rerez.ini", SettingsText());
    corpus.Add("ini_file", "p.cfg", ConfigText());
    corpus.Add("icon_file", "default.ico", executable::DefaultProgramIcon().SaveToIconFileForm());
    corpus.Add("icon_file", "two-images.ico", TwoImageIconFile());

    // The whole-project check: init commands, two windows, the configuration.
    const std::string windows = sample.window0 + Sep() + sample.window1;
    // The parts go in project_check's order: init, 창0, 창1, configuration. The trailing separator
    // gives an empty fourth part, which the target still writes as p.cfg.
    corpus.Add("project_check", "passes", m + sample.initCommands + Sep() + windows + Sep());
    corpus.Add("project_check", "window1-inactive", m + sample.initCommands + Sep() + windows + Sep() + ConfigText());
    corpus.Add("project_check", "bad-event",
               m + sample.initCommands + Sep() + sample.window0BadClick + Sep() + sample.window1 + Sep());
    corpus.Add("project_check", "bad-init", m + cp("실수: 합계 문자;\r\n") + Sep() + windows + Sep());

    // A built program reading its own data: assembled by the target, or a whole image.
    corpus.Add("program_data", "assembled",
               m + "runtime" + Sep() + executable::format::ComposeInitText(sample.initCommands, {cp("창0")}) + Sep() + windows);
    corpus.Add("program_data", "image", raw + BuiltImage(sample));

    std::printf("seeds written into %s\n", argv[1]);
    return 0;
}
