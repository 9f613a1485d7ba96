#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::fprintf(stderr, "usage: corvane-host new-game|next-turn|serve|inspect ...\n");
    return 2;
}
