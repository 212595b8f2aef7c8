#include "shell/window_stacking.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#ifdef HANU_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace hanu::shell {
namespace {

#ifdef HANU_HAVE_XCB

// Window managers put a client's window inside frame windows of their own; this deep below
// a child of the root window the client's window is looked for.
constexpr int kFrameDepth = 3;
// The source of a request to the window manager: a pager, which acts for the user.
constexpr uint32_t kSourcePager = 2;
constexpr xcb_window_t kNoWindow = XCB_WINDOW_NONE;
constexpr xcb_atom_t kNoAtom = XCB_ATOM_NONE;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : kNoWindow;
}

std::vector<xcb_window_t> childrenOf(xcb_connection_t* connection, xcb_window_t window) {
    ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr),
                                          &std::free);
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

// The window of ours that is `window` or lies inside it (a window manager's frame), or null.
QWidget* ownWindowIn(xcb_connection_t* connection, xcb_window_t window,
                     const std::unordered_map<xcb_window_t, QWidget*>& own, int depth) {
    if (const auto found = own.find(window); found != own.end())
        return found->second;
    if (depth == 0)
        return nullptr;
    for (const xcb_window_t child : childrenOf(connection, window))
        if (QWidget* found = ownWindowIn(connection, child, own, depth - 1))
            return found;
    return nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : kNoAtom;
}

// The window a window's property of type WINDOW names, or none.
xcb_window_t windowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return kNoWindow;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// A request to the window manager about a client window, as a pager sends it.
void askWindowManager(xcb_connection_t* connection, xcb_window_t window, const char* request,
                      std::array<uint32_t, 4> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, request);
    message.data.data32[0] = kSourcePager;
    std::copy(data.begin(), data.end(), message.data.data32 + 1);
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

#endif

bool managedByWindowManager() {
#ifdef HANU_HAVE_XCB
    return x11Connection() && WindowManagerRunning();
#else
    return false;
#endif
}

} // namespace

std::vector<QWidget*> InStackingOrder(const std::vector<QWidget*>& windows) {
#ifdef HANU_HAVE_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return windows;
    std::unordered_map<xcb_window_t, QWidget*> own;
    for (QWidget* window : windows)
        own.emplace(static_cast<xcb_window_t>(window->winId()), window);
    // The root's children come from the bottom of the stack to its top.
    std::vector<QWidget*> ordered;
    for (const xcb_window_t child : childrenOf(connection, rootWindow(connection)))
        if (QWidget* found = ownWindowIn(connection, child, own, kFrameDepth);
            found && std::ranges::find(ordered, found) == ordered.end())
            ordered.push_back(found);
    for (QWidget* window : windows)
        if (std::ranges::find(ordered, window) == ordered.end())
            ordered.push_back(window);
    return ordered;
#else
    return windows;
#endif
}

void RestoreStacking(const std::vector<QWidget*>& bottomToTop, QWidget* active) {
    if (!managedByWindowManager()) {
        for (QWidget* window : bottomToTop)
            window->raise();
        if (active)
            active->activateWindow();
        return;
    }
#ifdef HANU_HAVE_XCB
    // Activating raises: the focus first, then the order.
    xcb_connection_t* connection = x11Connection();
    if (active)
        askWindowManager(connection, static_cast<xcb_window_t>(active->winId()), "_NET_ACTIVE_WINDOW",
                         {XCB_CURRENT_TIME, kNoWindow, 0, 0});
    for (std::size_t i = 1; i < bottomToTop.size(); ++i)
        askWindowManager(connection, static_cast<xcb_window_t>(bottomToTop[i]->winId()), "_NET_RESTACK_WINDOW",
                         {static_cast<uint32_t>(bottomToTop[i - 1]->winId()), XCB_STACK_MODE_ABOVE, 0, 0});
    xcb_flush(connection);
#endif
}

bool WindowManagerRunning() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
#ifdef HANU_HAVE_XCB
    if (platform == QLatin1String("xcb")) {
        // A window manager names a window of its own on the root, and that window names itself.
        xcb_connection_t* connection = x11Connection();
        if (!connection)
            return false;
        const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
        if (check == kNoAtom)
            return false;
        const xcb_window_t manager = windowProperty(connection, rootWindow(connection), check);
        return manager != kNoWindow && windowProperty(connection, manager, check) == manager;
    }
#endif
    return true;
}

} // namespace hanu::shell
