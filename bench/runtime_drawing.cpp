// A drawing program's 10,000 line segments on a 1000 × 1000 canvas: a built program draws
// them on its picture box's canvas (the interpreter, the host's canvas members and the one
// painter the canvas keeps open while a text draws) and times itself with 현재시간; beside it,
// in the same run, this process draws the same segments with a QPainter on a QImage. The
// summary prints both, the fastest of several runs each, and the aim (the program's drawing
// under 50 ms).
#include "scratch_folder.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int kSegments = 10000;
constexpr int kCanvas = 1000;
constexpr int kRuns = 5;
constexpr double kAimMs = 50;
// The segments' end points walk the canvas in steps prime to its size.
constexpr int kStepX = 97;
constexpr int kStepY = 61;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An event text as a window text writes it: lines joined by CR LF.
std::string EventText(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string escaped;
        for (const char c : lines[i])
            escaped += c == '\'' ? std::string("''") : std::string(1, c);
        out += "      '" + escaped + "'#13#10" + (i + 1 < lines.size() ? " +\n" : "\n");
    }
    return out;
}

std::string WindowText(const std::string& resultFile) {
    const std::vector<std::string> click = {
        "실수: t, i, x, y, h;", "ㅎ배경: 캔버스;", "캔버스 := 그림판1.배경;", "t := 현재시간;",
        "되풀이 (i < " + std::to_string(kSegments) + ") {",
        "  x := x + " + std::to_string(kStepX) + "; 만일 (x >= " + std::to_string(kCanvas) + ") x := x - " +
            std::to_string(kCanvas) + ";",
        "  y := y + " + std::to_string(kStepY) + "; 만일 (y >= " + std::to_string(kCanvas) + ") y := y - " +
            std::to_string(kCanvas) + ";",
        "  캔버스.선그려(x, y);", "  i := i + 1;", "}",
        "t := (현재시간 - t) * 86400000;",
        "h := 파일만들어(\"" + resultFile + "\");", "파일줄써(h, 수문(t));", "파일닫아(h);"};
    const std::string size = std::to_string(kCanvas);
    return "object 창0: TQVForm\n  QVName = '창0'\n  Left = 0\n  Top = 0\n  ClientWidth = " + std::to_string(kCanvas + 20) +
           "\n  ClientHeight = " + std::to_string(kCanvas + 60) +
           "\n  Caption = '창0'\n  QVVisibled = True\n"
           "  object MulImage_0_0: TQVMulImage\n    QVName = '그림판1'\n    Left = 0\n    Top = 0\n    Width = " +
           size + "\n    Height = " + size +
           "\n  end\n"
           "  object BitBtn_0_1010: TQVBitBtn\n    QVName = '버튼1'\n    Left = 0\n    Top = " +
           std::to_string(kCanvas + 10) + "\n    Width = 80\n    Height = 30\n    QVOnClick =\n" + EventText(click) +
           "  end\nend\n";
}

bool Run(const std::string& command) {
    const int status = std::system(command.c_str());
    if (status != 0)
        std::fprintf(stderr, "failed (%d): %s\n", status, command.c_str());
    return status == 0;
}

// The fastest of the program's own timings; a negative figure when it could not run.
double ProgramDrawing(const std::string& folder) {
    const std::string result = folder + "/result.txt";
    WriteFile(folder + "/window.txt", WindowText(result));
    WriteFile(folder + "/replay.txt", "click 창0.버튼1\n");
    const std::string hanuc = Quoted(HANUC_PATH);
    if (!Run(hanuc + " project make " + Quoted(folder + "/p") + " p " + Quoted(folder + "/window.txt") + " >/dev/null") ||
        !Run(hanuc + " build " + Quoted(folder + "/p/p.qvp") + " --out " + Quoted(folder + "/bin") + " >/dev/null"))
        return -1;
    double fastest = std::numeric_limits<double>::max();
    for (int run = 0; run < kRuns; ++run) {
        std::filesystem::remove(result);
        if (!Run("QT_QPA_PLATFORM=offscreen HANURUN_ERRORS=stderr HANURUN_REPLAY=" + Quoted(folder + "/replay.txt") +
                 " timeout 120 " + Quoted(folder + "/bin/p.exe") + " 2>/dev/null"))
            return -1;
        fastest = std::min(fastest, std::atof(ReadFile(result).c_str()));
    }
    return fastest;
}

double QtDrawing() {
    double fastest = std::numeric_limits<double>::max();
    for (int run = 0; run < kRuns; ++run) {
        QImage image(kCanvas, kCanvas, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        const auto start = std::chrono::steady_clock::now();
        QPainter painter(&image);
        QPoint at(0, 0);
        for (int i = 0; i < kSegments; ++i) {
            QPoint to((at.x() + kStepX) % kCanvas, (at.y() + kStepY) % kCanvas);
            painter.drawLine(at, to);
            at = to;
        }
        painter.end();
        fastest = std::min(fastest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return fastest;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    const std::string folder = hanu::bench::ScratchFolder();
    const double program = ProgramDrawing(folder);
    const double qt = QtDrawing();
    std::filesystem::remove_all(folder);
    if (program < 0)
        return 1;
    std::printf("\n%d line segments on a %d x %d canvas (fastest of %d runs)\n", kSegments, kCanvas, kCanvas, kRuns);
    std::printf("  built program (interpreter, canvas members, painter kept open): %8.2f ms   aim: under %.0f ms\n",
                program, kAimMs);
    std::printf("  QPainter on a QImage in this process:                          %8.2f ms\n", qt);
    return 0;
}
