// Which keys are held, as the language numbers them (자판상태): tracked from the key events
// of the application's windows; Shift, Ctrl and Alt are asked of the desktop.
#pragma once

#include <QObject>
#include <set>

namespace hanu::runtime::host {

class KeyState final : public QObject {
    Q_OBJECT
public:
    explicit KeyState(QObject* parent = nullptr);
    ~KeyState() override;

    bool held(int virtualKey) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::set<int> held_;
};

} // namespace hanu::runtime::host
