"""Every call an outside client can send on the accessibility bus leaves the
program alive and answering: every method and property of every interface of
every object, with valid arguments, none, wrong types and one too many, and
calls on objects and interfaces that do not exist. The signatures come from
the program's own introspection. Setting a slider's value moves it the way a
key press does."""

import os
import sys
import time
import unittest
import xml.etree.ElementTree as ElementTree

import dbus

PID = int(os.environ["PROGRAM_PID"])
PREFIX = "/org/a11y/atspi/accessible"
ROOT = PREFIX + "/root"
ACCESSIBLE = "org.a11y.atspi.Accessible"
VALUE = "org.a11y.atspi.Value"
PROPERTIES = "org.freedesktop.DBus.Properties"
INVALID_ARGS = "org.freedesktop.DBus.Error.InvalidArgs"
NO_REPLY = "org.freedesktop.DBus.Error.NoReply"
SETTLE = 1.2  # a crash came about a second after the call that caused it

# One value of each basic type, and one of another type in its place.
VALID = {"i": dbus.Int32(0), "u": dbus.UInt32(0), "d": dbus.Double(1.0), "s": dbus.String(""),
         "b": dbus.Boolean(False)}
WRONG = {"i": ("s", dbus.String("x")), "u": ("s", dbus.String("x")), "d": ("s", dbus.String("viel")),
         "s": ("i", dbus.Int32(7)), "b": ("s", dbus.String("x"))}
# Methods the introspection leaves out, and interfaces the bridge knows but these objects lack.
UNLISTED = {ACCESSIBLE: {"GetInterfaces": ""}}
UNLISTED_PROPERTIES = {VALUE: {"Text": ("s", False)}}
ELSEWHERE = [("org.a11y.atspi.Text", "GetText", "ii"), ("org.a11y.atspi.EditableText", "SetTextContents", "s"),
             ("org.a11y.atspi.Table", "GetAccessibleAt", "ii"), ("org.a11y.atspi.Image", "GetImageSize", ""),
             ("org.a11y.atspi.Selection", "SelectAll", ""), ("org.a11y.atspi.Application", "GetLocale", "u"),
             (VALUE, "SetCurrentValue", "d"), ("org.a11y.atspi.Nothing", "GetRole", ""),
             ("org.a11y.atspi.Component", "GetSizes", "")]  # the last: no such method


def variant(type_code, value=None):
    """A value of that D-Bus type for a variant: of the given value, or a plain one."""
    if type_code == "(so)":
        return dbus.Struct((dbus.String(""), dbus.ObjectPath("/")), signature="so", variant_level=1)
    if type_code == "(ii)":
        return dbus.Struct((0, 0), signature="ii", variant_level=1)
    kind = type(VALID[type_code])
    return kind(VALID[type_code] if value is None else value, variant_level=1)


def connect():
    session = dbus.SessionBus()
    for _ in range(100):
        try:
            address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
            break
        except dbus.exceptions.DBusException:
            time.sleep(0.1)
    bus = dbus.bus.BusConnection(address)
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    for _ in range(600):  # a busy machine starts slowly
        for name in daemon.ListNames(dbus_interface="org.freedesktop.DBus"):
            if not name.startswith(":"):
                continue
            try:
                if daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus") == PID:
                    return bus, name
            except dbus.exceptions.DBusException:
                pass
        time.sleep(0.1)
    raise RuntimeError("the program did not appear on the accessibility bus")


class Error(str):
    """A D-Bus error's name, told apart from a reply's string."""


