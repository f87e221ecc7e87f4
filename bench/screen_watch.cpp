// Watches the X screen for the frame numbers that bench/screen's clips carry as a barcode band
// along their top: 16 cells, a light one and a dark one as the mark, 13 bits of the frame
// number, lowest first, light for 1, and a light one closing the band, so that a light bit
// followed by a dark one cannot pass for the mark. It finds the band once on the whole screen, then
// reads only that strip through XShm every 2 ms and prints each change with CLOCK_MONOTONIC:
//   <seconds> <frame number, or -1 when no band shows>
// until it is killed or `seconds` have passed. With "mirrored" it reads a band shown left and
// right swapped, as the mirror view shows it.
//
//   screen_watch <seconds> [mirrored]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

namespace {

constexpr int kCells = 16;

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

bool mirrored = false;

// The brightness at x as the band reads it: counted from the right when the picture is mirrored.
int luma(XImage* image, int x, int y)
{
    const unsigned long pixel = XGetPixel(image, mirrored ? image->width - 1 - x : x, y);
    return static_cast<int>(((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff)) / 3;
}

struct Band {
    int left;
    int row;
    int cell;  // width of one cell in screen pixels
};

// Every cell is plainly light or dark across its middle half, as text or a picture rarely is.
bool cellsAreFlat(XImage* screen, int left, int y, int cell)
{
    for (int i = 0; i < kCells; ++i) {
        const int middle = luma(screen, left + i * cell + cell / 2, y);
        for (int x = left + i * cell + cell / 4; x <= left + i * cell + cell * 3 / 4; ++x) {
            const int value = luma(screen, x, y);
            if ((value >= 200) != (middle >= 200) || (value > 50 && value < 200)) return false;
        }
    }
    return true;
}

// The band's mark: a light run, then a dark run of the same width, then the bits.
std::optional<Band> findBand(XImage* screen)
{
    for (int y = 0; y < screen->height; y += 2) {
        int x = 0;
        while (x < screen->width) {
            if (luma(screen, x, y) < 200) {
                ++x;
                continue;
            }
            int light = x;
            while (light < screen->width && luma(screen, light, y) >= 200) ++light;
            // A scaled picture blurs the edge between the two over a pixel or two.
            int dark = light;
            while (dark < screen->width && dark < light + 3 && luma(screen, dark, y) >= 50) ++dark;
            while (dark < screen->width && luma(screen, dark, y) < 50) ++dark;
            const int width = light - x;
            if (width >= 8 && std::abs((dark - light) - width) <= 2
                && x + kCells * width <= screen->width && cellsAreFlat(screen, x, y, width)
                && luma(screen, x + (kCells - 1) * width + width / 2, y) >= 200)
                return Band{x, y + 2, width};  // a little inside the band's top edge
            x = light;
        }
    }
    return std::nullopt;
}

int decode(XImage* strip, const Band& band)
{
    const auto bit = [&](int cell) { return luma(strip, cell * band.cell + band.cell / 2, 0); };
    if (bit(0) < 200 || bit(1) > 50 || bit(kCells - 1) < 200) return -1;
    int frame = 0;
    for (int i = 0; i < kCells - 3; ++i)
        if (bit(i + 2) >= 128) frame |= 1 << i;
    return frame;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3 || (argc == 3 && std::string_view(argv[2]) != "mirrored")) {
        std::fprintf(stderr, "usage: screen_watch <seconds> [mirrored]\n");
        return 2;
    }
    mirrored = argc == 3;
    const double until = monotonicSeconds() + std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "screen_watch: no display with XShm\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);

    std::optional<Band> band;
    while (!band && monotonicSeconds() < until) {
        XImage* screen =
            XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        band = findBand(screen);
        XDestroyImage(screen);
        if (!band) {
            std::printf("%.6f -1\n", monotonicSeconds());
            std::fflush(stdout);
            timespec pause{0, 20'000'000};
            nanosleep(&pause, nullptr);
        }
    }
    if (!band) return 1;

    XShmSegmentInfo segment{};
    XImage* strip = XShmCreateImage(display, attributes.visual, attributes.depth, ZPixmap, nullptr,
                                    &segment, kCells * band->cell, 1);
    segment.shmid = shmget(IPC_PRIVATE, strip->bytes_per_line * strip->height, IPC_CREAT | 0600);
    segment.shmaddr = strip->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    segment.readOnly = False;
    XShmAttach(display, &segment);
    shmctl(segment.shmid, IPC_RMID, nullptr);  // gone once both sides detach

    int shown = -2;
    for (double now = monotonicSeconds(); now < until; now = monotonicSeconds()) {
        const int left =
            mirrored ? attributes.width - band->left - kCells * band->cell : band->left;
        XShmGetImage(display, root, strip, left, band->row, AllPlanes);
        const int frame = decode(strip, *band);
        if (frame != shown) {
            std::printf("%.6f %d\n", now, frame);
            std::fflush(stdout);
            shown = frame;
        }
        timespec pause{0, 2'000'000};
        nanosleep(&pause, nullptr);
    }
    XShmDetach(display, &segment);
    shmdt(segment.shmaddr);
    strip->data = nullptr;  // not Xlib's to free
    XDestroyImage(strip);
    XCloseDisplay(display);
    return 0;
}
