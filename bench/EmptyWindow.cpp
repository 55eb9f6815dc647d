// The floor for start-up: an empty window of the program's size that quits
// after its first paint.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class QuitAfterFirstPaint final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.move(1, 1);
    window.resize(957, 657);
    QuitAfterFirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
