/*
 * Keeps the header tables that the reader routes words and text to: fonts, colors, and lists with
 * their overrides. Each table appends an entry when its destination starts a new one (\f, ';',
 * \list, \listoverride), and the words after it edit that last entry. Afterwards, lookups go from
 * numbers in the text to entries: a font number to an index, a color index to RGB, and an \ls with
 * a level to whether the item is a bullet.
 */
#include "rtf/destinations.h"

#include "rtf/codepage.h"

#include <algorithm>

namespace rtf::detail {

// Numbers 0..4095 go into a vector padded with -1, and all others, negatives included, go into the
// hash map. A repeated number points to the newest font.
void FontTable::word(Word w, int value, int param, CodePages& pages) {
    if (w == Word::Font) {
        fonts_.emplace_back();
        const int index = int(fonts_.size() - 1);
        if (param >= 0 && param < DenseNumbers) {
            if (denseIndex_.size() <= std::size_t(param))
                denseIndex_.resize(std::size_t(param) + 1, -1);
            denseIndex_[std::size_t(param)] = index;
        } else {
            indexByNumber_[param] = index;
        }
        return;
    }
    // Words that come before any \f are dropped.
    if (fonts_.empty()) return;
    Font& f = fonts_.back();
    switch (w) {
    case Word::FCharset:
        f.codepage = CodePages::fromCharset(param);
        break;
    case Word::Cpg:
        // \cpg is taken only when the page can be opened, so an unknown page keeps the charset's
        // choice.
        if (pages.get(param)) f.codepage = param;
        break;
    case Word::Fprq:
        f.face.pitch = param == 1 ? Pitch::Fixed : param == 2 ? Pitch::Variable : Pitch::Default;
        break;
    case Word::FFamily:
        f.face.family = Family(value);
        break;
    default:
        break;
    }
}

// For "Arial;" it returns "Arial" and sets nameEnded. Text without ';' belongs wholly to the name,
// and once the name is done nothing more does.
std::string_view FontTable::nameBytes(std::string_view text, bool& nameEnded) {
    nameEnded = false;
    if (fonts_.empty() || fonts_.back().nameDone) return {};
    const std::size_t end = text.find(';');
    if (end == std::string_view::npos) return text;
    fonts_.back().nameDone = true;
    nameEnded = true;
    return text.substr(0, end);
}

void FontTable::appendToName(QStringView piece) {
    if (fonts_.empty()) return;
    QString& name = fonts_.back().face.name;
    for (const QChar c : piece)
        if (c.unicode() >= 0x20 && c != QChar::LineSeparator && c != QChar::ParagraphSeparator &&
            !c.isSurrogate() && c.unicode() != 0xFDD0 && c.unicode() != 0xFDD1 &&
            c != QChar::ObjectReplacementCharacter)
            name += c;
}

void FontTable::addNameUnit(char16_t unit) {
    if (!fonts_.empty() && !fonts_.back().nameDone) appendToName(QStringView(&unit, 1));
}

std::vector<Face> FontTable::facesFrom(std::size_t from) const {
    std::vector<Face> faces;
    for (std::size_t i = from; i < fonts_.size(); ++i)
        faces.push_back(fonts_[i].face);
    return faces;
}

void ColorTable::begin() {
    channels_[0] = channels_[1] = channels_[2] = 0;
    any_ = false;
}

void ColorTable::word(Word w, int value, int param) {
    if (w != Word::ColorChannel) return;
    // Clamping keeps each channel within one byte, so packing below cannot spill into the next
    // channel.
    channels_[value] = std::clamp(param, 0, 255);
    any_ = true;
}

void ColorTable::text(std::string_view text) {
    for (const char c : text) {
        if (c != ';') continue;
        // \red255\green128\blue0; packs to 0xFF8000, while an entry with no channel word gives -1.
        // begin then clears the channels so they do not carry over to the next entry.
        colors_.push_back(any_ ? (channels_[0] << 16 | channels_[1] << 8 | channels_[2]) : -1);
        begin();
    }
}

int ColorTable::rgb(int index) const {
    return index >= 0 && std::size_t(index) < colors_.size() ? colors_[std::size_t(index)] : -1;
}

void ListTables::listWord(Word w, int param) {
    switch (w) {
    case Word::List:
        lists_.emplace_back();
        break;
    case Word::ListLevel:
        // A new level has format 0 until \levelnfc sets it.
        if (!lists_.empty()) lists_.back().levelNfc.push_back(0);
        break;
    case Word::LevelNfc:
        if (!lists_.empty() && !lists_.back().levelNfc.empty())
            lists_.back().levelNfc.back() = param;
        break;
    case Word::ListId:
        if (!lists_.empty()) listById_[param] = lists_.size() - 1;
        break;
    default:
        break;
    }
}

// The map is written after each \listid or \ls, so either order works: "\listid5\ls2" ends with 2
// mapped to 5.
void ListTables::overrideWord(Word w, int param) {
    if (w == Word::ListOverride) {
        overrides_.emplace_back();
        return;
    }
    if ((w != Word::ListId && w != Word::Ls) || overrides_.empty()) return;
    Override& o = overrides_.back();
    (w == Word::Ls ? o.ls : o.listId) = param;
    if (o.ls != 0) listIdByLs_[o.ls] = o.listId;
}

// Follows \ls to \listid, then to the list, then to the level's format; any missing link gives
// false.
bool ListTables::isBullet(int ls, int ilvl) const {
    if (ls == 0) return false;
    const auto id = listIdByLs_.find(ls);
    if (id == listIdByLs_.end()) return false;
    const auto list = listById_.find(id->second);
    if (list == listById_.end()) return false;
    const std::vector<int>& levels = lists_[list->second].levelNfc;
    // levelnfc 23 is the bullet
    return ilvl >= 0 && std::size_t(ilvl) < levels.size() && levels[std::size_t(ilvl)] == 23;
}

} // namespace rtf::detail
