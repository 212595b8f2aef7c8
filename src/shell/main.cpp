// hanu: the visual programming environment.
#include "shell/desktop_platform.h"
#include "shell/environment.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    // The platform is chosen before QApplication exists, because Qt reads QT_QPA_PLATFORM when the
    // application is constructed.
    const hanu::shell::PlatformChoice platform = hanu::shell::ChooseDesktopPlatform();
    QApplication application(argc, argv);
    if (const std::string notice = hanu::shell::PlatformNotice(platform, QGuiApplication::platformName().toStdString());
        !notice.empty())
        std::cerr << notice << '\n';
    hanu::shell::Environment environment(QCoreApplication::applicationDirPath());
    // The program name is dropped from the arguments; a failed Start exits with 1 before any loop
    // runs.
    if (!environment.Start(QApplication::arguments().mid(1)))
        return 1;
    return environment.Exec();
}
