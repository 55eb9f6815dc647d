#include "ReadoutEntry.h"

#include "QtText.h"
#include "SliderScale.h"
#include "TrackBar.h"
#include "ValueEntry.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace {

// In design pixels: the message's font, its widest line, the room round its
// text and its gap to the entry.
constexpr int messageFontPixels = 14;
constexpr int messageWidth = 260;
constexpr int messageMargin = 2;
constexpr int messageGap = 4;
// How long a rounded value's note stays beside the read-out.
constexpr int noteMs = 5000;

}  // namespace

ReadoutEntry::ReadoutEntry(QWidget* window, std::function<int(int)> designPixels)
    : QObject(window),
      window_(window),
      designPixels_(std::move(designPixels)),
      edit_(new QLineEdit(window)),
      message_(new QLabel(window)),
      noteTimer_(new QTimer(this)) {
    edit_->setObjectName(QStringLiteral("ValueEntry"));
    edit_->hide();
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::returnPressed, this, [this] { enter(); });

    message_->setObjectName(QStringLiteral("ValueEntryMessage"));
    message_->setWordWrap(true);
    message_->setIndent(0);
    message_->setFrameShape(QFrame::Box);
    message_->setAutoFillBackground(true);
    message_->setForegroundRole(QPalette::ToolTipText);
    message_->setBackgroundRole(QPalette::ToolTipBase);
    message_->hide();

    noteTimer_->setSingleShot(true);
    noteTimer_->setInterval(noteMs);
    connect(noteTimer_, &QTimer::timeout, message_, &QWidget::hide);
}

void ReadoutEntry::attach(const Slider& slider) {
    sliders_.push_back(slider);
    slider.readout->installEventFilter(this);
    slider.bar->installEventFilter(this);
    // The note of a rounded value lasts until the sliders move on.
    connect(slider.bar, &QSlider::valueChanged, this, [this] {
        if (!open_) message_->hide();
    });
}

void ReadoutEntry::open(TrackBar* bar) {
    const auto it =
        std::find_if(sliders_.begin(), sliders_.end(), [&](const Slider& s) { return s.bar == bar; });
    if (it == sliders_.end()) return;
    noteTimer_->stop();
    message_->hide();
    open_ = &*it;
    const QLabel* readout = open_->readout;
    edit_->setFont(readout->font());
    edit_->setAccessibleName(open_->entryName);
    edit_->setAccessibleDescription({});
    edit_->setText(QString::number(open_->scale->valueAt(bar->value())));
    // Over the read-out, wide enough for its longest value and its unit.
    const int width =
        std::max(readout->width(), edit_->fontMetrics().horizontalAdvance(QStringLiteral("0000,00")));
    const int height = edit_->sizeHint().height();
    const int left = std::min(readout->x(), window_->width() - width);
    edit_->setGeometry(left, readout->y() + (readout->height() - height) / 2, width, height);
    edit_->selectAll();
    edit_->show();
    edit_->raise();
    edit_->setFocus(Qt::OtherFocusReason);
}

void ReadoutEntry::enter() {
    if (!open_) return;
    const ValueEntry entry = ValueEntry::read(edit_->text().toStdString(), *open_->scale);
    const QString message = toQString(entry.message);
    if (!entry.position) {
        say(message, edit_);
        edit_->setAccessibleDescription(message);  // spoken: the entry keeps the focus
        edit_->selectAll();
        return;
    }
    TrackBar* bar = open_->bar;
    const QLabel* readout = open_->readout;
    close(true);
    bar->moveAsByKey(*entry.position);
    if (entry.rounded) {
        say(message, readout);
        noteTimer_->start();
        // Heard with the new flow as the focus lands on the slider; the next move describes it anew.
        bar->setAccessibleDescription(message + QStringLiteral(", ") + bar->accessibleDescription());
    }
}

void ReadoutEntry::close(bool focusSlider) {
    if (!open_) return;
    TrackBar* bar = open_->bar;
    open_ = nullptr;  // first: hiding the entry takes its focus away
    message_->hide();
    edit_->hide();
    if (focusSlider) bar->setFocus(Qt::OtherFocusReason);
}

// The message under `beside`, kept inside the window.
void ReadoutEntry::say(const QString& text, const QWidget* beside) {
    QFont font = window_->font();
    font.setPixelSize(designPixels_(messageFontPixels));
    message_->setFont(font);
    message_->setText(text);
    message_->setMargin(designPixels_(messageMargin));
    // One line where it fits, wrapped at the widest line where it does not.
    const int frame = 2 * (message_->frameWidth() + message_->margin());
    const int width =
        std::min(message_->fontMetrics().horizontalAdvance(text) + frame + 1, designPixels_(messageWidth));
    message_->setFixedWidth(width);
    message_->adjustSize();
    const int left = std::clamp(beside->x(), 0, std::max(0, window_->width() - width));
    message_->move(left, beside->y() + beside->height() + designPixels_(messageGap));
    message_->show();
    message_->raise();
}

bool ReadoutEntry::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched == edit_) {
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            close(true);
            return true;
        }
        if (type == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            close(false);
        return false;
    }
    for (const Slider& s : sliders_) {
        if (watched == s.readout && type == QEvent::MouseButtonDblClick) {
            open(s.bar);
            return true;
        }
        if (watched == s.bar && type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                open(s.bar);
                return true;
            }
        }
    }
    return false;
}
