// The executable: the real window backend, the working directory beside the
// executable (BITMAP/, MUSIC/ and DATAFILE/ are found from there), the entry.
#include <filesystem>
#include <system_error>

#include "app/GameApp.h"
#include "app/StartupCheck.h"
#include "platform/Platform.h"

int main() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) std::filesystem::current_path(exe.parent_path(), ec);
    plat::UseSdlBackend();
    if (!StartupCheck::Run()) return 1;
    // From here on SIGTERM and SIGINT end the game through its window; before, while
    // a start-up message is shown, they end it at once.
    plat::EndOnTerminationSignals();
    TheGameApp();  // the application object exists before the entry function runs
    return GameMain();
}
