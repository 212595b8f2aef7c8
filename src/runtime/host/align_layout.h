// Our align layout: the objects of one parent whose 정렬양식 is not ㅈㄹ무정렬 are docked to
// the parent's client area each time the parent's size changes. They are taken in creation
// order: each object aligned to an edge (상, 하, 좌, 우) takes a strip of its own height or
// width along that edge of the area still free, keeping its other size; the objects that fill
// (전체) then share what is left, each taking all of it. The layout lives as a child of the
// parent widget and goes with it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace hanu::runtime::host {

class AlignLayout final : public QObject {
    Q_OBJECT
public:
    enum Align { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4, Client = 5 };

    // The parent's layout, made on first use.
    static AlignLayout& Of(QWidget& parent);
    // Sets how a child is aligned (None takes it out); `order` is its place in creation
    // order. The parent is laid out again at once.
    void setAlign(QWidget& child, int align, long long order);
    // Lays the aligned children out in the parent's client area.
    void arrange();
    // How a child is aligned (None when it is not).
    int alignOf(const QWidget& child) const;
    // The shown child aligned to the same edge that was laid out just before this one (what a
    // splitter resizes); null when there is none.
    QWidget* alignedBefore(const QWidget& child) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit AlignLayout(QWidget& parent);

    struct Entry {
        QPointer<QWidget> child;
        int align = None;
        long long order = 0;
    };
    QWidget& parent_;
    std::vector<Entry> entries_; // in creation order
    bool arranging_ = false;
};

} // namespace hanu::runtime::host
