/* The floor for the processor time of a pause: ten sleeps of one second each, as many
 * wake-ups as the aspetta command needs, and nothing else. */
#include <time.h>

int main(void) {
    const struct timespec second = {1, 0};
    for (int i = 0; i < 10; ++i) {
        nanosleep(&second, NULL);
    }
    return 0;
}
