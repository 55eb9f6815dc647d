"""What assistive technology reads of the window through AT-SPI: the tree at
start and after key presses, the events a change sends, and a GetAll call on
the Value interface answered without a crash."""

import os
import subprocess
import sys
import time
import unittest
import warnings

import dbus
import pyatspi
from gi.repository import GLib

warnings.filterwarnings("ignore", category=DeprecationWarning)  # pyatspi's own calls

CAPTION = "Zirvel_Utility_Tessaro_Q40_P_V"
ICONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "icons")
ICON_SIZES = [16, 32, 48, 64, 128, 256]  # those the package installs
PID = int(os.environ["PROGRAM_PID"])


def pump(seconds):
    """Lets AT-SPI's events arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(condition, seconds=10):
    """Pumps events until the condition holds, then a little longer for any stragglers."""
    end = time.monotonic() + seconds
    while not condition() and time.monotonic() < end:
        pump(0.05)
    pump(0.3)
    return condition()


def find_application():
    for _ in range(600):  # a busy machine starts slowly
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == PID:
                if app.childCount and app[0].childCount:
                    return app
        time.sleep(0.1)
    raise RuntimeError("the program did not appear on the accessibility bus")


def press(*keys):
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id()], check=True)
    for key in keys:
        subprocess.run(["xdotool", "key", key], check=True)
        pump(0.2)


def window_id():
    return subprocess.run(["xdotool", "search", "--pid", str(PID), "--name", CAPTION],
                          check=True, capture_output=True, text=True).stdout.split()[0]


def attributes(accessible):
    return dict(a.split(":", 1) for a in accessible.getAttributes())


class Window(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = find_application()
        pump(1.0)  # the start-up timer and the first chart

    def setUp(self):
        self.window = self.app[0]
        self.controls = {c.name: c for c in self.window}
        self.sliders = [c for c in self.window if c.getRole() == pyatspi.ROLE_SLIDER]

    def control(self, role, prefix):
        def matching():
            return [c for c in self.window if c.getRole() == role and c.name.startswith(prefix)]

        wait_for(matching, seconds=5)
        found = matching()
        self.assertEqual(len(found), 1, prefix)
        return found[0]

    def slider(self, name):
        return self.control(pyatspi.ROLE_SLIDER, name)

    def test_1_the_window_at_start(self):
        self.assertEqual(self.window.getRole(), pyatspi.ROLE_FRAME)
        self.assertEqual(self.window.name, CAPTION)
        roles = sorted(c.getRoleName() for c in self.window)
        # Title, instructions and read-outs; the read-outs' captions are heard with them.
        self.assertEqual(roles.count("label"), 7)
        self.assertEqual(roles.count("slider"), 2)
        self.assertEqual(len(roles), 10)
        self.assertNotIn("push button", roles)  # the hidden buttons are left out
        for c in self.window:  # nor the hidden labels: design texts and bare numbers
            self.assertNotRegex(c.name, r"^Label|upper|^[-0-9.,]+(%|m3/h)$")
        for c in self.window:
            self.assertTrue(c.getState().contains(pyatspi.STATE_SHOWING), c.name)
            self.assertTrue(c.name, c.getRoleName())  # nothing nameless, such as the chart's drawing surface
        for c in self.window:  # words only: no signs a screen reader would spell out
            for text in (c.name, c.description, attributes(c).get("valuetext", "")):
                self.assertNotRegex(text, r"[()\[\]:;/%-]|m3|\bPa\b", c.name)
        self.assertEqual(sorted(c.name for c in self.window if c.name.startswith(("Anleitung", "Schritt"))), [
            "Anleitung, Schritt 1, Lüfterstufe in Prozent einstellen, Schieber rechts",
            "Schritt 2, Messwert externe Pressung einstellen, Schieber links",
            "Schritt 3, Volumenstrom unten ablesen"])

        level, pressure = self.slider("Lüfterstufe in Prozent"), self.slider("Externe Pressung in Pascal")
        self.assertEqual(level.queryValue().currentValue, 99)
        self.assertEqual((level.queryValue().minimumValue, level.queryValue().maximumValue), (15, 99))
        self.assertEqual(attributes(level)["valuetext"], "99 Prozent")
        self.assertEqual(pressure.queryValue().currentValue, 100)
        self.assertEqual((pressure.queryValue().minimumValue, pressure.queryValue().maximumValue), (20, 715))
        self.assertEqual(attributes(pressure)["valuetext"], "100 Pascal")
        for s in (level, pressure):
            self.assertEqual(s.description, "Volumenstrom 495 Kubikmeter pro Stunde")
        press()  # the window gets the keyboard: the fan-level slider has the focus
        self.assertTrue(wait_for(lambda: level.getState().contains(pyatspi.STATE_FOCUSED), seconds=5))

        self.control(pyatspi.ROLE_LABEL, "Lüfterstufe 99 Prozent")
        self.control(pyatspi.ROLE_LABEL, "Externe Pressung 100 Pascal")
        self.control(pyatspi.ROLE_LABEL, "Volumenstrom 495 Kubikmeter pro Stunde")
        chart = [c for c in self.window if c.name.startswith("Kennlinie")]
        self.assertEqual([c.name for c in chart], ["Kennlinie bei 99 Prozent, Betriebspunkt 495 Kubikmeter pro Stunde bei 100 Pascal"])
        self.assertEqual(chart[0].getRole(), pyatspi.ROLE_IMAGE)
        self.assertTrue(chart[0].description)

    def test_2_a_step_sends_one_event_per_change_and_none_for_what_stayed(self):
        events = []

        def record(event):
            data = event.any_data if isinstance(event.any_data, str) else None
            events.append((event.type, event.source.name, data))

        kinds = ["object:property-change:accessible-name", "object:property-change:accessible-description",
                 "object:property-change:accessible-value"]
        pyatspi.Registry.registerEventListener(record, *kinds)
        try:
            press("Down")  # 98 %: the flow stays 495 (96 to 99 % give the 95 % flow)
            wait_for(lambda: len(events) >= 3)
            self.assertEqual(events, [
                ("object:property-change:accessible-value", "Lüfterstufe in Prozent", None),
                ("object:property-change:accessible-name", "Lüfterstufe 98 Prozent", "Lüfterstufe 98 Prozent"),
                ("object:property-change:accessible-name", "Kennlinie bei 98 Prozent, Betriebspunkt 495 Kubikmeter pro Stunde bei 100 Pascal",
                 "Kennlinie bei 98 Prozent, Betriebspunkt 495 Kubikmeter pro Stunde bei 100 Pascal"),
            ])
            self.assertEqual(attributes(self.slider("Lüfterstufe in Prozent"))["valuetext"], "98 Prozent")

            events.clear()
            press("Tab", "Home")  # the pressure slider to 715 Pa: flow 14
            wait_for(lambda: len(events) >= 6)
            value = [e for e in events if e[0].endswith("accessible-value")]
            described = [e for e in events if e[0].endswith("accessible-description")]
            named = sorted(e[2] for e in events if e[0].endswith("accessible-name"))
            self.assertEqual(value, [("object:property-change:accessible-value", "Externe Pressung in Pascal", None)])
            # The new flow as the sliders' description: a screen reader speaks it for the focused one.
            self.assertEqual(sorted(described), [
                ("object:property-change:accessible-description", "Externe Pressung in Pascal", "Volumenstrom 14 Kubikmeter pro Stunde"),
                ("object:property-change:accessible-description", "Lüfterstufe in Prozent", "Volumenstrom 14 Kubikmeter pro Stunde"),
            ])
            self.assertEqual(named, ["Externe Pressung 715 Pascal", "Kennlinie bei 98 Prozent, Betriebspunkt 14 Kubikmeter pro Stunde bei 715 Pascal",
                                     "Volumenstrom 14 Kubikmeter pro Stunde"])
        finally:
            pyatspi.Registry.deregisterEventListener(record, *kinds)

        pressure = self.slider("Externe Pressung in Pascal")
        self.assertTrue(wait_for(lambda: pressure.getState().contains(pyatspi.STATE_FOCUSED), seconds=5))
        self.assertEqual(pressure.queryValue().currentValue, 715)
        self.assertEqual(attributes(pressure)["valuetext"], "715 Pascal")
        self.control(pyatspi.ROLE_LABEL, "Externe Pressung 715 Pascal")
        self.control(pyatspi.ROLE_LABEL, "Volumenstrom 14 Kubikmeter pro Stunde")

    def test_3_left_and_right_and_no_operating_point(self):
        press("Tab", "End")  # the fan-level slider to 15 %: at 715 Pa no operating point
        no_point = "Volumenstrom, das Gerät erreicht bei 15 Prozent und 715 Pascal keinen Betriebspunkt"
        self.control(pyatspi.ROLE_LABEL, no_point)
        # What a screen reader speaks after the step: no number below zero, that there is no operating point.
        self.assertTrue(wait_for(lambda: self.slider("Lüfterstufe in Prozent").description == no_point, seconds=5))
        chart = [c.name for c in self.window if c.name.startswith("Kennlinie")]
        self.assertEqual(chart, ["Kennlinie bei 15 Prozent, kein Betriebspunkt bei 715 Pascal"])
        level = self.slider("Lüfterstufe in Prozent")
        press("Left")  # as Up
        self.assertTrue(wait_for(lambda: attributes(level)["valuetext"] == "16 Prozent", seconds=5))
        press("Right")  # as Down
        self.assertTrue(wait_for(lambda: attributes(level)["valuetext"] == "15 Prozent", seconds=5))

    def test_4_getall_on_the_value_interface_is_answered(self):
        address = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
            dbus_interface="org.a11y.Bus")
        bus = dbus.bus.BusConnection(address)
        daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
        name = next(n for n in daemon.ListNames(dbus_interface="org.freedesktop.DBus") if n.startswith(":")
                    and daemon.GetConnectionUnixProcessID(n, dbus_interface="org.freedesktop.DBus") == PID)
        properties = "org.freedesktop.DBus.Properties"
        for slider, value, text in [("Lüfterstufe in Prozent", 15, "15 Prozent"), ("Externe Pressung in Pascal", 715, "715 Pascal")]:
            remote = bus.get_object(name, self.slider(slider).path)
            everything = remote.GetAll("org.a11y.atspi.Value", dbus_interface=properties)
            self.assertEqual(everything["CurrentValue"], value)
            self.assertEqual(everything["Text"], text)
            self.assertIn("MinimumValue", everything)
            self.assertIn("MaximumValue", everything)
            self.assertEqual(everything["MinimumIncrement"], 1 if value == 15 else 5)
            with self.assertRaises(dbus.exceptions.DBusException):  # refused, not a crash
                remote.GetAll("org.a11y.atspi.Accessible", dbus_interface=properties)
            with self.assertRaises(dbus.exceptions.DBusException):  # Get without a property name
                remote.Get("org.a11y.atspi.Value", dbus_interface=properties, signature="s")
        time.sleep(2)  # the crash came about a second later
        os.kill(PID, 0)
        remote = bus.get_object(name, self.slider("Externe Pressung in Pascal").path)
        self.assertEqual(remote.Get("org.a11y.atspi.Value", "CurrentValue", dbus_interface=properties), 715)

    def test_5_a_target_flow_is_named_and_its_note_heard_in_words(self):
        press("Home")  # the fan-level slider, focused since test 3, to 99 %: 14 m3/h at 715 Pa
        level = self.slider("Lüfterstufe in Prozent")
        self.assertTrue(wait_for(lambda: attributes(level)["valuetext"] == "99 Prozent", seconds=5))
        press("v")
        def focused():
            return [c.name for c in self.window if c.getState().contains(pyatspi.STATE_FOCUSED)]

        self.assertTrue(wait_for(lambda: focused() == ["Soll-Volumenstrom in Kubikmeter pro Stunde eingeben"], seconds=5),
                        focused())
        press("1", "0", "Return")
        # Heard on the slider the focus comes back to, before the new flow: words only.
        heard = "Vorschlag für 10 Kubikmeter pro Stunde, Lüfterstufe 58 Prozent, erwartet etwa 10 Kubikmeter pro Stunde"
        self.assertTrue(wait_for(lambda: level.description.startswith(heard), seconds=5), level.description)
        self.assertNotRegex(level.description, r"[()\[\]:;/%\u2013]|m3|\bPa\b")
        self.assertEqual(attributes(level)["valuetext"], "58 Prozent")


class TitleBar(unittest.TestCase):
    def test_the_window_carries_the_packages_icon_in_every_size(self):
        find_application()
        numbers = subprocess.run(["xprop", "-len", "4000000", "-id", window_id(), "-notype", "32c", "_NET_WM_ICON"], check=True,
                                 capture_output=True, text=True).stdout.split("=", 1)[1]
        values = [int(v) for v in numbers.replace(",", " ").split()]
        icons = {}
        while values:  # width, height, then the pixels as ARGB
            width, height = values[0], values[1]
            icons[width] = (height, values[2:2 + width * height])
            values = values[2 + width * height:]
        self.assertEqual(sorted(icons), ICON_SIZES)
        for size in ICON_SIZES:
            png = os.path.join(ICONS, "%dx%d" % (size, size), "de.zirvel.TessaroQ40.png")
            raw = subprocess.run(["convert", png, "rgba:-"], check=True, capture_output=True).stdout
            height, shown = icons[size]
            self.assertEqual((height, len(shown)), (size, len(raw) // 4))
            for i, pixel in enumerate(shown):  # as seen: colour times alpha, to the rounding of a round trip
                r, g, b, a = raw[4 * i:4 * i + 4]
                got = [(pixel >> s & 255) * (pixel >> 24) / 255 for s in (16, 8, 0)] + [pixel >> 24]
                self.assertTrue(all(abs(x - y) <= 1 for x, y in zip(got, [r * a / 255, g * a / 255, b * a / 255, a])),
                                "pixel %d of the %d px icon" % (i, size))


if __name__ == "__main__":
    result = unittest.main(exit=False, verbosity=2).result
    sys.exit(0 if result.wasSuccessful() else 1)
