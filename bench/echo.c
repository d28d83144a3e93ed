/* The floor the whole-process figures are compared with: a minimal program that prompts,
 * reads a line and writes a reply, until its input ends. */
#include <stdio.h>

int main(void) {
    char line[512];
    fputs(" > ", stdout);
    fflush(stdout);
    while (fgets(line, sizeof line, stdin) != NULL) {
        fputs("Hai scritto: ", stdout);
        fputs(line, stdout);
        fputs(" > ", stdout);
        fflush(stdout);
    }
    putchar('\n');
    return 0;
}
