/*
 * Two filters, one on the window's Qt events and one on the application's native events, feed
 * tell(), which queues a single call of the callback. The first Show that finds a window handle
 * also connects the screen signals, as there is no QWindow to connect to before. Neither filter
 * consumes an event, so Qt and the window handle each one as usual.
 */
#include "FrameWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

FrameWatch::FrameWatch(QWidget* window, std::function<void()> news)
    : QObject(window), window_(window), news_(std::move(news)) {
    window_->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
            case QEvent::Show:
                watchWindow();
                tell();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowStateChange:
                tell();
                break;
            default:
                break;
        }
    }
    return false;
}

// On X11 the frame's extents come as a property of the window, the
// reparenting and the frame's place as structure events; Qt reads the new
// extents only once it has handled the event, so the news is told after it.
bool FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // handle() is tested because winId() below would create the platform window if there were none
    // yet.
    if (eventType != "xcb_generic_event_t" || !window_->windowHandle() || !window_->windowHandle()->handle())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_window_t about = XCB_WINDOW_NONE;
    // The top bit marks events sent by another client; masked off, a window manager's synthetic
    // ConfigureNotify counts like a real one.
    switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY:
            about = reinterpret_cast<const xcb_property_notify_event_t*>(event)->window;
            break;
        case XCB_REPARENT_NOTIFY:
            about = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
            break;
        case XCB_CONFIGURE_NOTIFY:
            about = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
            break;
        default:
            return false;
    }
    if (about == window_->windowHandle()->winId()) tell();
    return false;
}

void FrameWatch::watchWindow() {
    // The flag is set only once a handle exists, so a Show without one leaves the next to try
    // again, and later ones connect nothing twice.
    if (watchingWindow_ || !window_->windowHandle()) return;
    watchingWindow_ = true;
    connect(window_->windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
        watchScreen(screen);
        tell();
    });
    watchScreen(window_->windowHandle()->screen());
}

void FrameWatch::watchScreen(QScreen* screen) {
    // Drops the previous screen's connection, so only the current screen reports.
    disconnect(screenWatch_);
    if (screen) screenWatch_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { tell(); });
}

void FrameWatch::tell() {
    if (told_) return;
    told_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the callback runs, so a move or resize the callback causes queues
            // another call instead of being swallowed.
            told_ = false;
            news_();
        },
        Qt::QueuedConnection);
}
