#include "ReadoutEntry.h"

#include "EntryLook.h"
#include "EntryTexts.h"
#include "QtText.h"
#include "TrackBar.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace {

// In design pixels: the message's font, its widest line and the room round its
// text. The page sets its own in its style sheet, sized for a phone's screen.
constexpr int messageFontPixels = 14;
constexpr int messageWidth = 260;
constexpr int messageMargin = 2;

using Field = TypedEntry::Field;

}  // namespace

ReadoutEntry::ReadoutEntry(QWidget* window, const OperatingPointWindow& controller, const Controls& controls,
                           std::function<int(int)> designPixels)
    : QObject(window),
      window_(window),
      controller_(controller),
      controls_(controls),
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
    connect(noteTimer_, &QTimer::timeout, message_, &QWidget::hide);

    for (QLabel* label : {controls.fanLevelReadout, controls.pressureReadout, controls.flowReadout})
        label->installEventFilter(this);
    for (TrackBar* bar : {controls.fanLevel, controls.pressure}) {
        bar->installEventFilter(this);
        // A message after an entry lasts until the sliders move on.
        connect(bar, &QSlider::valueChanged, this, [this] {
            if (!opened_) message_->hide();
        });
    }
}

TrackBar* ReadoutEntry::slider(Field field) const {
    return field == Field::FanLevel ? controls_.fanLevel : controls_.pressure;
}

QLabel* ReadoutEntry::readOut(std::string_view name) const {
    const QString wanted = toQString(name);
    for (QLabel* label : {controls_.fanLevelReadout, controls_.pressureReadout, controls_.flowReadout})
        if (label->objectName() == wanted) return label;
    return controls_.flowReadout;
}

void ReadoutEntry::open(Field field, std::optional<Field> from) {
    close(false);
    opened_ = TypedEntry::open(controller_, field, from);
    const QLabel* over = readOut(opened_->readOut);
    noteTimer_->stop();
    message_->hide();
    edit_->setFont(over->font());
    edit_->setAccessibleName(toQString(opened_->name));
    edit_->setAccessibleDescription(toQString(opened_->allowed));
    edit_->setText(toQString(opened_->text));
    // Over the read-out, wide enough for its longest value and its unit.
    const int width =
        std::max(over->width(), edit_->fontMetrics().horizontalAdvance(QStringLiteral("0000,00")));
    const int height = edit_->sizeHint().height();
    const int left = std::min(over->x(), window_->width() - width);
    edit_->setGeometry(left, over->y() + (over->height() - height) / 2, width, height);
    edit_->selectAll();
    edit_->show();
    edit_->raise();
    edit_->setFocus(Qt::OtherFocusReason);
}

void ReadoutEntry::enter() {
    if (!opened_) return;
    const TypedEntry::Entered entered = TypedEntry::enter(controller_, *opened_, edit_->text().toStdString());
    if (!entered.closes) {
        if (entered.message) {
            say(*entered.message);
            // Heard: the entry keeps the focus.
            edit_->setAccessibleDescription(toQString(entered.message->said.spoken));
        }
        edit_->selectAll();
        return;
    }
    close(false);
    TrackBar* focus = slider(entered.focus);
    focus->setFocus(Qt::OtherFocusReason);
    for (const TypedEntry::Move& move : entered.moves) slider(move.slider)->moveAsByKey(move.position);
    if (!entered.message) return;
    say(*entered.message);
    if (entered.message->lastsMs) noteTimer_->start(*entered.message->lastsMs);
    // Heard with the new flow as the focus lands on the slider; the next move describes it anew.
    focus->setAccessibleDescription(toQString(entered.message->said.spoken) + QStringLiteral(", ") +
                                    focus->accessibleDescription());
}

void ReadoutEntry::close(bool focusBack) {
    if (!opened_) return;
    TrackBar* back = slider(opened_->back);
    opened_.reset();  // first: hiding the entry takes its focus away
    message_->hide();
    edit_->hide();
    if (focusBack) back->setFocus(Qt::OtherFocusReason);
}

// The message under the open entry or under its read-out, kept inside the
// window: above it where the window ends too soon below. A wide one (a target
// flow's) may take the window's width, so a long note wraps into few lines.
void ReadoutEntry::say(const TypedEntry::Message& message) {
    const QWidget* beside =
        message.under.empty() ? static_cast<const QWidget*>(edit_) : readOut(message.under);
    const bool wide = message.wide;
    const QString text = toQString(message.said.shown);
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
    if (type == QEvent::MouseButtonDblClick) {
        const std::pair<const QLabel*, Field> readOuts[] = {{controls_.fanLevelReadout, Field::FanLevel},
                                                            {controls_.pressureReadout, Field::Pressure},
                                                            {controls_.flowReadout, Field::TargetFlow}};
        for (const auto& [label, field] : readOuts) {
            if (watched != label) continue;
            open(field);
            return true;
        }
        return false;
    }
    if (type != QEvent::KeyPress) return false;
    for (const Field field : {Field::FanLevel, Field::Pressure}) {
        if (watched != slider(field)) continue;
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        const bool plain = !(press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            open(field);
            return true;
        }
        if (key == EntryTexts::targetFlowKey && plain) {  // Qt's letter keys are their capitals
            open(Field::TargetFlow, field);
            return true;
        }
    }
    return false;
}
