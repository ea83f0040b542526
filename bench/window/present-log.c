/* Preloaded into a felt run by scripts/bench-window: appends the wall time of every frame the
 * window presents to the file named by FELT_PRESENT_LOG, one line each, then presents it. The
 * program itself is not changed, so builds from before and after a change are counted alike. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef void (*Present)(void*);

void SDL_RenderPresent(void* renderer) {
    static Present real = NULL;
    static int log = -2;
    if (real == NULL) real = (Present)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (log == -2) {
        const char* file = getenv("FELT_PRESENT_LOG");
        log = file ? open(file, O_WRONLY | O_CREAT | O_APPEND, 0644) : -1;
    }
    if (log >= 0) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        char line[32];
        const int n = snprintf(line, sizeof line, "%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
        if (n > 0 && write(log, line, (size_t)n) < 0) log = -1;
    }
    real(renderer);
}
