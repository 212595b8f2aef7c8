/*
 * Turns the command table into Qt objects: one tool button per button row, one menu per menu row
 * and one QAction per command row, each kept in an array indexed by its id. The constructor builds
 * the tool bars, then the menus, then copies each button's icon onto its command's action, which
 * needs both arrays filled. Buttons and items call the stored run function with their id, and
 * Apply sets the enabled state and hints of actions and buttons together from one CommandState.
 */
#include "shell/commands/command_actions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace hanu::shell {
namespace {

constexpr int kToolIconSide = 18;

QString hintText(const char* hint) {
    // Table hints break lines with "\r\n"; this turns each into "\n".
    return QString::fromUtf8(hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The hint an available item shows: its hint, else its caption.
QString itemToolTip(const CommandRow& row) {
    const QString hint = hintText(row.hint);
    return hint.isEmpty() ? QString::fromUtf8(row.caption) : hint;
}

} // namespace

bool Available(const CommandRow& row, const CommandState& state) {
    // Needs::Later, and any value outside the switch, leaves the command unavailable.
    switch (row.needs) {
    case Needs::Nothing: return true;
    case Needs::Workbench: return state.workbench;
    case Needs::CommandEditor: return state.workbench && state.commandEditor;
    case Needs::Later: return false;
    }
    return false;
}

bool Enabled(const CommandRow& row, const CommandState& state) {
    // An unavailable command is always disabled, whatever its enabled-when column says.
    if (!Available(row, state))
        return false;
    switch (row.enabledWhen) {
    case EnabledWhen::Always: return true;
    case EnabledWhen::ProjectOpen: return state.projectOpen;
    case EnabledWhen::RecentProjects: return state.recentProjects;
    case EnabledWhen::CurrentObject: return state.currentObject;
    }
    return false;
}

CommandActions::CommandActions(QMainWindow& window, std::function<void(CommandId)> run) {
    addToolBars(window, run);
    addMenus(window, run);
    // The menu items carry the pictures of their tool buttons.
    for (const CommandRow& row : CommandRows())
        if (QToolButton* b = button(row.id))
            action(row.id)->setIcon(b->icon());
}

void CommandActions::addToolBars(QMainWindow& window, const std::function<void(CommandId)>& run) {
    for (const ToolBarRow& barRow : ToolBarRows()) {
        QToolBar* bar = window.addToolBar(QString::fromUtf8(barRow.caption));
        bar->setObjectName(QString::fromLatin1(barRow.objectName));
        bar->setMovable(false);
        bar->setIconSize(QSize(kToolIconSide, kToolIconSide));
        // Each bar scans the whole button list and keeps only its own rows, so buttons sit in
        // table order within their bar.
        for (const ToolButtonRow& row : ToolButtonRows()) {
            if (row.bar != barRow.id)
                continue;
            auto* b = new QToolButton(bar);
            b->setObjectName(QString::fromLatin1(row.objectName));
            b->setToolTip(QString::fromUtf8(row.hint));
            b->setIcon(window.style()->standardIcon(row.picture));
            b->setAutoRaise(true);
            bar->addWidget(b);
            // Button and row are stored together under the command's id, so Apply finds a button
            // row whenever button() is non-null.
            buttons_[IndexOf(row.command)] = b;
            buttonRows_[IndexOf(row.command)] = &row;
            const CommandId id = row.command;
            // The lambda copies run, so the callback outlives the constructor's parameter; the
            // window as context object ends the connection when the window is destroyed.
            QObject::connect(b, &QToolButton::clicked, &window, [run, id] { run(id); });
        }
    }
}

void CommandActions::addMenus(QMainWindow& window, const std::function<void(CommandId)>& run) {
    // Keeps the menu bar inside the window instead of a platform-wide menu bar.
    window.menuBar()->setNativeMenuBar(false);
    for (const MenuRow& menuRow : MenuRows()) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(menuRow.caption));
        menu->setToolTipsVisible(true);
        menu->menuAction()->setObjectName(QString::fromLatin1(menuRow.objectName));
        menu->menuAction()->setStatusTip(hintText(menuRow.hint));
        menus_[IndexOf(menuRow.id)] = menu;
    }
    // Every command row adds one item, so action() is non-null for every id; items land in their
    // menu in table order.
    for (const CommandRow& row : CommandRows()) {
        QMenu* menu = menus_[IndexOf(row.menu)];
        if (row.flags & kSeparatorBefore)
            menu->addSeparator();
        const QString caption = QString::fromUtf8(row.caption);
        QAction* item = nullptr;
        // A submenu item gets no triggered connection; its action is the submenu's own, which
        // submenu() reads back.
        if (row.flags & kSubmenuItem) {
            QMenu* submenu = menu->addMenu(caption);
            submenu->setToolTipsVisible(true);
            item = submenu->menuAction();
        } else {
            item = menu->addAction(caption);
            const CommandId id = row.id;
            QObject::connect(item, &QAction::triggered, &window, [run, id] { run(id); });
        }
        item->setObjectName(QString::fromLatin1(row.objectName));
        if (*row.shortcut)
            item->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        item->setStatusTip(hintText(row.hint));
        item->setToolTip(itemToolTip(row));
        item->setVisible(!(row.flags & kHiddenItem));
        actions_[IndexOf(row.id)] = item;
    }
}

// Null for plain items, whose actions carry no menu.
QMenu* CommandActions::submenu(CommandId id) const { return action(id)->menu(); }

void CommandActions::Apply(const CommandState& state) {
    const QString notAvailable = QString::fromUtf8(kNotAvailable);
    for (const CommandRow& row : CommandRows()) {
        const bool available = Available(row, state);
        const bool enabled = Enabled(row, state);
        QAction* item = action(row.id);
        item->setEnabled(enabled);
        // An unavailable command's hint becomes kNotAvailable; when it is available again, the
        // row's own hint comes back.
        item->setToolTip(available ? itemToolTip(row) : notAvailable);
        if (QToolButton* b = button(row.id)) {
            b->setEnabled(enabled);
            // A button shows its own button hint, not the command row's hint.
            b->setToolTip(available ? QString::fromUtf8(buttonRows_[IndexOf(row.id)]->hint) : notAvailable);
        }
    }
}

} // namespace hanu::shell
