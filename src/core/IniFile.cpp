/*
 * Parses ini text into sections kept in file order, each with its keys as written and a hash of
 * values by case-folded key. A second hash maps case-folded section names to positions in the
 * section vector. Lines are parsed one at a time, with the current section carried between calls,
 * and the readers look up through that index. Overlay merges another parsed file into this one.
 */
#include "core/IniFile.h"

#include "core/IniSyntax.h"
#include "core/TextDecoding.h"
#include "core/TextLines.h"

#include <QFile>

namespace vitrano {

namespace {

QString Folded(const QString& name) {
    return name.toCaseFolded();
}

} // namespace

TIniFile TIniFile::FromText(const QString& text) {
    TIniFile ini;
    TSection* current = nullptr;
    for (const TTextLine& line : SplitTextLines(text)) {
        // Lines are trimmed first, so indented headers and keys count the same as unindented ones.
        ini.ParseLine(line.Text.trimmed(), current);
    }
    return ini;
}

TIniFile TIniFile::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return TIniFile();
    }
    return FromText(DecodeText(file.readAll(), TNoBomFallback::Utf8OrWindows1252));
}

// `current` is the section the following keys go to; null before the first section and inside a
// repeated one, whose lines are ignored.
void TIniFile::ParseLine(const QString& line, TSection*& current) {
    if (line.isEmpty() || IsIniComment(line)) {
        return;
    }
    if (IsIniHeader(line)) {
        const QString name = Folded(IniSectionName(line));
        if (FSectionIndex.contains(name)) {
            current = nullptr;
            return;
        }
        FSectionIndex.insert(name, FSections.size());
        // The pointer into FSections is only used until the next emplace_back; a later section may
        // reallocate the vector, but by then current has been replaced.
        current = &FSections.emplace_back();
        return;
    }
    const QString key = IniLineKey(line);
    const QString foldedKey = Folded(key);
    // A repeated key keeps its first value; a line without key text is skipped.
    if (current == nullptr || key.isEmpty() || current->Values.contains(foldedKey)) {
        return;
    }
    current->Keys.append(key);
    current->Values.insert(foldedKey, IniLineValue(line));
}

const TIniFile::TSection* TIniFile::FindSection(const QString& section) const {
    const auto found = FSectionIndex.constFind(Folded(section));
    return found == FSectionIndex.cend() ? nullptr : &FSections[found.value()];
}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    const TSection* found = FindSection(section);
    if (found == nullptr) {
        return defaultValue;
    }
    // A key present with an empty value answers that empty value, not the default.
    return found->Values.value(Folded(key), defaultValue);
}

bool TIniFile::SectionExists(const QString& section) const {
    return FindSection(section) != nullptr;
}

QStringList TIniFile::ReadSection(const QString& section) const {
    const TSection* found = FindSection(section);
    return found == nullptr ? QStringList() : found->Keys;
}

TIniFile::TSection& TIniFile::SectionNamed(const QString& section) {
    const QString name = Folded(section);
    const auto found = FSectionIndex.constFind(name);
    if (found != FSectionIndex.cend()) {
        return FSections[found.value()];
    }
    FSectionIndex.insert(name, FSections.size());
    return FSections.emplace_back();
}

void TIniFile::Overlay(const TIniFile& other) {
    for (auto name = other.FSectionIndex.cbegin(); name != other.FSectionIndex.cend(); ++name) {
        const TSection& source = other.FSections[name.value()];
        TSection& target = SectionNamed(name.key());
        for (const QString& key : source.Keys) {
            const QString folded = Folded(key);
            if (!target.Values.contains(folded)) {
                target.Keys.append(key);
            }
            // Every key of the other file overwrites the value here; only keys new to this section
            // are appended to Keys, so existing keys keep their order.
            target.Values.insert(folded, source.Values.value(folded));
        }
    }
}

} // namespace vitrano
