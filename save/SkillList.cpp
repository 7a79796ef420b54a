// The skill block of a c file: a 32-bit count, then one 64-byte record per skill.
#include "world/SkillList.h"

#include "save/ByteReader.h"
#include "save/RecordFile.h"
#include "world/NameTable.h"

bool SkillList::Read(ByteReader& in) {
    int32_t count = 0;
    if (!in.ReadInt32(count) || count < 0) return false;
    // Dividing avoids a product that could overflow: with 130 bytes left, 130 / 64 = 2, so a count
    // of 3 is refused before the loop.
    if (static_cast<size_t>(count) > in.Remaining() / SkillRecord::kSize) return false;
    // Gathered apart, so a refusal part way leaves skills untouched.
    SkillList read;
    for (int32_t j = 0; j < count; ++j) {
        SkillRecord record;
        if (!RecordFile::Take(in, record)) return false;
        if (!NameTable::IsKnown(static_cast<uint32_t>(record.Int(SkillRecord::kName))))
            return false;
        read.AddFromRecord(record);
    }
    skills.swap(read.skills);
    return true;
}

bool SkillList::Write(std::vector<uint8_t>& out) {
    bool ok = true;
    // An offset, since resize may move the buffer.
    size_t at = out.size();
    out.resize(at + 4);
    RecordBytes::PutInt32(out.data() + at, GetCount());
    for (Skill& s : skills) {
        s.CommitRecord();
        const SkillRecord& r = s.GetRecord();
        // An unknown name makes the result false, yet later records are still committed and
        // appended.
        ok = ok && NameTable::IsKnown(static_cast<uint32_t>(r.Int(SkillRecord::kName)));
        out.insert(out.end(), r.bytes.begin(), r.bytes.end());
    }
    return ok;
}
