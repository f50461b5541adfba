/* Starts a program and prints the milliseconds from its start until the first
 * frame painted into its top-level window (an X DAMAGE report), and its peak
 * resident memory in kB half a second later (VmHWM), then ends the program. Usage: first_frame PROGRAM [ARGS...] (on a display with
 * no other clients starting windows). */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: first_frame PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "first_frame: cannot open the display\n");
        return 2;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
        fprintf(stderr, "first_frame: the display has no DAMAGE extension\n");
        return 2;
    }
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    /* Damage is watched from each top-level window's creation on, so that a
     * paint right after mapping cannot be missed; unmapped windows report none. */
    double result = -1;
    while (result < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect)
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        else if (event.type == damage_event + XDamageNotify)
            result = now_ms() - start;
    }
    usleep(500 * 1000);
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)child);
    long peak_kb = -1;
    FILE* status = fopen(path, "r");
    if (status) {
        char line[256];
        while (fgets(line, sizeof line, status))
            if (sscanf(line, "VmHWM: %ld", &peak_kb) == 1)
                break;
        fclose(status);
    }
    printf("%.1f %ld\n", result, peak_kb);
    fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    XCloseDisplay(display);
    return 0;
}
