// The C functions the page calls. One window per page; the texts handed out
// stay valid until the next call.
#include "AccessibleTexts.h"
#include "CaptionPlacement.h"
#include "Design.h"
#include "JsonWriter.h"
#include "SliderMapping.h"
#include "WebWindow.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <string>

namespace {

WebWindow& window() {
    static WebWindow w;
    return w;
}

std::string& handedOut() {
    static std::string s;
    return s;
}

const char* handOut(std::string text) {
    handedOut() = std::move(text);
    return handedOut().c_str();
}

void writeColour(JsonWriter& json, const char* key, CanvasColor c) {
    json.beginArray(key).value({}, int{c.red}).value({}, int{c.green}).value({}, int{c.blue}).endArray();
}

void writeRect(JsonWriter& json, const Design::Rect& r) {
    json.value("left", r.left).value("top", r.top).value("width", r.width).value("height", r.height);
}

void writeTrackBar(JsonWriter& json, const Design::TrackBarDesign& d, const char* role, const char* name,
                   const char* description, int lowest, int highest) {
    json.beginObject().value("name", d.name).value("role", role);
    writeRect(json, d.rect);
    json.value("minimum", d.minimum)
        .value("maximum", d.maximum)
        .value("position", d.position)
        .value("tabOrder", d.tabOrder)
        .value("lineStep", Design::lineStep)
        .value("pageStep", Design::pageStep)
        .value("lowestValue", lowest)
        .value("highestValue", highest)
        .value("accessibleName", name)
        .value("accessibleDescription", description)
        .endObject();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tessaro_design() {
    JsonWriter json;
    json.beginObject();
    json.beginObject("window").value("width", Design::clientWidth).value("height", Design::clientHeight);
    writeColour(json, "colour", Design::windowColour);
    json.endObject();
    json.beginArray("labels");
    for (const auto& d : Design::labels) {
        json.beginObject().value("name", d.name);
        writeRect(json, d.rect);
        json.value("text", d.text).value("fontPixels", d.fontPixels).value("bold", d.bold);
        writeColour(json, "colour", d.colour);
        json.value("visible", !d.diagnostic).endObject();
    }
    json.endArray();
    json.beginObject("roles").value("title", "Label14").value("flowReadOut", "Label9").endObject();
    json.beginArray("captions");
    json.beginObject().value("readOut", "Label9").value("caption", "Label13").endObject();
    json.endArray();
    json.beginArray("trackBars");
    const auto& t1 = Design::trackBar1;
    const auto& t2 = Design::trackBar2;
    writeTrackBar(json, t1, "fan_level", AccessibleTexts::fanLevelSliderName, AccessibleTexts::fanLevelSliderDescription,
                  fanLevelFromPosition(t1.maximum), fanLevelFromPosition(t1.minimum));
    writeTrackBar(json, t2, "pressure", AccessibleTexts::pressureSliderName, AccessibleTexts::pressureSliderDescription,
                  static_cast<int>(pressureFromPosition(t2.maximum)), static_cast<int>(pressureFromPosition(t2.minimum)));
    json.endArray();
    json.beginObject("trackBarLook")
        .value("thumbLength", Design::thumbLength)
        .value("thumbWidth", 13)
        .value("grooveCentre", 18)
        .value("ticksLeft", 40)
        .endObject();
    json.beginObject("chartRegion");
    const auto& r = Design::image1;
    writeRect(json, {r.left - Design::markerReach, r.top - Design::markerReach, r.width + 2 * Design::markerReach,
                     r.height + 2 * Design::markerReach});
    json.endObject();
    json.endObject();
    return handOut(json.str());
}

EMSCRIPTEN_KEEPALIVE void tessaro_start() {
    window().FormCreate();
}

EMSCRIPTEN_KEEPALIVE void tessaro_move_fan_level(int position) {
    window().moveFanLevelSlider(position);
}

EMSCRIPTEN_KEEPALIVE void tessaro_move_pressure(int position) {
    window().movePressureSlider(position);
}

// What the page shows after a change: the read-outs, the sliders' values and
// the chart in words.
EMSCRIPTEN_KEEPALIVE const char* tessaro_view() {
    const auto& w = window();
    const int level = fanLevelFromPosition(w.fanLevelSliderPosition());
    const int pressure = static_cast<int>(pressureFromPosition(w.pressureSliderPosition()));
    JsonWriter json;
    json.beginObject().beginObject("labels");
    for (const auto name : WebLabels::shown) json.value(name, w.shownLabels().text(name));
    json.endObject().beginObject("sliders");
    json.beginObject("TrackBar1").value("value", level).value("text", AccessibleTexts::withUnit(level, "%")).endObject();
    json.beginObject("TrackBar2")
        .value("value", pressure)
        .value("text", AccessibleTexts::withUnit(pressure, "Pa"))
        .endObject();
    json.endObject().value("chart", AccessibleTexts::chart(level, w.state().Flow, pressure)).endObject();
    return handOut(json.str());
}

EMSCRIPTEN_KEEPALIVE double tessaro_device_ratio(double wanted) {
    return wanted;  // INTERIM
}

EMSCRIPTEN_KEEPALIVE void tessaro_set_device_ratio(double ratio) {
    window().setDeviceRatio(ratio);
}

EMSCRIPTEN_KEEPALIVE const void* tessaro_pixels() {
    return window().chart().pixels();
}
EMSCRIPTEN_KEEPALIVE int tessaro_pixels_width() {
    return window().chart().width();
}
EMSCRIPTEN_KEEPALIVE int tessaro_pixels_height() {
    return window().chart().height();
}

// The flow caption's left edge for the flow read-out's right edge, in window pixels.
EMSCRIPTEN_KEEPALIVE int tessaro_caption_left(int readoutRight) {
    return captionLeft(readoutRight, Design::labels[12].rect.left);
}
}
