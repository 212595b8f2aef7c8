// The splash shown while the environment starts.
#pragma once

#include <QWidget>

namespace hanu::companion {

class Splash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 280;

    Splash();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace hanu::companion
