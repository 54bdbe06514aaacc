// Times what a click shows in a window: moves the pointer to a point of the window, then sends a press and a
// release together through the X test extension and reads one pixel of the root window until it changes.
// Prints the milliseconds from the press to the change, or "timeout". The points are window pixels from the
// window's top-left corner.
//
//   window_probe WINDOW CLICK_X CLICK_Y PROBE_X PROBE_Y [TIMEOUT_SECONDS]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

struct Point {
    int x = 0;
    int y = 0;
};

Point OnRoot(Display* display, Window window, Point point) {
    Window child = 0;
    Point root;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), point.x, point.y, &root.x, &root.y,
                          &child);
    return root;
}

unsigned long PixelAt(Display* display, Point point) {
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), point.x, point.y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return ~0ul;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s WINDOW CLICK_X CLICK_Y PROBE_X PROBE_Y [TIMEOUT_SECONDS]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "the X server has no test extension\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const Point click = OnRoot(display, window, {std::atoi(argv[2]), std::atoi(argv[3])});
    const Point probe = OnRoot(display, window, {std::atoi(argv[4]), std::atoi(argv[5])});
    const double timeout = argc > 6 ? std::atof(argv[6]) : 5.0;

    XTestFakeMotionEvent(display, -1, click.x, click.y, CurrentTime);
    XSync(display, False);
    // The game takes the motion in its own frame, before the press that is timed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const unsigned long before = PixelAt(display, probe);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    while (PixelAt(display, probe) == before) {
        if (std::chrono::duration<double>(Clock::now() - start).count() > timeout) {
            std::printf("timeout\n");
            XCloseDisplay(display);
            return 1;
        }
    }
    std::printf("%.1f\n", std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    XCloseDisplay(display);
    return 0;
}