class Program:
    def __init__(self):
        self.bus, self.name = connect()

    def call(self, path, interface, method, signature="", args=()):
        """The reply's values, or the D-Bus error's name."""
        try:
            return self.bus.call_blocking(self.name, path, interface, method, signature, args, timeout=10)
        except dbus.exceptions.DBusException as error:
            return Error(error.get_dbus_name())

    def get(self, path, interface, name):
        return self.call(path, PROPERTIES, "Get", "ss", (interface, name))

    def objects(self):
        paths, todo = [], [ROOT]
        while todo:
            path = todo.pop()
            paths.append(path)
            todo += [str(p) for _, p in self.call(path, ACCESSIBLE, "GetChildren")]
        return paths

    def interfaces(self, path):
        """{interface: ({method: argument signature}, {property: (type, writable)})} as introspected."""
        found = {}
        xml = self.call(path, "org.freedesktop.DBus.Introspectable", "Introspect")
        for node in ElementTree.fromstring(xml).findall("interface"):
            name = node.get("name")
            if name.startswith("org.freedesktop.DBus."):
                continue
            methods = {m.get("name"): "".join(a.get("type") for a in m.findall("arg") if a.get("direction") == "in")
                       for m in node.findall("method")}
            methods.update(UNLISTED.get(name, {}))
            properties = {p.get("name"): (p.get("type"), p.get("access") == "readwrite")
                          for p in node.findall("property")}
            properties.update(UNLISTED_PROPERTIES.get(name, {}))
            found[name] = (methods, properties)
        return found

    def alive(self):
        os.kill(PID, 0)
        return not isinstance(self.call(ROOT, ACCESSIBLE, "GetRoleName"), Error)

    def controls(self, role=None):
        frame = str(self.call(ROOT, ACCESSIBLE, "GetChildAtIndex", "i", (0,))[1])
        children = [str(p) for _, p in self.call(frame, ACCESSIBLE, "GetChildren")]
        return [p for p in children if role is None or self.call(p, ACCESSIBLE, "GetRoleName") == role]

    def named(self, role, start):
        names = [str(self.get(p, ACCESSIBLE, "Name")) for p in self.controls(role)]
        return [n for n in names if n.startswith(start)]


def method_calls(signature):
    """(kind, signature, arguments) for a method of that argument signature."""
    calls = [("valid", signature, tuple(VALID[c] for c in signature)),
             ("extra", signature + "i", tuple(VALID[c] for c in signature) + (dbus.Int32(1),))]
    if signature:
        calls.append(("none", "", ()))
        for k, c in enumerate(signature):
            wrong_type, wrong_value = WRONG[c]
            args = [VALID[x] for x in signature]
            args[k] = wrong_value
            calls.append(("wrong", signature[:k] + wrong_type + signature[k + 1:], tuple(args)))
    else:
        calls.append(("wrong", "s", (dbus.String("x"),)))
    return calls


def property_calls(interface, name, type_code, current):
    """(kind, member, signature, arguments) for one property."""
    other = "s" if type_code != "s" else "i"
    return [("valid", "Get", "ss", (interface, name)),
            ("none", "Get", "", ()), ("none", "Get", "s", (interface,)),
            ("wrong", "Get", "si", (interface, dbus.Int32(1))), ("extra", "Get", "ssi", (interface, name, 1)),
            ("valid", "Set", "ssv", (interface, name, variant(type_code, current))),
            ("none", "Set", "ss", (interface, name)),
            ("wrong", "Set", "ssv", (interface, name, variant(other))),
            ("wrong", "Set", "sss", (interface, name, "x"))]


