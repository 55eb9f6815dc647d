#pragma once

class QAccessibleEvent;

// Between the controls and the platform's accessibility bridge: nothing is
// sent for a control that is hidden (the diagnostic labels change on every
// slider move). Whatever handled the events before passes the rest on.
class AccessibleEventFilter final {
public:
    static void install();

private:
    static void filter(QAccessibleEvent* event);
};
