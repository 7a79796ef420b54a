// make_media <game-dir> [--contact-sheet <file.png>]
#include <cstdio>
#include <cstring>

#include "tools/MediaGenerator.h"

// Returns 2 for a missing directory argument, 1 for a failed write and 0 otherwise. The contact
// sheet follows a successful Run, and argc is tested before argv[2] and argv[3] are read.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_media <game-dir> [--contact-sheet <file.png>]\n");
        return 2;
    }
    MediaGenerator generator(argv[1]);
    if (!generator.Run()) {
        std::fprintf(stderr, "make_media: could not write the media into %s\n", argv[1]);
        return 1;
    }
    if (argc >= 4 && std::strcmp(argv[2], "--contact-sheet") == 0 &&
        !generator.WriteContactSheet(argv[3])) {
        std::fprintf(stderr, "make_media: could not write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
