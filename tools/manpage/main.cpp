// Writes the game's manual page, built from its option table, into the file named.
#include <cstdio>
#include <fstream>

#include "app/Options.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: throngs_manpage FILE\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << ManPage();
    return out.flush() ? 0 : 1;
}
