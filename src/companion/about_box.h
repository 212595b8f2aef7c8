// The about box.
#pragma once

#include <QDialog>

namespace hanu::companion {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent);
};

} // namespace hanu::companion
