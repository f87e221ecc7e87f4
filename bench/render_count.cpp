// Preloaded into the program by bench/screen: counts mpv's render calls into the 8-byte file
// that MOVREPET_RENDER_COUNT names, which the bench reads while the program plays, so that the
// renders can be set beside the frames that reached the screen.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

struct mpv_render_context;
struct mpv_render_param;

namespace {

std::atomic<std::uint64_t>* sharedCount()
{
    static std::atomic<std::uint64_t>* const count = []() -> std::atomic<std::uint64_t>* {
        const char* path = std::getenv("MOVREPET_RENDER_COUNT");
        if (!path) return nullptr;
        const int file = open(path, O_RDWR | O_CREAT, 0600);
        if (file < 0) return nullptr;
        void* mapped = ftruncate(file, sizeof(std::uint64_t)) == 0
            ? mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0)
            : MAP_FAILED;
        close(file);
        return mapped == MAP_FAILED ? nullptr : static_cast<std::atomic<std::uint64_t>*>(mapped);
    }();
    return count;
}

}  // namespace

extern "C" int mpv_render_context_render(mpv_render_context* context, mpv_render_param* params)
{
    using Render = int (*)(mpv_render_context*, mpv_render_param*);
    static const auto render =
        reinterpret_cast<Render>(dlsym(RTLD_NEXT, "mpv_render_context_render"));
    if (std::atomic<std::uint64_t>* count = sharedCount())
        count->fetch_add(1, std::memory_order_relaxed);
    return render(context, params);
}
