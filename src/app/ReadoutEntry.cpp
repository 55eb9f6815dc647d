#include "ReadoutEntry.h"

#include "EntryLook.h"
#include "EntryTexts.h"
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

// In design pixels: the message's font, its widest line and the room round its text.
constexpr int messageFontPixels = 14;
constexpr int messageWidth = 260;
constexpr int messageMargin = 2;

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
    noteTimer_->setInterval(EntryLook::noteMs);
    connect(noteTimer_, &QTimer::timeout, message_, &QWidget::hide);
}

void ReadoutEntry::attach(const Slider& slider) {
    sliders_.push_back(slider);
    slider.readout->installEventFilter(this);
    slider.bar->installEventFilter(this);
    // The note of a rounded value lasts until the sliders move on.
    connect(slider.bar, &QSlider::valueChanged, this, [this] {
        if (!open_ && !targetFrom_) message_->hide();
    });
}

void ReadoutEntry::attachTarget(const Target& target) {
    target_ = target;
    target.readout->installEventFilter(this);
}

void ReadoutEntry::open(TrackBar* bar) {
    const auto it =
        std::find_if(sliders_.begin(), sliders_.end(), [&](const Slider& s) { return s.bar == bar; });
    if (it == sliders_.end()) return;
    close(false);
    open_ = &*it;
    showOver(open_->readout, open_->entryName, QString::number(open_->scale->valueAt(bar->value())));
}

void ReadoutEntry::openTarget(TrackBar* from) {
    if (!target_) return;
    close(false);
    targetFrom_ = from ? from : target_->fanLevel;
    const std::string flow = target_->readout->text().toStdString();
    showOver(target_->readout, target_->entryName, toQString(TargetFlowEntry::startText(flow)));
}

void ReadoutEntry::showOver(const QLabel* readout, const QString& name, const QString& text) {
    noteTimer_->stop();
    message_->hide();
    edit_->setFont(readout->font());
    edit_->setAccessibleName(name);
    edit_->setAccessibleDescription({});
    edit_->setText(text);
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
    if (targetFrom_) {
        enterTarget();
        return;
    }
    if (!open_) return;
    const ValueEntry entry = ValueEntry::read(edit_->text().toStdString(), *open_->scale);
    const QString message = toQString(entry.message);
    const QString spoken = toQString(entry.spokenMessage);
    if (!entry.position) {
        say(message, edit_);
        edit_->setAccessibleDescription(spoken);  // heard: the entry keeps the focus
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
        bar->setAccessibleDescription(spoken + QStringLiteral(", ") + bar->accessibleDescription());
    }
}

// Both sliders to the proposal, each as a key press moves it; the note after
// the moves, which would take it away.
void ReadoutEntry::enterTarget() {
    const Proposal p = target_->propose(edit_->text());
    if (!p.fanLevelPosition || !p.pressurePosition) {
        say(p.note, edit_, true);
        edit_->setAccessibleDescription(p.spokenNote);  // spoken: the entry keeps the focus
        edit_->selectAll();
        return;
    }
    TrackBar* back = targetFrom_;
    close(true);
    target_->fanLevel->moveAsByKey(*p.fanLevelPosition);
    target_->pressure->moveAsByKey(*p.pressurePosition);
    say(p.note, target_->readout, true);
    // Heard with the new flow as the focus lands on the slider; the next move describes it anew.
    back->setAccessibleDescription(p.spokenNote + QStringLiteral(", ") + back->accessibleDescription());
}

void ReadoutEntry::close(bool focusSlider) {
    if (!open_ && !targetFrom_) return;
    TrackBar* bar = open_ ? open_->bar : targetFrom_;
    open_ = nullptr;  // first: hiding the entry takes its focus away
    targetFrom_ = nullptr;
    message_->hide();
    edit_->hide();
    if (focusSlider) bar->setFocus(Qt::OtherFocusReason);
}

// The message under `beside`, kept inside the window: above it where the
// window ends too soon below. A proposal's note is long: it may take the
// window's width, so it wraps into few lines.
void ReadoutEntry::say(const QString& text, const QWidget* beside, bool wide) {
    QFont font = window_->font();
    font.setPixelSize(designPixels_(messageFontPixels));
    message_->setFont(font);
    message_->setText(text);
    message_->setMargin(designPixels_(messageMargin));
    const int gap = designPixels_(EntryLook::gap);
    // One line where it fits, wrapped at the widest line where it does not.
    const int frame = 2 * (message_->frameWidth() + message_->margin());
    const int widest = wide ? window_->width() - 2 * gap : designPixels_(messageWidth);
    const int width = std::min(message_->fontMetrics().horizontalAdvance(text) + frame + 1, widest);
    message_->setFixedWidth(width);
    message_->adjustSize();
    const int left =
        std::clamp(beside->x(), wide ? gap : 0, std::max(0, window_->width() - width - (wide ? gap : 0)));
    int top = beside->y() + beside->height() + gap;
    if (top + message_->height() > window_->height())
        top = std::max(0, beside->y() - gap - message_->height());
    message_->move(left, top);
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
    if (target_ && watched == target_->readout && type == QEvent::MouseButtonDblClick) {
        openTarget(nullptr);
        return true;
    }
    for (const Slider& s : sliders_) {
        if (watched == s.readout && type == QEvent::MouseButtonDblClick) {
            open(s.bar);
            return true;
        }
        if (watched == s.bar && type == QEvent::KeyPress) {
            const auto* press = static_cast<QKeyEvent*>(event);
            const int key = press->key();
            const bool plain = !(press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                open(s.bar);
                return true;
            }
            if (key == EntryTexts::targetFlowKey && plain && target_) {  // Qt's letter keys are their capitals
                openTarget(s.bar);
                return true;
            }
        }
    }
    return false;
}
