#include "save/SaveFailure.h"

#include <cerrno>

std::string SaveFailure::CauseOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "ディスクがいっぱいです。";
    case EROFS:
    case EACCES:
    case EPERM: return "フォルダが読み取り専用です。";
    case ENOENT:
    case ENOTDIR: return "フォルダがありません。";
    case EISDIR: return "同じ名前のフォルダがあって書き込めません。";
    case EIO: return "ディスクの読み書きに失敗しました。";
    default: return "ファイルを書き込めませんでした。";
    }
}

std::string SaveFailure::Text() const {
    return "エラー！！\n" + file + " に保存できません。\n" + CauseOf(error);
}
