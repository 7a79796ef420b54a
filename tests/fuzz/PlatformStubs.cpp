// The platform calls of the fuzzed sources, without a window or files.
#include "platform/Platform.h"

namespace plat {

int32_t MessageBoxA(WindowHandle, const char*, const char*, uint32_t) { return kIdOk; }
bool ReadWholeFile(const char*, std::vector<uint8_t>& out) {
    out.clear();
    return false;
}
int OpenRegularFile(const char*) { return -1; }
int32_t StretchDIBits(DcHandle, int, int, int, int, int, int, int, int, const void*,
                      const DibHeader*) {
    return 0;
}

}  // namespace plat
