// What the page must show, worked out by the desktop build of the window's
// controller, as the page sets it up:
//   web_reference states               every slider position pair with its three read-outs
//   web_reference chart FAN PRESSURE [RATIO]
//       the chart region's size, then its pixels (R, G, B, A) after the start and moving both
//       sliders there, at RATIO device pixels per pixel (1 unless given)
//   web_reference propose FAN PRESSURE TEXT
//       what TEXT typed as a target flow comes to with both sliders there: a line with the
//       fan-level and pressure positions (or "none"), then the note as shown and in words
#include "OperatingPointWindow.h"
#include "PageFront.h"
#include "WindowLayout.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    OperatingPointWindow window(pageFront(mode == "chart" && argc == 5 ? std::atof(argv[4]) : 1.0));
    window.start();
    if (mode == "states") {
        const auto& fan = WindowLayout::trackBar1.scale;
        const auto& pressure = WindowLayout::trackBar2.scale;
        for (int f = fan.minimum; f <= fan.maximum; ++f) {
            window.moveFanLevel(f);
            for (int p = pressure.minimum; p <= pressure.maximum; ++p) {
                const auto& view = window.movePressure(p);
                std::printf("%d %d", f, p);
                for (const auto name : WindowLayout::readouts)
                    std::printf(" %s", view.labels.text(name).c_str());
                std::printf("\n");
            }
        }
        return 0;
    }
    if (mode == "chart" && (argc == 4 || argc == 5)) {
        window.moveFanLevel(std::atoi(argv[2]));
        window.movePressure(std::atoi(argv[3]));
        const auto& c = window.chart();
        std::printf("%d %d\n", c.deviceWidth(), c.deviceHeight());
        std::fwrite(c.pixels(), c.bytesPerRow(), static_cast<std::size_t>(c.deviceHeight()), stdout);
        return 0;
    }
    if (mode == "propose" && argc == 5) {
        window.moveFanLevel(std::atoi(argv[2]));
        window.movePressure(std::atoi(argv[3]));
        const auto p = window.propose(argv[4]);
        if (p.fanLevelPosition && p.pressurePosition)
            std::printf("%d %d\n", *p.fanLevelPosition, *p.pressurePosition);
        else
            std::printf("none\n");
        std::printf("%s\n%s\n", p.note.shown.c_str(), p.note.spoken.c_str());
        return 0;
    }
    std::fprintf(stderr,
                 "usage: web_reference states | chart FAN_POSITION PRESSURE_POSITION [RATIO] | propose "
                 "FAN_POSITION PRESSURE_POSITION TEXT\n");
    return 2;
}