class EveryCall(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.program = Program()
        for _ in range(100):  # the window's tree is up
            if cls.program.call(ROOT, ACCESSIBLE, "GetChildren"):
                break
            time.sleep(0.1)
        time.sleep(1.0)
        cls.answers = {}

    @classmethod
    def tearDownClass(cls):
        print("\nanswers (valid / none / wrong types / one too many):", file=sys.stderr)
        for call in sorted(cls.answers):
            print("  %-48s %s" % (call, " / ".join(sorted(cls.answers[call]))), file=sys.stderr)

    def note(self, call, kind, answer):
        short = answer.rsplit(".", 1)[-1] if isinstance(answer, Error) else "reply"
        self.answers.setdefault(call, set()).add("%s: %s" % (kind, short))

    def settle(self, what):
        time.sleep(SETTLE)
        self.assertTrue(self.program.alive(), "the program stopped answering after " + what)

    def check(self, call, kind, answer):
        self.note(call, kind, answer)
        self.assertNotEqual(answer, NO_REPLY, call + " (%s) got no answer" % kind)
        if kind != "valid":
            self.assertEqual(answer, INVALID_ARGS, call + " (%s)" % kind)

    def test_1_every_method_and_property_of_every_object(self):
        program = self.program
        for path in program.objects():
            for interface, (methods, properties) in program.interfaces(path).items():
                short = interface.rsplit(".", 1)[-1]
                for method, signature in methods.items():
                    for kind, sent, args in method_calls(signature):
                        self.check("%s.%s" % (short, method), kind, program.call(path, interface, method, sent, args))
                for name, (type_code, _) in properties.items():
                    current = program.get(path, interface, name)
                    current = None if isinstance(current, Error) else current
                    for kind, member, sent, args in property_calls(interface, name, type_code, current):
                        answer = program.call(path, PROPERTIES, member, sent, args)
                        if kind == "valid" and member == "Get":
                            self.assertNotIsInstance(answer, Error, "%s %s.%s: %s" % (path, short, name, answer))
                        self.check("%s %s.%s" % (member, short, name), kind, answer)
                for kind, sent, args in [("valid", "s", (interface,)), ("none", "", ()), ("extra", "ss", (interface, "x"))]:
                    self.check("GetAll " + short, kind, program.call(path, PROPERTIES, "GetAll", sent, args))
            self.settle(path)

    def test_2_objects_and_interfaces_that_do_not_exist(self):
        program = self.program
        nowhere = [PREFIX + "/1", PREFIX + "/0", PREFIX + "/abc", ROOT + "/child", PREFIX, "/", "/nowhere",
                   PREFIX + "/99999999999999"]
        for path in nowhere:
            for interface, method, signature in [(ACCESSIBLE, "GetRole", ""), (ACCESSIBLE, "GetChildAtIndex", "i"),
                                                 (VALUE, "SetCurrentValue", "d"), (PROPERTIES, "GetAll", "s")]:
                args = (VALUE,) if interface == PROPERTIES else tuple(VALID[c] for c in signature)
                answer = program.call(path, interface, method, signature, args)
                self.assertIsInstance(answer, Error, path)  # an error, never a reply
                self.assertNotEqual(answer, NO_REPLY, path)
                self.note("%s on an unknown object" % method, "valid", answer)
            self.assertNotEqual(program.call(path, PROPERTIES, "Get", "ss", (ACCESSIBLE, "Name")), NO_REPLY)
        for path in program.objects():
            offered = program.call(path, ACCESSIBLE, "GetInterfaces")
            for interface, method, signature in ELSEWHERE:
                if interface in offered:
                    continue
                args = tuple(VALID[c] for c in signature)
                for kind, sent, arguments in [("valid", signature, args), ("none", "", ())]:
                    answer = program.call(path, interface, method, sent, arguments)
                    self.assertIsInstance(answer, Error, "%s %s.%s" % (path, interface, method))
                    self.assertNotEqual(answer, NO_REPLY)
                    self.note("%s where it is not offered" % interface.rsplit(".", 1)[-1], kind, answer)
                answer = program.call(path, PROPERTIES, "Get", "ss", (interface, "Name"))
                self.assertIsInstance(answer, Error)
            # Without an interface, and with an unknown property of a real one.
            self.assertIsInstance(program.call(path, None, "GetRole"), Error)
            self.assertEqual(program.get(path, ACCESSIBLE, "Nothing"), "org.freedesktop.DBus.Error.UnknownProperty")
            self.assertEqual(program.get(path, ACCESSIBLE, "Role"), "org.freedesktop.DBus.Error.UnknownProperty")
        self.settle("calls on what does not exist")


class SettingAValue(unittest.TestCase):
    """A value set through AT-SPI is clamped to the slider's range and rounded to
    its step, and the read-outs, the chart's name and the sliders' descriptions,
    which screen readers announce, follow."""

    @classmethod
    def setUpClass(cls):
        cls.program = Program()
        cls.sliders = {str(cls.program.get(p, ACCESSIBLE, "Name")): p for p in cls.program.controls("slider")}

    def set_value(self, slider, value, by_property):
        path = self.sliders[slider]
        if by_property:
            return self.program.call(path, PROPERTIES, "Set", "ssv", (VALUE, "CurrentValue", dbus.Double(value, variant_level=1)))
        return self.program.call(path, VALUE, "SetCurrentValue", "d", (dbus.Double(value),))

    def test_values_are_clamped_rounded_and_shown(self):
        level, pressure = "Lüfterstufe in Prozent", "Externe Pressung in Pascal"
        no_point = "Volumenstrom, das Gerät erreicht bei 15 Prozent und 715 Pascal keinen Betriebspunkt"
        cases = [  # slider, sent, by Properties.Set, expected value, read-out, flow read-out at the end
            (pressure, 1e9, False, 715, "Externe Pressung 715 Pascal", None),
            (level, 98.4, True, 98, "Lüfterstufe 98 Prozent", "Volumenstrom 14 Kubikmeter pro Stunde"),
            (level, -3, False, 15, "Lüfterstufe 15 Prozent", no_point),
            (level, 57.5, False, 58, "Lüfterstufe 58 Prozent", None),  # halfway: the higher value
            (pressure, 302.5, True, 305, "Externe Pressung 305 Pascal", None),
            (pressure, 102.4, False, 100, "Externe Pressung 100 Pascal", None),
            (level, float("inf"), False, 99, "Lüfterstufe 99 Prozent", "Volumenstrom 495 Kubikmeter pro Stunde"),
            (pressure, float("-inf"), True, 20, "Externe Pressung 20 Pascal", None),
            (pressure, 100, False, 100, "Externe Pressung 100 Pascal", "Volumenstrom 495 Kubikmeter pro Stunde"),
        ]
        for slider, sent, by_property, expected, readout, flow in cases:
            with self.subTest(slider=slider, sent=sent):
                path = self.sliders[slider]
                self.assertNotIsInstance(self.set_value(slider, sent, by_property), Error)
                time.sleep(0.3)
                self.assertEqual(self.program.get(path, VALUE, "CurrentValue"), expected)
                unit = "Prozent" if slider == level else "Pascal"
                self.assertEqual(self.program.get(path, VALUE, "Text"), "%d %s" % (expected, unit))
                self.assertEqual(self.program.call(path, PROPERTIES, "GetAll", "s", (VALUE,))["Text"],
                                 "%d %s" % (expected, unit))
                self.assertEqual(self.program.named("label", readout.rsplit(" ", 2)[0] + " "), [readout])
                flows = self.program.named("label", "Volumenstrom")
                self.assertEqual(len(flows), 1)
                if flow is not None:
                    self.assertEqual(flows, [flow])
                chart = self.program.named(None, "Kennlinie")
                level_now = self.program.get(self.sliders[level], VALUE, "CurrentValue")
                pressure_now = self.program.get(self.sliders[pressure], VALUE, "CurrentValue")
                words = flows[0].split()
                point = "Betriebspunkt %s Kubikmeter pro Stunde" % words[1] if words[1].isdigit() else "kein Betriebspunkt"
                self.assertEqual(len(chart), 1)
                self.assertEqual(chart[0], "Kennlinie bei %d Prozent, %s bei %d Pascal" % (level_now, point, pressure_now))
                for p in self.sliders.values():  # what a screen reader speaks after the step
                    self.assertEqual(self.program.get(p, ACCESSIBLE, "Description"), flows[0])

    def test_a_value_that_is_no_number_changes_nothing(self):
        for slider, path in self.sliders.items():
            before = self.program.get(path, VALUE, "CurrentValue")
            self.assertEqual(self.set_value(slider, float("nan"), False), INVALID_ARGS)
            self.assertEqual(self.set_value(slider, float("nan"), True), INVALID_ARGS)
            time.sleep(SETTLE)
            self.assertTrue(self.program.alive())
            self.assertEqual(self.program.get(path, VALUE, "CurrentValue"), before)


if __name__ == "__main__":
    result = unittest.main(exit=False, verbosity=2).result
    sys.exit(0 if result.wasSuccessful() else 1)
