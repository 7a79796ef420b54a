/*
 * Turns the errno of a failed save into the text of an error box and a line for stderr.
 */
#include "save/SaveFailure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

std::string SaveFailure::CauseOf(int error) {
    // Zero and unlisted errno values end in the default sentence.
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "ディスクがいっぱいです。";
    case EROFS:
    case EACCES:
    case EPERM: return "フォルダが読み取り専用です。";
    case ENOENT: return "フォルダがありません。";
    case ENOTDIR: return "DATAFILE がフォルダではなくファイルです。";
    case EISDIR: return "同じ名前のフォルダがあって書き込めません。";
    case EIO: return "ディスクの読み書きに失敗しました。";
    default: return "ファイルを書き込めませんでした。";
    }
}

std::string SaveFailure::Text() const {
    return "エラー！！\n" + file + " に保存できません。\n" + CauseOf(error);
}

void SaveFailure::Log() const {
    // With no path noted, the folder stands in for the file.
    std::fprintf(stderr, "save failed: %s: %s\n", file.empty() ? "DATAFILE" : file.c_str(),
                 error != 0 ? std::strerror(error) : "unknown cause");
}
