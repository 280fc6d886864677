#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string_view>

namespace rtf::detail {

struct CodePage;
class FontTable;

// Where body text goes once decoded; the reader gives it the character format in force.
class TextOut {
public:
    virtual void append(const char16_t* units, qsizetype n) = 0;

protected:
    ~TextOut() = default;
};

// Text on its way into the body or a face name. Bytes wait undecoded until a token that is not
// text, so that a character split over tokens (\'81\'40) decodes whole. A high surrogate from
// \u waits for its low half; whatever ends the wait first turns a lone half into U+FFFD.
class TextSink {
public:
    enum class Target : std::uint8_t { Body, FaceName };

    TextSink(TextOut& body, FontTable& fonts) : body_(body), fonts_(fonts) {}

    bool holdsBytes() const { return !bytes_.isEmpty(); }
    // The first bytes after a flush decide the code page and target of all until the next.
    void startBytes(CodePage* page, Target target) {
        page_ = page;
        target_ = target;
    }
    void addBytes(std::string_view bytes) {
        // \'hh comes one byte at a time, and appending a char is the cheaper path.
        if (bytes.size() == 1) {
            bytes_.append(bytes.front());
            return;
        }
        bytes_.append(bytes.data(), qsizetype(bytes.size()));
        // Text of hundreds of megabytes is decoded as it comes where that cannot split a
        // character: in a single-byte code page.
        if (bytes_.size() >= DecodedAhead && singleByte()) decodeBytes();
    }
    void flush() {
        if (holdsBytes()) decodeBytes();
    }

    // One UTF-16 unit for the body: \uN, a character word or symbol.
    void addUnit(char16_t unit);
    bool halfWaiting() const { return highSurrogate_ != 0; }
    void endLoneHalf();

private:
    static constexpr qsizetype DecodedAhead = 1 << 20;
    bool singleByte() const;
    void decodeBytes();
    void replaceLoneHalf();

    TextOut& body_;
    FontTable& fonts_;
    QByteArray bytes_;
    CodePage* page_ = nullptr;
    Target target_ = Target::Body;
    char16_t highSurrogate_ = 0;
};

// Drops, from s at from on, the characters that a QTextDocument would turn into structure or
// that no editor shows.
void sanitizeTail(QString& s, qsizetype from);

} // namespace rtf::detail
