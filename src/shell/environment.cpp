#include "shell/environment.h"

#include "designer/main_dev_form.h"
#include "designer/qt_text.h"
#include "shell/companion_library.h"
#include "shell/err_form.h"
#include "shell/no_project_host.h"
#include "shell/pallet_form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace hanu::shell {
namespace {

constexpr int kUiFontPoints = 9;
constexpr const char* kApplicationTitle = "하누 0.1";

} // namespace

Environment::Environment(QString environmentFolder)
    : environmentFolder_(std::move(environmentFolder)), host_(std::make_unique<NoProjectHost>()) {}

Environment::~Environment() {
    // The windows go first (the main window writes the recent list and ends a running
    // program), then the project model closes what is left.
    bus_.SetWakeCallback({});
    surface_.reset();
    if (host_)
        host_->CloseProject();
}

bool Environment::Start(const QStringList& arguments) {
    QElapsedTimer clock;
    clock.start();

    CompanionLibrary companion(environmentFolder_);
    const auto viewLogo = companion.Load() ? reinterpret_cast<CompanionLibrary::ViewLogoFn>(companion.Find("ViewLogo")) : nullptr;
    const auto closeLogo = companion.loaded() ? reinterpret_cast<CompanionLibrary::CloseLogoFn>(companion.Find("CloseLogo")) : nullptr;
    if (!viewLogo || !closeLogo) {
        companion.Unload();
        CompanionLibrary::ShowMissing();
        return false;
    }
    viewLogo(nullptr);

    QApplication::setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
    QApplication::setFont(QFont(QString::fromLatin1(gui::kUiFontFamily), kUiFontPoints));
    createWindows();

    const qint64 remaining = kMinimumSplash.count() - clock.elapsed();
    if (remaining > 0) {
        QEventLoop wait;
        QTimer::singleShot(static_cast<int>(remaining), &wait, &QEventLoop::quit);
        wait.exec();
    }
    handleCommandLine(arguments);

    closeLogo();
    QApplication::processEvents();
    companion.Unload();
    QApplication::processEvents();
    return true;
}

void Environment::createWindows() {
    // The design surface first: it is the application's main window.
    surface_ = std::make_unique<designer::TMainDev_f>(bus_, *host_);
    prompts_.setOwner(surface_.get());
    QObject::connect(surface_.get(), &designer::TMainDev_f::closed, [this] {
        ended_ = true;
        QApplication::quit();
    });
    surface_->show();
    pallet_ = new TPallet_f(bus_, environmentFolder_, surface_.get());
    surface_->setPalette(pallet_);
    errForm_ = new TErrForm(surface_.get());
    wireSurface();
}

void Environment::wireSurface() {
    designer::SurfaceHooks hooks;
    hooks.setMainCaption = [this](const QString& caption) { pallet_->SetProjectCaption(caption); };
    hooks.setNeedsBuild = [this] { pallet_->SetNeedsBuild(); };
    hooks.resetToNoProject = [this] { pallet_->ResetToNoProject(); };
    hooks.paletteWindow = [this]() -> QWidget* { return pallet_; };
    hooks.nextWindow = [this] { pallet_->NextWindow(); };
    hooks.help = [this] { pallet_->Help(); };
    hooks.run = [this] { pallet_->Run(); };
    hooks.makeExecutable = [this] { pallet_->MakeExecutable(); };
    hooks.terminate = [this] { pallet_->Terminate(); };
    hooks.toggleEditorAndPalette = [this] {
        pallet_->show();
        pallet_->raise();
    };
    hooks.hideErrorWindow = [this] {
        if (errForm_->isVisible())
            errForm_->hide();
    };
    surface_->setHooks(std::move(hooks));
}

void Environment::handleCommandLine(const QStringList& arguments) {
    // Only the first argument counts. Without a project model the environment starts with
    // no project whatever it names.
    (void)arguments;
    pallet_->show();
}

int Environment::Exec() { return ended_ ? 0 : QApplication::exec(); }

int RunEnvironment(int argc, char** argv) {
    QApplication application(argc, argv);
    Environment environment(QCoreApplication::applicationDirPath());
    if (!environment.Start(QApplication::arguments().mid(1)))
        return 1;
    return environment.Exec();
}

} // namespace hanu::shell
