// A designed window shows the gauge, the effect label and the picture box as they will run;
// the object editor's effect row opens the effect dialog.
#include "components/effect_label.h"
#include "components/gauge.h"
#include "components/picture_box.h"
#include "designer/designed_window.h"
#include "dialogs/modal_driver.h"
#include "objects/creation.h"
#include "pictures/qt/stored_image.h"
#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

using hanu::objects::Component;
using hanu::pictures::PictureFrame;
namespace kind = hanu::objects::kind;
namespace components = hanu::components;

TEST(DrawnComponents, DesignedWindowShowsThemAsTheyRun) {
    hanu::test::EnsureScreenApplication();
    auto window = hanu::objects::NewWindow("QVForm", "Form0");
    window->Set("ClientWidth", std::int64_t{360});
    window->Set("ClientHeight", std::int64_t{220});

    Component& gauge = hanu::objects::CreateObject(kind::ProgressBar, *window, {8, 8, 200, 20});
    gauge.Set("Position", std::int64_t{50});
    Component& pie = hanu::objects::CreateObject(kind::ProgressBar, *window, {220, 8, 60, 60});
    pie.Set("Direction", std::int64_t{4});
    pie.Set("Position", std::int64_t{75});
    Component& needle = hanu::objects::CreateObject(kind::ProgressBar, *window, {290, 8, 60, 40});
    needle.Set("Direction", std::int64_t{5});
    needle.Set("Position", std::int64_t{30});
    Component& label = hanu::objects::CreateObject(kind::MultiLabel, *window, {8, 40, 200, 60});
    label.Set("Items.Strings", std::vector<std::string>{hanu::platform::codepage::utf8ToCp949("하누"), "Hanu"});
    label.Set("Font.Color", std::int64_t{0x0000FF});
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int x = 0; x < 40; ++x)
        picture.setPixelColor(x, x * 30 / 40, Qt::yellow);
    Component& box = hanu::objects::CreateObject(kind::MulImage, *window, {8, 110, 120, 90});
    box.Set("Picture.Data", hanu::pictures::qt::StoreImageAsBitmap(picture, PictureFrame::ClassPrefixed));
    box.Set("Effect", std::int64_t{5});

    hanu::project::EnvironmentBus bus;
    hanu::designer::DesignedWindow view(*window, bus, nullptr);
    view.show();

    auto* gaugeView = qobject_cast<components::TQVPrgBar*>(view.ViewOf(&gauge));
    ASSERT_NE(gaugeView, nullptr);
    EXPECT_EQ(gaugeView->positionText(), QStringLiteral("50%"));
    // Three colours, the first half from green to yellow: inside the border the bar starts at its
    // second step; past the position the background shows.
    const QImage gaugeShot = gaugeView->grab().toImage();
    EXPECT_EQ(gaugeShot.pixelColor(1, 3), components::GradientStep(QColor(0x00, 0x80, 0x00), QColor(0xFF, 0xFF, 0x00), 2, 100));
    EXPECT_EQ(gaugeShot.pixelColor(150, 3), gaugeView->look().backgroundColor);
    auto* labelView = qobject_cast<components::TQVMulLabel*>(view.ViewOf(&label));
    ASSERT_NE(labelView, nullptr);
    EXPECT_EQ(labelView->look().items.size(), 2);
    EXPECT_EQ(labelView->look().fontColor, QColor(Qt::red));
    // A picture box put on the window shows its picture at once, stretched.
    auto* boxView = qobject_cast<components::TQVImageEx*>(view.ViewOf(&box));
    ASSERT_NE(boxView, nullptr);
    EXPECT_FALSE(boxView->effectPending());
    EXPECT_EQ(boxView->effect(), 5);
    EXPECT_EQ(boxView->grab().toImage().pixelColor(100, 10), QColor(Qt::blue));
    hanu::test::SaveDialogShot(view, "designed-window-drawn-components");
}

} // namespace
