#include "companion/companion.h"

#include "companion/about_box.h"
#include "companion/splash.h"

#include <QApplication>
#include <QPointer>

namespace {

// The splash lives from ViewLogo to CloseLogo. It is deleted at once on close, never later:
// the environment unloads the library right after, and the widget's code goes with it.
QPointer<hanu::companion::Splash>& CurrentSplash() {
    static QPointer<hanu::companion::Splash> splash;
    return splash;
}

} // namespace

void ViewLogo(void*) {
    auto& splash = CurrentSplash();
    if (!splash)
        splash = new hanu::companion::Splash;
    splash->show();
    splash->repaint();
}

void CloseLogo() { delete CurrentSplash().data(); }

void ViewAbout(void* application) {
    auto* app = static_cast<QApplication*>(application);
    hanu::companion::AboutBox box(app ? app->activeWindow() : nullptr);
    box.exec();
}
