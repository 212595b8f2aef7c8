// A design surface with one designed window and a palette whose tool the test chooses.
#pragma once

#include "designer/designed_window.h"
#include "designer/main_dev_form.h"
#include "objects/creation.h"
#include "project/environment_bus.h"
#include "support/qt_screen.h"

#include <memory>

namespace hanu::test {

// The project side of the designer for one window held by the test.
class OneWindowHost : public designer::DesignerHost {
public:
    // The form the host reports as current. The fixture sets it, and a test can clear it to
    // simulate having no current window.
    objects::Component* window = nullptr;
    // Written only by SetCurrentObject, which the surface reaches through the bus messages that
    // pumping delivers.
    objects::Component* current = nullptr;
    int modified = 0;
    // Returned by AskSaveProject when the surface is closed. The tests show that 2 keeps the
    // environment open and that the default 7 closes it.
    int askAnswer = 7;
    int closed = 0;

    objects::Component* CurrentWindowForm() const override { return window; }
    // Changing to a window of another name drops the current object, since it belongs to the old
    // window.
    void SetCurrentWindow(const std::string& name) override {
        if (window && window->QVName() != name)
            current = nullptr;
    }
    objects::Component* CurrentObject() const override { return current; }
    void SetCurrentObject(objects::Component* object) override { current = object; }
    void MarkModified() override { ++modified; }
    int AskSaveProject() override { return askAnswer; }
    void CloseProject() override { ++closed; }
    std::string ProjectName() const override { return "Projectn"; }
    void SetProjectName(const std::string&) override {}
};

// Stands in for the palette: the test writes kind, and a release resets it to NoObject and counts
// the call.
class ChosenTool : public designer::PaletteLink {
public:
    objects::ObjectKind kind = objects::kind::NoObject;
    int released = 0;
    objects::ObjectKind SelectedKind() const override { return kind; }
    void ReleasePaletteButtons() override {
        kind = objects::kind::NoObject;
        ++released;
    }
};

struct DesignFixture {
    project::EnvironmentBus bus;
    OneWindowHost host;
    ChosenTool tool;
    std::unique_ptr<objects::Component> window;
    std::unique_ptr<designer::TMainDev_f> surface;
    // Points at the view that HookAll returns; the fixture never deletes it.
    designer::DesignedWindow* view = nullptr;

    DesignFixture() {
        EnsureScreenApplication();
        window = objects::NewWindow("QVForm", "\xC3\xA2\x30" /* 창0 */);
        window->Set("Left", std::int64_t{60});
        window->Set("Top", std::int64_t{40});
        window->Set("ClientWidth", std::int64_t{420});
        window->Set("ClientHeight", std::int64_t{300});
        window->Set("Caption", std::string("\xC3\xA2\x30"));
        // The host's window is set before the surface is built and hooked.
        host.window = window.get();
        surface = std::make_unique<designer::TMainDev_f>(bus, host);
        surface->setPalette(&tool);
        surface->show();
        // HookAll builds the designed window view for the model window and returns it.
        view = &surface->HookAll(*window);
        view->show();
        QApplication::processEvents();
    }
    ~DesignFixture() {
        // The surface goes first, while the window model its views refer to still exists; the
        // explicit resets fix that order.
        surface.reset();
        window.reset();
    }
};

} // namespace hanu::test
