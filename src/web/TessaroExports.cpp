// The C functions the page calls. One window per page; a text handed out
// stays valid until the next call that hands one out.
#include "Contrast.h"
#include "EntryLook.h"
#include "EntryTexts.h"
#include "JsonWriter.h"
#include "OperatingPointWindow.h"
#include "PageFront.h"
#include "PageLook.h"
#include "PhoneLayout.h"
#include "SiteTexts.h"
#include "SpokenTexts.h"
#include "StepButtons.h"
#include "TessaroExports.h"
#include "TrackBarLook.h"
#include "TypedEntry.h"
#include "WindowLayout.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE  // a native build, for the tests: plain C functions
#endif

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace {

// The design's title, a heading on the page.
constexpr std::string_view title = "Label14";

OperatingPointWindow& window() {
    static OperatingPointWindow w(pageFront(1));
    return w;
}

const char* handOut(std::string text) {
    static std::string held;
    held = std::move(text);
    return held.c_str();
}

void writeColour(JsonWriter& json, std::string_view key, CanvasColor c) {
    json.beginArray(key).value({}, int{c.red}).value({}, int{c.green}).value({}, int{c.blue}).endArray();
}

void writeRect(JsonWriter& json, const WindowRect& r) {
    json.value("left", r.left).value("top", r.top).value("width", r.width).value("height", r.height);
}

void writeStepButton(JsonWriter& json, std::string_view key, const WindowRect& r, std::string_view text,
                     std::string_view name, std::string_view endReached) {
    json.beginObject(key);
    writeRect(json, r);
    json.value("text", text)
        .value("fontPixels", StepButtons::fontPixels)
        .value("name", name)
        .value("endReached", endReached)
        .endObject();
}

struct StepButtonNames {
    std::string_view lower, raise;
};

void writeTrackBar(JsonWriter& json, const WindowLayout::TrackBarDesign& d, std::string_view role,
                   std::string_view readOut, std::string_view name, const std::string& description,
                   StepButtonNames steps) {
    const SliderScale& s = d.scale;
    json.beginObject().value("name", d.name).value("role", role).value("readOut", readOut);
    writeRect(json, d.rect);
    json.value("minimum", s.minimum)
        .value("maximum", s.maximum)
        .value("position", s.designPosition)
        .value("lineStep", WindowLayout::trackBarLineStep)
        .value("pageStep", WindowLayout::trackBarPageStep)
        .value("lowestValue", s.bottomValue())
        .value("highestValue", s.topValue())
        .value("accessibleName", name)
        .value("accessibleDescription", description)
        .value("repeatDelay", StepButtons::repeatDelayMs)
        .value("repeatInterval", StepButtons::repeatIntervalMs);
    json.beginObject("stepButtons");
    writeStepButton(json, "lower", StepButtons::lowerRect(d.rect), StepButtons::lowerText, steps.lower,
                    SpokenTexts::lowestReached);
    writeStepButton(json, "raise", StepButtons::raiseRect(d.rect), StepButtons::raiseText, steps.raise,
                    SpokenTexts::highestReached);
    json.endObject().endObject();
}

// A label's text in words where a screen reader would spell out its signs, else empty.
std::string_view spokenWords(std::string_view label) {
    for (const auto& l : SpokenTexts::labelWords)
        if (l.label == label) return l.words;
    return {};
}

bool heardWithReadOut(std::string_view label) {
    return std::find(WindowLayout::readoutCaptions.begin(), WindowLayout::readoutCaptions.end(), label) !=
           WindowLayout::readoutCaptions.end();
}

std::string_view groupName(PhoneLayout::Group g) {
    switch (g) {
        case PhoneLayout::Group::Header:
            return "header";
        case PhoneLayout::Group::FanLevel:
            return "fanLevel";
        case PhoneLayout::Group::Pressure:
            return "pressure";
        case PhoneLayout::Group::Flow:
            break;
    }
    return "flow";
}

// The arrangement for a phone in the hand, beside the window's design.
void writePhoneLayout(JsonWriter& json) {
    json.beginObject("phone")
        .value("margin", PhoneLayout::margin)
        .value("gap", PhoneLayout::gap)
        .value("trackBarWidth", PhoneLayout::trackBarWidth)
        .value("stepButtonSize", PhoneLayout::stepButtonSize)
        .value("fingerSize", PhoneLayout::fingerSize)
        .value("thumbTouchWidth", PhoneLayout::thumbTouchWidth)
        .value("thumbTouchLength", PhoneLayout::thumbTouchLength)
        .value("shortestTrackBar", PhoneLayout::shortestTrackBar)
        .value("tickSpacing", PhoneLayout::tickSpacing);
    json.beginArray("labels");
    for (const auto& p : PhoneLayout::labels) {
        json.beginObject().value("name", p.name).value("group", groupName(p.group)).endObject();
    }
    json.endArray().endObject();
}

// The track bars' roles, by which the page names the sliders; the flow's entry by its own.
std::string_view roleOf(TypedEntry::Field field) {
    switch (field) {
        case TypedEntry::Field::FanLevel:
            return "fan_level";
        case TypedEntry::Field::Pressure:
            return "pressure";
        case TypedEntry::Field::TargetFlow:
            break;
    }
    return "flow";
}

constexpr TypedEntry::Field fields[] = {TypedEntry::Field::FanLevel, TypedEntry::Field::Pressure,
                                        TypedEntry::Field::TargetFlow};

// The entry a number of the page's names (`field` in the design data), or none.
std::optional<TypedEntry::Field> fieldOf(int number) {
    if (number < 0 || number >= static_cast<int>(std::size(fields))) return std::nullopt;
    return fields[number];
}

// The entries for typed values, by their roles: the number the page passes for
// each, and the read-out each opens over. The flow's opens by its key from either slider.
void writeEntries(JsonWriter& json) {
    json.beginObject("entries");
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        json.beginObject(roleOf(fields[i]))
            .value("field", static_cast<int>(i))
            .value("readOut", TypedEntry::readOut(fields[i]));
        if (fields[i] == TypedEntry::Field::TargetFlow)
            json.value("key", std::string_view(&EntryTexts::targetFlowKey, 1));
        json.endObject();
    }
    json.endObject();
    json.beginObject("entryLook").value("gap", EntryLook::gap).endObject();
}

