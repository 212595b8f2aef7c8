// hanurun: the runtime of built programs. A built program is this program with the
// project's data appended (init text, windows, offset table, trailer); it reads them from
// its own file and loads the windows its init text names.
//
// Environment:
//   HANURUN_DESCRIBE=1        prints the init text and the window list (UTF-8) and ends
//                             with 0, showing nothing.
//   HANURUN_CLOSE_AFTER=MS    for tests and tools: prints "shown NAME controls N" for each
//                             window as it is shown, then one line per control (class, object
//                             name, geometry, text), and closes every window MS milliseconds
//                             after start.
#include "executable/format/icon_default_data.h"
#include "executable/format/icon_section.h"
#include "runtime/icon_image.h"
#include "runtime/program.h"
#include "runtime/program_data.h"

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

    QApplication application(argc, argv);
    if (!data) {
        // The bare runtime, or a program whose data is damaged.
        QMessageBox::critical(nullptr, QStringLiteral("hanurun"),
                              QString::fromStdString(hanu::platform::codepage::cp949ToUtf8Lossy(failure)));
        return kExitNoData;
    }
    const QImage iconImage = hanu::runtime::IconImageToQImage(hanu::executable::format::EmbeddedIconImage(hanuProgramIcon));
    QIcon icon(QPixmap::fromImage(iconImage));
    application.setWindowIcon(icon);

    hanu::runtime::Program program(*data, icon);
    const int closeAfter = CloseAfter();
    if (closeAfter >= 0) {
        QObject::connect(&program, &hanu::runtime::Program::windowShown, [](hanu::runtime::WindowView* window) {
            std::cout << "shown " << hanu::platform::codepage::cp949ToUtf8Lossy(window->model().QVName()) << " controls "
                      << window->controlCount() << "\n";
            for (const QWidget* control : window->centralWidget()->findChildren<QWidget*>()) {
                if (control->objectName().isEmpty())
                    continue;
                const QRect at = control->geometry();
                QString text = control->property("text").toString();
                if (text.isEmpty())
                    text = control->property("title").toString();
                std::cout << "  " << control->metaObject()->className() << " " << control->objectName().toStdString()
                          << " " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height() << " "
                          << text.toStdString() << "\n";
            }
            std::cout << std::flush;
        });
        QTimer::singleShot(closeAfter, [&program] {
            for (const auto& window : program.windows())
                window->close();
        });
    }
    program.Start();
    // No command of the program can run yet, so nothing could ever show a hidden window:
    // a program without a shown window ends at once.
    if (!program.AnyWindowShown())
        return 0;
    return application.exec();
}
