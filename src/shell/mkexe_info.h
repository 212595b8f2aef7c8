// TMkExeTm_F: the information window shown while an executable is made: a small tool window
// on top of everything, centred on the screen, with a picture and the project's name.
#pragma once

#include <QWidget>

class QLabel;

namespace hanu::shell {

class TMkExeTm_F : public QWidget {
    Q_OBJECT
public:
    TMkExeTm_F(const QString& projectName, QWidget* owner);
    QString projectName() const;

    // Shows the window centred on the screen and lets it paint before the work starts.
    void ShowAndPaint();

private:
    QLabel* name_ = nullptr;
};

} // namespace hanu::shell
