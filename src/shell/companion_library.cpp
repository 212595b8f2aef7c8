#include "shell/companion_library.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

namespace hanu::shell {
namespace {

constexpr const char* kLibraryName = "sub";

} // namespace

QString CompanionLibrary::MissingText() { return QStringLiteral("'sub.dll'파일을 찾을 수 없습니다."); }

void CompanionLibrary::ShowMissing() {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("error"), MissingText(), QMessageBox::Ok, nullptr);
    box.exec();
}

CompanionLibrary::CompanionLibrary(QString environmentFolder) : folder_(std::move(environmentFolder)) {}

CompanionLibrary::~CompanionLibrary() { Unload(); }

bool CompanionLibrary::Load() {
    if (loaded())
        return true;
    if (!folder_.isEmpty()) {
        library_ = std::make_unique<QLibrary>(QDir(folder_).filePath(QString::fromLatin1(kLibraryName)));
        if (library_->load())
            return true;
    }
    library_ = std::make_unique<QLibrary>(QString::fromLatin1(kLibraryName));
    if (library_->load())
        return true;
    library_.reset();
    return false;
}

void CompanionLibrary::Unload() {
    if (library_ && library_->isLoaded())
        library_->unload();
    library_.reset();
}

QFunctionPointer CompanionLibrary::Find(const char* name) { return loaded() ? library_->resolve(name) : nullptr; }

bool CompanionLibrary::ViewAbout(const QString& environmentFolder) {
    CompanionLibrary library(environmentFolder);
    const auto viewAbout = library.Load() ? reinterpret_cast<ViewAboutFn>(library.Find("ViewAbout")) : nullptr;
    if (!viewAbout) {
        library.Unload();
        ShowMissing();
        return false;
    }
    viewAbout(qApp);
    QApplication::processEvents();
    library.Unload();
    return true;
}

} // namespace hanu::shell