// A typed text's room: the page writes the text's bytes there, then has it read.
// A mebibyte at most, far more than any value typed or pasted with its blanks.
constexpr int typedTextLimit = 1 << 20;

std::string& typedText() {
    static std::string text;
    return text;
}

}  // namespace

extern "C" {

// The window's design for the page to lay out: visible labels, sliders (in tab
// order), the chart's region and the page's own look.
EMSCRIPTEN_KEEPALIVE const char* tessaro_design() {
    JsonWriter json;
    json.beginObject();
    json.value("caption", WindowLayout::caption);
    json.beginObject("window")
        .value("width", WindowLayout::outerWidth)
        .value("height", WindowLayout::outerHeight);
    writeColour(json, "colour", PageLook::buttonFace);
    json.endObject();
    json.beginArray("labels");
    for (const auto& d : WindowLayout::labels) {
        if (d.diagnostic) continue;
        json.beginObject().value("name", d.name);
        writeRect(json, d.rect);
        json.value("text", d.text).value("fontPixels", d.fontPixels).value("bold", d.bold);
        const CanvasColor colour = WindowLayout::textColour(d.colour, PageLook::windowText);
        writeColour(json, "colour", colour);
        // Where more contrast is asked for: the same hue, darkened until it reads as text.
        writeColour(json, "moreContrastColour",
                    Contrast::darkenedToReach(colour, PageLook::buttonFace, Contrast::forText));
        json.value("words", spokenWords(d.name)).value("heardWithReadOut", heardWithReadOut(d.name));
        json.endObject();
    }
    json.endArray();
    json.beginArray("readOuts");
    for (const auto name : WindowLayout::readouts) json.value({}, name);
    json.endArray();
    json.beginObject("roles")
        .value("title", title)
        .value("flowReadOut", WindowLayout::flowReadout)
        .endObject();
    json.beginArray("captions");
    json.beginObject()
        .value("readOut", WindowLayout::flowReadout)
        .value("caption", WindowLayout::flowCaption)
        .endObject();
    json.endArray();
    json.beginArray("trackBars");
    writeTrackBar(json, WindowLayout::trackBar1, roleOf(TypedEntry::Field::FanLevel),
                  WindowLayout::fanLevelReadout, SpokenTexts::fanLevelSliderName,
                  SpokenTexts::fanLevelSliderDescription(),
                  {SpokenTexts::fanLevelLowerName, SpokenTexts::fanLevelRaiseName});
    writeTrackBar(json, WindowLayout::trackBar2, roleOf(TypedEntry::Field::Pressure),
                  WindowLayout::pressureReadout, SpokenTexts::pressureSliderName,
                  SpokenTexts::pressureSliderDescription(),
                  {SpokenTexts::pressureLowerName, SpokenTexts::pressureRaiseName});
    json.endArray();
    json.beginObject("trackBarLook")
        .value("thumbLength", WindowLayout::trackBarThumbLength)
        .value("thumbWidth", TrackBarLook::thumbWidth)
        .value("thumbCorner", TrackBarLook::thumbCorner)
        .value("grooveCentre", TrackBarLook::grooveCentre)
        .value("grooveWidth", TrackBarLook::grooveWidth)
        .value("ticksLeft", TrackBarLook::ticksLeft)
        .value("tickLength", TrackBarLook::tickLength)
        .value("focusFrameInset", TrackBarLook::focusFrameInset);
    writeColour(json, "grooveEdge", TrackBarLook::grooveEdge);
    writeColour(json, "grooveFill", TrackBarLook::grooveFill);
    writeColour(json, "tick", TrackBarLook::tick);
    writeColour(json, "thumbEdge", TrackBarLook::thumbEdge);
    writeColour(json, "thumbLight", TrackBarLook::thumbLight);
    writeColour(json, "thumbShade", TrackBarLook::thumbShade);
    writeColour(json, "focus", TrackBarLook::focus);
    writeColour(json, "disabledText", PageLook::disabledText);
    writeColour(json, "disabledEdge", PageLook::disabledEdge);
    json.endObject();
    json.value("chartDescription", SpokenTexts::chartDescription);
    json.beginObject("chartRegion");
    writeRect(json, OperatingPointWindow::chartRegion);
    json.endObject();
    writePhoneLayout(json);
    json.beginObject("site")
        .value("updateReady", SiteTexts::updateReady)
        .value("updateLoad", SiteTexts::updateLoad)
        .endObject();
    writeEntries(json);
    json.endObject();
    return handOut(json.str());
}

EMSCRIPTEN_KEEPALIVE void tessaro_start() {
    window().start();
}

// A slider moved to a position; one beyond its ends counts as the end.
EMSCRIPTEN_KEEPALIVE void tessaro_move_fan_level(int position) {
    window().moveFanLevel(position);
}

EMSCRIPTEN_KEEPALIVE void tessaro_move_pressure(int position) {
    window().movePressure(position);
}

// What the page shows after a change: the read-outs as shown and as spoken,
// the sliders' values, the chart in words and the part of its pixels redrawn.
EMSCRIPTEN_KEEPALIVE const char* tessaro_view() {
    const auto& view = window().view();
    JsonWriter json;
    json.beginObject().beginObject("labels");
    for (const auto name : WindowLayout::readouts) json.value(name, view.labels.text(name));
    json.endObject().beginObject("spoken");
    json.value(WindowLayout::fanLevelReadout, view.spoken.fanLevelReadout)
        .value(WindowLayout::pressureReadout, view.spoken.pressureReadout)
        .value(WindowLayout::flowReadout, view.spoken.flowReadout);
    json.endObject().beginObject("sliders");
    for (const auto* slider : {&view.fanLevel, &view.pressure})
        json.beginObject(slider->name)
            .value("value", slider->value)
            .value("text", slider->valueText)
            .endObject();
    json.endObject().value("chart", view.spoken.chart).beginObject("dirty");
    writeRect(json, view.dirty);
    json.endObject().endObject();
    return handOut(json.str());
}

// Draws the chart anew at a density (device pixels per window pixel).
EMSCRIPTEN_KEEPALIVE void tessaro_set_device_ratio(double ratio) {
    window().setDeviceRatio(ratio);
}

// The chart's pixels: R, G, B, A bytes, row by row over its region.
EMSCRIPTEN_KEEPALIVE const void* tessaro_pixels() {
    return window().chart().pixels();
}
EMSCRIPTEN_KEEPALIVE int tessaro_pixels_width() {
    return window().chart().deviceWidth();
}
EMSCRIPTEN_KEEPALIVE int tessaro_pixels_height() {
    return window().chart().deviceHeight();
}
// The density they are drawn at: the one asked for, held to what screens have.
EMSCRIPTEN_KEEPALIVE double tessaro_pixels_ratio() {
    return window().chart().devicePixelRatio();
}

// The flow caption's left edge for the flow read-out's right edge, in window pixels.
EMSCRIPTEN_KEEPALIVE int tessaro_caption_left(int readoutRight) {
    return OperatingPointWindow::flowCaptionLeft(readoutRight);
}

// Room for a typed text of `bytes` bytes (UTF-8), for the page to write into.
// For a length below 0 or beyond the limit there is none (null), and the text
// read is empty.
EMSCRIPTEN_KEEPALIVE char* tessaro_typed_text(int bytes) {
    if (bytes < 0 || bytes > typedTextLimit) {
        typedText().clear();
        return nullptr;
    }
    typedText().assign(static_cast<std::size_t>(bytes), '\0');
    return typedText().data();
}

// The entry of `field` (a number of the design data's `entries`) as it opens:
// what it holds, its name and what it takes in words, the read-out it lies over
// and the slider the focus goes back to (a role). `from`, for the flow's entry,
// the slider it is opened from; any other number, none. For a number that
// names no entry, null.
EMSCRIPTEN_KEEPALIVE const char* tessaro_open_entry(int field, int from) {
    const auto f = fieldOf(field);
    if (!f) return handOut("null");
    const TypedEntry::Opening o = TypedEntry::open(window(), *f, fieldOf(from));
    JsonWriter json;
    json.beginObject()
        .value("text", o.text)
        .value("name", o.name)
        .value("allowed", o.allowed)
        .value("readOut", o.readOut)
        .value("back", roleOf(o.back))
        .endObject();
    return handOut(json.str());
}

// What Enter on that entry holding the typed text comes to, step by step:
// whether it closes, the slider to focus (a role), the moves in their order,
// each a role and a position, and the message after them as shown and in
// words, the read-out it goes under (none: the entry), whether it is wide and
// for how many ms it stays (none: until a slider moves). Nothing moves here.
// For a number that names no entry, null.
EMSCRIPTEN_KEEPALIVE const char* tessaro_enter_entry(int field, int from) {
    const auto f = fieldOf(field);
    if (!f) return handOut("null");
    const TypedEntry::Entered e =
        TypedEntry::enter(window(), TypedEntry::open(window(), *f, fieldOf(from)), typedText());
    JsonWriter json;
    json.beginObject().value("closes", e.closes).value("focus", roleOf(e.focus));
    json.beginArray("moves");
    for (const auto& m : e.moves)
        json.beginObject().value("role", roleOf(m.slider)).value("position", m.position).endObject();
    json.endArray();
    if (e.message) {
        json.beginObject("message")
            .value("shown", e.message->said.shown)
            .value("spoken", e.message->said.spoken)
            .value("under", e.message->under)
            .value("wide", e.message->wide);
        if (e.message->lastsMs) json.value("lastsMs", *e.message->lastsMs);
        json.endObject();
    }
    json.endObject();
    return handOut(json.str());
}
}
