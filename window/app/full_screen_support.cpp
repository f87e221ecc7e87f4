#include "app/full_screen_support.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using Owned = std::unique_ptr<Reply, FreeReply>;

// The atom of a name some client has used; none for a name never used, which no property holds.
xcb_atom_t existingAtom(xcb_connection_t* x, const char* name)
{
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 1, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A window's property holding a list of windows or atoms; empty where there is none, or no such
// window. An error is taken here, so the toolkit does not report it.
std::vector<uint32_t> listProperty(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name,
                                   xcb_atom_t type)
{
    if (name == XCB_ATOM_NONE) return {};
    xcb_generic_error_t* error = nullptr;
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, 4096), &error));
    std::free(error);
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

class DisplayFullScreenSupport : public FullScreenSupport {
public:
    bool windowManagerFillsScreen() const override
    {
        // Other platforms (the offscreen one too, which offers an X11 interface of its own
        // without a connection) fill the screen themselves.
        if (!qGuiApp || QGuiApplication::platformName() != "xcb") return true;
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* x = x11 ? x11->connection() : nullptr;
        if (!x) return true;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        // A running window manager names a window of its own, on the root and on that window;
        // one that has ended leaves the root naming a window that is gone.
        const xcb_atom_t check = existingAtom(x, "_NET_SUPPORTING_WM_CHECK");
        const std::vector<uint32_t> named = listProperty(x, root, check, XCB_ATOM_WINDOW);
        if (named.empty() || listProperty(x, named.front(), check, XCB_ATOM_WINDOW) != named)
            return false;
        const std::vector<uint32_t> supported =
            listProperty(x, root, existingAtom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
        const xcb_atom_t fullScreen = existingAtom(x, "_NET_WM_STATE_FULLSCREEN");
        return fullScreen != XCB_ATOM_NONE && std::ranges::count(supported, fullScreen) > 0;
    }
};

}  // namespace

const FullScreenSupport& displayFullScreenSupport()
{
    static const DisplayFullScreenSupport display;
    return display;
}
