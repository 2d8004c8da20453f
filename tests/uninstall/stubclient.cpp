/*
 * Exits at once for "-uninstall"; otherwise prints "ready" and sleeps until a signal ends it,
 * ignoring SIGTERM if told to.
 */
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "-uninstall") == 0)
        return 0;
    if (argc > 1 && std::strcmp(argv[1], "ignore-term") == 0)
        std::signal(SIGTERM, SIG_IGN);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;)
        pause();
}
