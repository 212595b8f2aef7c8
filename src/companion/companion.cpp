#include "companion/companion.h"

#include "companion/about_box.h"
#include "companion/grid_option_dialog.h"
#include "companion/splash.h"

#include <QApplication>
#include <QPointer>

#include <cstdint>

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

void ViewGridOption(void* application, const HanuGridOptionAccess* grid) {
    using hanu::companion::GridOptionDialog;
    // A structure shorter than this library's does not hold both functions.
    if (!grid || grid->size < sizeof(HanuGridOptionAccess) || !grid->getOptions || !grid->setOptions)
        return;
    auto* app = static_cast<QApplication*>(application);
    const std::uint64_t before = grid->getOptions(grid->grid);
    GridOptionDialog dialog(before, app ? app->activeWindow() : nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::uint64_t after = (before & ~GridOptionDialog::kShownMask) | dialog.Options();
    if (after != before)
        grid->setOptions(grid->grid, after);
}
