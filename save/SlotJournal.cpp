#include "save/SlotJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>

#include "save/SaveFile.h"

namespace {

constexpr char kHeader[] = "zorvant slot journal 1";
constexpr char kEnd[] = "end";

SlotJournal::StepHook& Hook() {
    static SlotJournal::StepHook hook;
    return hook;
}

bool Go(SlotJournal::Step step, int index) { return !Hook() || Hook()(step, index); }

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteMarker(const std::string& path, const std::vector<std::string>& names) {
    std::string text = std::string(kHeader) + "\n";
    for (const std::string& n : names) text += n + "\n";
    text += std::string(kEnd) + "\n";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int saved = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(path.c_str());
        errno = saved;
    }
    return ok;
}

// The names of a complete marker; false if it is not complete.
bool ReadMarker(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    std::vector<uint8_t> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && bytes.size() < 4096)
        bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    std::vector<std::string> lines;
    std::string line;
    for (uint8_t b : bytes) {
        if (b == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(b);
        }
    }
    if (!line.empty() || lines.size() < 2 || lines.front() != kHeader || lines.back() != kEnd)
        return false;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& name = lines[i];
        // Only plain slot file names.
        if (name.rfind("datafile", 0) != 0 || name.find('/') != std::string::npos ||
            name.size() < 13 || name.compare(name.size() - 4, 4, ".dat") != 0)
            return false;
        names.push_back(name);
    }
    return true;
}

bool IsSlotTemporary(const std::string& file) {
    return file.rfind("datafile", 0) == 0 && file.size() > 12 &&
           file.compare(file.size() - 8, 8, ".dat.tmp") == 0;
}

}  // namespace

void SlotJournal::SetStepHook(StepHook hook) { Hook() = std::move(hook); }

std::string SlotJournal::MarkerName(int slot) {
    return "datafile" + std::to_string(slot) + ".journal";
}

bool SlotJournal::Commit(int slot, const std::vector<std::string>& fileNames) {
    const std::string marker = SaveFile::PathOf(MarkerName(slot).c_str());
    auto discard = [&] {
        const int saved = errno;
        for (const std::string& n : fileNames) SaveFile::Discard(n.c_str());
        errno = saved;
    };
    if (!WriteMarker(marker, fileNames) || !SaveFile::SyncFolder()) {
        const int saved = errno;
        ::unlink(marker.c_str());
        errno = saved;
        discard();
        return false;
    }
    if (!Go(Step::MarkerWritten, 0)) return true;
    for (size_t i = 0; i < fileNames.size(); ++i) {
        const std::string to = SaveFile::PathOf(fileNames[i].c_str());
        if (std::rename(SaveFile::TemporaryOf(fileNames[i].c_str()).c_str(), to.c_str()) != 0) {
            // The marker stays complete: the recovery that runs before the next read
            // or save of a slot finishes what it can.
            if (i == 0) {
                const int saved = errno;
                ::unlink(marker.c_str());
                SaveFile::SyncFolder();
                discard();
                errno = saved;
            }
            return false;
        }
        if (!Go(Step::Renamed, static_cast<int>(i))) return true;
    }
    SaveFile::SyncFolder();
    if (!Go(Step::MarkerRemoving, 0)) return true;
    ::unlink(marker.c_str());
    SaveFile::SyncFolder();
    Go(Step::Done, 0);
    return true;
}

void SlotJournal::Recover() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory("DATAFILE", ec)) return;
    std::set<std::string> named;
    std::vector<std::string> markers, temporaries;
    for (fs::directory_iterator it("DATAFILE", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.rfind("datafile", 0) == 0 && file.size() > 8 &&
            file.compare(file.size() - 8, 8, ".journal") == 0)
            markers.push_back(file);
        else if (IsSlotTemporary(file)) temporaries.push_back(file);
    }
    bool changed = false;
    for (const std::string& m : markers) {
        const std::string path = SaveFile::PathOf(m.c_str());
        std::vector<std::string> names;
        if (ReadMarker(path, names)) {
            bool whole = true;
            for (const std::string& n : names) {
                const std::string tmp = SaveFile::TemporaryOf(n.c_str());
                if (fs::exists(tmp, ec) &&
                    std::rename(tmp.c_str(), SaveFile::PathOf(n.c_str()).c_str()) != 0)
                    whole = false;
                changed = true;
            }
            // A marker whose renames did not all go through stays for the next try.
            if (!whole) {
                for (const std::string& n : names) named.insert(n + ".tmp");
                continue;
            }
            SaveFile::SyncFolder();
        }
        ::unlink(path.c_str());
        changed = true;
    }
    for (const std::string& t : temporaries) {
        if (named.count(t)) continue;
        if (::unlink(SaveFile::PathOf(t.c_str()).c_str()) == 0) changed = true;
    }
    if (changed) SaveFile::SyncFolder();
}
