#pragma once

class QAccessibleEvent;

// Between the controls and the platform's accessibility bridge: passes on an
// event only when it tells something new. A name, description or value that
// is set again unchanged (each slider move sets them twice: on the step and at
// the end of the key press or drag) sends nothing, and neither does a control
// that is hidden.
class AccessibleEventFilter final {
public:
    static void install();

private:
    static void filter(QAccessibleEvent* event);
    static bool tellsSomethingNew(QAccessibleEvent* event);
};
