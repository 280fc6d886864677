#pragma once

#include "rtf/keywords.h"
#include "rtf/parsed.h"

#include <QStringView>
#include <string_view>
#include <unordered_map>
#include <vector>

// The tables at the head of a file. Each takes the words and text of its own destination; the
// reader only routes them here.
namespace rtf::detail {

class CodePages;

// \fonttbl: a face and a code page per font number.
class FontTable {
public:
    void word(Word w, int value, int param, CodePages& pages);
    // The leading bytes of text that belong to the name being read. A ';' ends the name.
    std::string_view nameBytes(std::string_view text, bool& nameEnded);
    // A face name is one line of letters: no controls, breaks or lone surrogate halves.
    void appendToName(QStringView piece);
    void addNameUnit(char16_t unit); // \uN, unless the name has ended

    int index(int number) const { // -1 when no font has that number
        if (number >= 0 && std::size_t(number) < denseIndex_.size())
            return denseIndex_[std::size_t(number)];
        const auto it = indexByNumber_.find(number);
        return it == indexByNumber_.end() ? -1 : it->second;
    }
    int codepage(int index) const { return fonts_[std::size_t(index)].codepage; }
    int lastCodepage() const { return fonts_.empty() ? 0 : fonts_.back().codepage; }
    // The faces from index from on, as they are now.
    std::vector<Face> facesFrom(std::size_t from) const;

private:
    struct Font {
        int codepage = 0; // 0: the document's code page
        bool nameDone = false;
        Face face;
    };
    std::vector<Font> fonts_;
    // Font numbers are looked up at every \f of the text: the usual small ones by position,
    // the rest by hash.
    static constexpr int DenseNumbers = 4096;
    std::vector<int> denseIndex_;
    std::unordered_map<int, int> indexByNumber_;
};

// \colortbl: one entry per ';', automatic when it gives no \red, \green or \blue.
class ColorTable {
public:
    void begin();
    void word(Word w, int value, int param);
    void text(std::string_view text);
    int rgb(int index) const; // -1: automatic, or no such entry

private:
    std::vector<int> colors_;
    int channels_[3] = {0, 0, 0};
    bool any_ = false;
};

// \listtable and \listoverridetable, as far as telling a bullet from a numbered item goes. Both
// are kept up to date word by word: a file may repeat its tables between paragraphs.
class ListTables {
public:
    void listWord(Word w, int param);
    void overrideWord(Word w, int param);
    bool isBullet(int ls, int ilvl) const;

private:
    struct List {
        std::vector<int> levelNfc;
    };
    struct Override {
        int listId = 0;
        int ls = 0;
    };
    std::vector<List> lists_;
    std::vector<Override> overrides_;
    std::unordered_map<int, std::size_t> listById_; // \listid -> index into lists_
    std::unordered_map<int, int> listIdByLs_;       // \ls -> \listid
};

} // namespace rtf::detail
