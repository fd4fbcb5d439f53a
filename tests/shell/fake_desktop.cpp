/*
 * Plays the window manager's part over raw XCB, so that tests decide when windows are mapped,
 * placed and moved. The constructor opens a second connection to the application's display and
 * claims the root window's redirected requests. After that, map and configure requests from the
 * application wait until settle() answers them, while drag() moves a window directly. Both finish
 * by changing a marker property on the window and running the event loop until the application has
 * received that change. Both return false straight away if the constructor recorded an error.
 */
#include "fake_desktop.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace desktop_test {

// Qt's X plugin loaded it; looked up at run time so the
// tests link nothing more than the program does.
struct FakeDesktop::Xcb {
    // Has to stay the first member: members are initialised in declaration order, and each
    // function pointer below is looked up through this handle.
    void* library = dlopen("libxcb.so.1", RTLD_NOW);
    template <class F>
    F* get(const char* name) const
    {
        // Gives null for a missing library as well as a missing symbol, so complete() can test
        // both cases after construction.
        return library ? reinterpret_cast<F*>(dlsym(library, name)) : nullptr;
    }
// Declares a member pointer named after the function and typed from the header's declaration. The
// leading :: reaches the global function, which the member of the same name would otherwise hide.
#define KVT_XCB(name) decltype(&::name) name = get<decltype(::name)>(#name)
    KVT_XCB(xcb_connect);
    KVT_XCB(xcb_connection_has_error);
    KVT_XCB(xcb_disconnect);
    KVT_XCB(xcb_get_setup);
    KVT_XCB(xcb_setup_roots_iterator);
    KVT_XCB(xcb_change_window_attributes_checked);
    KVT_XCB(xcb_request_check);
    KVT_XCB(xcb_poll_for_event);
    KVT_XCB(xcb_map_window);
    KVT_XCB(xcb_configure_window);
    KVT_XCB(xcb_flush);
    KVT_XCB(xcb_get_input_focus);
    KVT_XCB(xcb_get_input_focus_reply);
    KVT_XCB(xcb_get_property);
    KVT_XCB(xcb_get_property_reply);
    KVT_XCB(xcb_get_property_value);
    KVT_XCB(xcb_get_property_value_length);
    KVT_XCB(xcb_intern_atom);
    KVT_XCB(xcb_intern_atom_reply);
    KVT_XCB(xcb_change_property);
#undef KVT_XCB
    // A function added to the list above has to be added here too, or a failed lookup would only
    // show as a call through null.
    bool complete() const
    {
        return library && xcb_connect && xcb_connection_has_error && xcb_disconnect && xcb_get_setup
            && xcb_setup_roots_iterator && xcb_change_window_attributes_checked && xcb_request_check
            && xcb_poll_for_event && xcb_map_window && xcb_configure_window && xcb_flush && xcb_get_input_focus
            && xcb_get_input_focus_reply && xcb_get_property && xcb_get_property_reply && xcb_get_property_value
            && xcb_get_property_value_length && xcb_intern_atom && xcb_intern_atom_reply && xcb_change_property;
    }
    ~Xcb()
    {
        if (library)
            dlclose(library);
    }
};

// X delivers a client's events in order: a handled mark
// means all the desktop caused before it are handled.
class FakeDesktop::MarkWatch : public QAbstractNativeEventFilter {
public:
    // The filter is registered with the application object, so a watch has to be created and
    // destroyed while that object exists.
    explicit MarkWatch(xcb_atom_t mark) : mark_(mark) { qGuiApp->installNativeEventFilter(this); }
    ~MarkWatch() override { qGuiApp->removeNativeEventFilter(this); }
    int seen() const { return seen_; }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        // The message is an XCB event only when the type says so, which is why the type is
        // compared before any field is read. The mask 0x7f drops the top bit, which marks events
        // sent by another client: 0x9c and 0x1c both count as type 0x1c.
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == mark_)
            ++seen_;
        // False lets Qt go on handling the event; the watch only counts.
        return false;
    }

private:
    xcb_atom_t mark_;
    int seen_ = 0;
};

FakeDesktop::FakeDesktop() : xcb_(std::make_unique<Xcb>())
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        error_ = QStringLiteral("the application does not run on an X display");
    else if (!xcb_->complete())
        error_ = QStringLiteral("the X library could not be loaded");
    if (!error_.isEmpty())
        return;
    app_ = x11->connection();
    // The null name makes XCB take the display from DISPLAY. The call returns an object even on
    // failure, so the error is asked for separately and the destructor disconnects in either case.
    own_ = xcb_->xcb_connect(nullptr, nullptr);
    if (xcb_->xcb_connection_has_error(own_)) {
        error_ = QStringLiteral("no connection to the X display");
        return;
    }
    const xcb_window_t root = xcb_->xcb_setup_roots_iterator(xcb_->xcb_get_setup(own_)).data->root;
    // The X server grants substructure redirection on a root window to one client at a time. A
    // second one gets an error, which the checked request below waits for; no error means this
    // object now manages the screen.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* refused =
            xcb_->xcb_request_check(own_, xcb_->xcb_change_window_attributes_checked(own_, root, XCB_CW_EVENT_MASK, &events))) {
        std::free(refused);
        error_ = QStringLiteral("another window manager runs on the X display");
        return;
    }
    // The zero below asks the server to create the atom if it does not exist. The length leaves
    // out the terminating null: 25 bytes in the array, 24 sent.
    static constexpr char MarkName[] = "KVT_TEST_DESKTOP_SETTLED";
    xcb_intern_atom_reply_t* atom =
        xcb_->xcb_intern_atom_reply(own_, xcb_->xcb_intern_atom(own_, 0, sizeof MarkName - 1, MarkName), nullptr);
    markAtom_ = atom ? atom->atom : 0;
    std::free(atom);
    watch_ = std::make_unique<MarkWatch>(markAtom_);
}

