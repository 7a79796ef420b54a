#include <filesystem>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) { std::fprintf(stderr, "usage: make_media <game-dir>\n"); return 2; }
    std::filesystem::path root = argv[1];
    std::filesystem::create_directories(root / "BITMAP");
    std::filesystem::create_directories(root / "MUSIC");
    return 0;
}
