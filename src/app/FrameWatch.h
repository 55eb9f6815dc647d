#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>

class QScreen;
class QWidget;

// Tells a window when the window system may have news of its frame or of the
// area its screen has room in. A window manager draws its frame around the
// window a moment after it is shown, and tells how wide it is then (on X11 in
// _NET_FRAME_EXTENTS, after reparenting the window into the frame, with no Qt
// event of its own); panels take room from the screen and give it back, the
// window moves to other screens and screens change size. Each burst of news
// gives one call from the event loop, once what it tells is in Qt's hands.
class FrameWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget* window, std::function<void()> news);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void watchWindow();
    void watchScreen(QScreen* screen);
    void tell();

    QWidget* window_;
    std::function<void()> news_;
    QMetaObject::Connection screenWatch_;
    bool watchingWindow_ = false;
    bool told_ = false;
};