FakeDesktop::~FakeDesktop()
{
    // Runs before the members are destroyed, so the library is still loaded for this call. The
    // application's connection belongs to Qt and is left open.
    if (own_)
        xcb_->xcb_disconnect(own_);
}

bool FakeDesktop::running() const { return error_.isEmpty(); }

// Until the X server has everything sent so far.
void FakeDesktop::roundTrip(xcb_connection_t* connection)
{
    // The server handles one client's requests in order, so a reply to this harmless query shows
    // that all earlier requests on the connection were handled. Events sent before the reply have
    // then been read into the queue too.
    xcb_->xcb_flush(connection);
    std::free(xcb_->xcb_get_input_focus_reply(connection, xcb_->xcb_get_input_focus(connection), nullptr));
}

// Whether size hints state a user or program position.
bool FakeDesktop::statesPosition(unsigned window)
{
    // Bits of the flags word that opens the size hints. Flags of 12 contain 4 and state a
    // position; flags of 8 give 8 & 5 = 0 and do not. A window without the property has a value
    // length of 0 and states none.
    constexpr uint32_t UserPosition = 1, ProgramPosition = 4;
    xcb_get_property_reply_t* reply = xcb_->xcb_get_property_reply(
        own_, xcb_->xcb_get_property(own_, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr);
    bool stated = false;
    if (reply && xcb_->xcb_get_property_value_length(reply) >= 4)
        stated = (*static_cast<const uint32_t*>(xcb_->xcb_get_property_value(reply)) & (UserPosition | ProgramPosition)) != 0;
    std::free(reply);
    return stated;
}

void FakeDesktop::answerRequests()
{
    // The order matters. The first trip makes sure the application's requests reached the server,
    // which redirects them here; the second brings the resulting events into this connection's
    // queue. Swapped, the loop could find the queue empty and leave a window unmapped.
    roundTrip(app_);
    roundTrip(own_);
    while (xcb_generic_event_t* event = xcb_->xcb_poll_for_event(own_)) {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_REQUEST: {
            const xcb_window_t window = reinterpret_cast<xcb_map_request_event_t*>(event)->window;
            // Placed before it is mapped, so the window already has its corner position when it
            // appears.
            if (!statesPosition(window)) {
                const uint32_t corner[] = {0, 0};
                xcb_->xcb_configure_window(own_, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, corner);
            }
            xcb_->xcb_map_window(own_, window);
            break;
        }
        case XCB_CONFIGURE_REQUEST: {
            // A redirected request has no effect until the manager repeats it, so it is granted
            // here unchanged.
            const auto* request = reinterpret_cast<xcb_configure_request_event_t*>(event);
            // In mask-bit order, as the request has them.
            const std::pair<uint16_t, uint32_t> fields[] = {
                {XCB_CONFIG_WINDOW_X, uint32_t(request->x)},
                {XCB_CONFIG_WINDOW_Y, uint32_t(request->y)},
                {XCB_CONFIG_WINDOW_WIDTH, request->width},
                {XCB_CONFIG_WINDOW_HEIGHT, request->height},
                {XCB_CONFIG_WINDOW_BORDER_WIDTH, request->border_width},
                {XCB_CONFIG_WINDOW_SIBLING, request->sibling},
                {XCB_CONFIG_WINDOW_STACK_MODE, request->stack_mode},
            };
            std::vector<uint32_t> values;
            // The server expects one value for each set bit, without gaps, from the lowest bit up.
            // A mask with only X and height set gives two values, x then height. A negative x
            // becomes a large unsigned number whose low bits still hold the same coordinate.
            for (const auto& [bit, value] : fields)
                if (request->value_mask & bit)
                    values.push_back(value);
            xcb_->xcb_configure_window(own_, request->window, request->value_mask, values.data());
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
}

bool FakeDesktop::markHandled(unsigned window)
{
    // Taken before the property changes, so that only a new notification ends the wait. The number
    // written does not matter, since replacing a property notifies even when the value stays the
    // same.
    const int before = watch_->seen();
    const uint32_t count = uint32_t(before);
    xcb_->xcb_change_property(own_, XCB_PROP_MODE_REPLACE, window, markAtom_, XCB_ATOM_CARDINAL, 32, 1, &count);
    // Also flushes the configure and map requests queued earlier on this connection. They precede
    // the property change, so the application receives their effects before the mark.
    roundTrip(own_);
    // Processes the application's events while waiting and gives up after the default timeout of
    // five seconds.
    return QTest::qWaitFor([&] { return watch_->seen() > before; });
}

bool FakeDesktop::settle(unsigned window)
{
    if (!running())
        return false;
    answerRequests();
    return markHandled(window);
}

bool FakeDesktop::drag(unsigned window, QPoint clientTopLeft)
{
    if (!running())
        return false;
    // Negative coordinates pass through the unsigned type unchanged in their low bits. The
    // manager's own request is not redirected, so no answer round is needed before the mark.
    const uint32_t to[] = {uint32_t(clientTopLeft.x()), uint32_t(clientTopLeft.y())};
    xcb_->xcb_configure_window(own_, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, to);
    return markHandled(window);
}

} // namespace desktop_test
