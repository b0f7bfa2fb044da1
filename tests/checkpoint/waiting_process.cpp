// A process that runs until its standard input ends, then ends with status 0: a process of this
// computer whose number a test knows, running or ended as the test needs.

#include <cstdio>

int main() {
    while (std::getchar() != EOF) {
    }
    return 0;
}
