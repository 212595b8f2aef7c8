// hanurun: the runtime of built programs. A built program is this program with the
// project's data appended (init text, windows, offset table, trailer); it reads them from
// its own file, runs the init commands, loads the windows its init text names and runs the
// commands of their events until the program ends. The exit code is 0 on every orderly path.
//
// Environment:
//   HANURUN_DESCRIBE=1        prints the init text and the window list (UTF-8) and ends
//                             with 0, showing nothing.
//   HANURUN_ERRORS=stderr     run-time errors (and the runtime's own messages) are printed
//                             on standard error, one line each, instead of shown in a box.
//   HANURUN_TRACE=1           prints W.O(E) on standard error as each event starts.
//   HANURUN_REPLAY=FILE       a replay script drives the program (host/replay.h); exit code
//                             3 for a line that cannot run, 4 for an expectation not met.
//   HANURUN_CLOSE_AFTER=MS    for tests and tools: prints "shown NAME controls N" for each
//                             window as it is shown, then one line per control (class, object
//                             name, geometry, text), and closes every window MS milliseconds
//                             after start.
#include "executable/format/icon_default_data.h"
#include "executable/format/icon_section.h"
#include "runtime/host/program_runner.h"
#include "runtime/host/replay.h"
#include "runtime/icon_image.h"
#include "runtime/program_data.h"
#include "runtime/runtime_texts.h"

#include "platform/codepage.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iostream>

HANU_EMBED_PROGRAM_ICON(hanuProgramIcon, hanu::executable::format::kDefaultIconImage);

namespace {

constexpr char kSelfPath[] = "/proc/self/exe";
constexpr int kExitNoData = 2;
constexpr std::string_view kNoData = "no appended data";
constexpr char kMediaBackEndVariable[] = "QT_MEDIA_BACKEND";
constexpr char kMediaBackEnd[] = "ffmpeg";

bool EnvironmentFlag(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && std::string(value) == "1";
}

int CloseAfter() {
    const char* value = std::getenv("HANURUN_CLOSE_AFTER");
    if (value == nullptr)
        return -1;
    char* end = nullptr;
    const long ms = std::strtol(value, &end, 10);
    return end != value && *end == '\0' && ms >= 0 && ms < 3'600'000 ? static_cast<int>(ms) : -1;
}

void PrintShown(hanu::runtime::WindowView& window) {
    std::cout << "shown " << hanu::platform::codepage::cp949ToUtf8Lossy(window.model().QVName()) << " controls "
              << window.controlCount() << "\n";
    for (const QWidget* control : window.client()->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty())
            continue;
        const QRect at = control->geometry();
        QString text = control->property("text").toString();
        if (text.isEmpty())
            text = control->property("title").toString();
        std::cout << "  " << control->metaObject()->className() << " " << control->objectName().toStdString() << " "
                  << at.x() << "," << at.y() << " " << at.width() << "x" << at.height() << " " << text.toStdString()
                  << "\n";
    }
    std::cout << std::flush;
}

// A damaged program says so and ends with 0, as every orderly end does.
int Damaged(const hanu::runtime::host::RunSettings& settings) {
    const QString message = QString::fromUtf8(hanu::runtime::text(hanu::runtime::RuntimeText::DamagedProgram));
    if (settings.errorsToStderr)
        std::cerr << message.toStdString() << "\n";
    else
        QMessageBox::critical(nullptr, QString::fromUtf8(hanu::runtime::text(hanu::runtime::RuntimeText::ErrorBoxCaption)),
                              message);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<hanu::runtime::ProgramData> data;
    std::string failure;
    try {
        data = std::make_unique<hanu::runtime::ProgramData>(kSelfPath);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (EnvironmentFlag("HANURUN_DESCRIBE")) {
        if (!data) {
            std::cerr << "hanurun: " << hanu::platform::codepage::cp949ToUtf8Lossy(failure) << "\n";
            return kExitNoData;
        }
        std::cout << data->describe();
        return 0;
    }

    // The media back end that comes with Qt itself: the other one needs GStreamer's plugins and
    // fails hard without them. A user's own choice stands.
    if (qEnvironmentVariableIsEmpty(kMediaBackEndVariable))
        qputenv(kMediaBackEndVariable, kMediaBackEnd);
    QApplication application(argc, argv);
    const hanu::runtime::host::RunSettings settings = hanu::runtime::host::RunSettings::FromEnvironment();
    if (!data) {
        if (failure.starts_with(kNoData)) {
            // The bare runtime: there is no program to run.
            QMessageBox::critical(nullptr, QStringLiteral("hanurun"),
                                  QString::fromStdString(hanu::platform::codepage::cp949ToUtf8Lossy(failure)));
            return kExitNoData;
        }
        return Damaged(settings);
    }
    const QImage iconImage = hanu::runtime::IconImageToQImage(hanu::executable::format::EmbeddedIconImage(hanuProgramIcon));
    QIcon icon(QPixmap::fromImage(iconImage));
    application.setWindowIcon(icon);

    std::unique_ptr<hanu::runtime::host::ProgramRunner> runner;
    try {
        runner = std::make_unique<hanu::runtime::host::ProgramRunner>(*data, icon, settings);
    } catch (const std::exception&) {
        return Damaged(settings);
    }
    const int closeAfter = CloseAfter();
    if (closeAfter >= 0) {
        runner->onWindowShown = PrintShown;
        QTimer::singleShot(closeAfter, runner.get(), [&runner] { runner->closeAllWindows(); });
    }
    std::unique_ptr<hanu::runtime::host::ReplayDriver> replay;
    if (!settings.replayFile.empty()) {
        replay = std::make_unique<hanu::runtime::host::ReplayDriver>(*runner);
        if (!replay->load(settings.replayFile))
            return hanu::runtime::host::kReplayCannotRun;
    }
    runner->start();
    if (runner->ended())
        return runner->exitCode();
    if (replay)
        replay->begin();
    return application.exec();
}
