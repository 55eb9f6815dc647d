#pragma once

#include <QAccessibleWidget>

// The main window as assistive technology sees it: a frame whose children are
// the controls a user can see; the hidden diagnostic labels and buttons are
// left out.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window);

    static void installFactory();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> shownControls() const;
};
