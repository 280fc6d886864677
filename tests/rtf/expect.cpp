/*
 * Checks an expected document written as JSON and compares a rendered document's JSON against it,
 * giving one readable line per problem. differences first runs expectationErrors on the
 * expectation, so a malformed one is reported instead of compared; then it checks plain_fallback,
 * the must_contain texts, the paragraph count, each paragraph's text, align and bullet, and the
 * runs unit by unit. parseJson turns a parse failure into an object holding json_error, which
 * expectationErrors reports, so a broken file takes the same path as a wrong one.
 */
#include "expect.h"

#include "rtf/attributes.h"
#include "rtf/json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

namespace {

// Missing text reads as empty too, so paragraphs with texts "a", "" and "" become just the "a"
// one; a final blank paragraph never changes the count.
QJsonArray withoutTrailingEmpty(QJsonArray paragraphs) {
    while (!paragraphs.isEmpty() && paragraphs.last().toObject().value("text").toString().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

// Strings are quoted as they are, without escapes; any other value is written as a one-element
// compact array with its brackets cut off, so true gives "[true]" and then "true".
QString compact(const QJsonValue& v) {
    if (v.isString()) return '"' + v.toString() + '"';
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

bool isBool(const QJsonValue& v) {
    return v.isBool();
}
bool isString(const QJsonValue& v) {
    return v.isString();
}
bool isArray(const QJsonValue& v) {
    return v.isArray();
}
// A whole number from 0 to 1e9: 3 passes, 2.5 and -1 do not. The bound keeps the value within int,
// which the range checks read with toInt.
bool isCount(const QJsonValue& v) {
    return v.isDouble() && v.toDouble() >= 0 && v.toDouble() <= 1e9 &&
           v.toDouble() == std::floor(v.toDouble());
}
bool isAlign(const QJsonValue& v) {
    return std::any_of(std::begin(rtf::AlignNames), std::end(rtf::AlignNames),
                       [&](const char* name) { return v.toString() == QLatin1String(name); });
}
// Exactly "#" and six hex digits in either case; differences lowercases colours before comparing.
bool isColour(const QJsonValue& v) {
    static const QRegularExpression rgb("^#[0-9a-fA-F]{6}$");
    return rgb.match(v.toString()).hasMatch();
}
bool isStringList(const QJsonValue& v) {
    if (!v.isArray()) return false;
    const QJsonArray a = v.toArray();
    return std::all_of(a.begin(), a.end(), [](const QJsonValue& s) { return s.isString(); });
}

// type is the phrase a message uses when valid rejects the value; required adds a "no <name>"
// error when the key is absent.
struct Key {
    const char* name;
    bool (*valid)(const QJsonValue&);
    const char* type;
    bool required = false;
};

const Key DocumentKeys[] = {{"paragraphs", isArray, "an array"},
                            {"plain_fallback", isBool, "true or false"},
                            {"must_not_crash", isBool, "true or false"},
                            {"must_contain", isStringList, "an array of strings"}};
const Key ParagraphKeys[] = {{"text", isString, "a string", true},
                             {"align", isAlign, "left, center, right or justify"},
                             {"bullet", isBool, "true or false"},
                             {"runs", isArray, "an array"}};
const Key RunKeys[] = {{"from", isCount, "a whole number >= 0", true},
                       {"to", isCount, "a whole number >= 0", true},
                       {"bold", isBool, "true or false"},
                       {"italic", isBool, "true or false"},
                       {"underline", isBool, "true or false"},
                       {"strike", isBool, "true or false"},
                       {"size", isCount, "a whole number of points"},
                       {"color", isColour, "\"#rrggbb\""},
                       {"font", isString, "a string"}};

// Reports every unknown key and every value its check rejects, then each required key that is
// absent. It returns true only when it added no error, judged by the count before and after, so
// callers skip the deeper checks of an object already reported.
bool checkKeys(const QJsonObject& o, std::span<const Key> keys, const QString& where,
               QStringList& errors) {
    const qsizetype before = errors.size();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const auto key = std::find_if(keys.begin(), keys.end(),
                                      [&](const Key& k) { return it.key() == k.name; });
        if (key == keys.end())
            errors << where + "unknown key " + compact(it.key());
        else if (!key->valid(it.value()))
            errors << where + it.key() + " " + compact(it.value()) + " is not " + key->type;
    }
    for (const Key& k : keys)
        if (k.required && !o.contains(k.name)) errors << where + "no " + k.name;
    return errors.size() == before;
}

} // namespace

QStringList expectationErrors(const QJsonObject& expected) {
    if (expected.contains("json_error"))
        return {"not JSON: " + expected.value("json_error").toString()};
    QStringList errors;
    checkKeys(expected, DocumentKeys, "", errors);
    if (!expected.contains("paragraphs") && !expected.contains("must_contain"))
        errors << "neither paragraphs nor must_contain: nothing would be compared";
    // Absent paragraphs read as an empty array and the loop does nothing; a non-array was already
    // reported by checkKeys.
    const QJsonArray paragraphs = expected.value("paragraphs").toArray();
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const QString where = QString("paragraph %1: ").arg(i);
        if (!paragraphs[i].isObject()) {
            errors << where + "not an object";
            continue;
        }
        const QJsonObject p = paragraphs[i].toObject();
        if (!checkKeys(p, ParagraphKeys, where, errors)) continue;
        const qsizetype length = p.value("text").toString().size();
        const QJsonArray runs = p.value("runs").toArray();
        for (qsizetype r = 0; r < runs.size(); ++r) {
            const QString runWhere = where + QString("run %1: ").arg(r);
            if (!runs[r].isObject()) {
                errors << runWhere + "not an object";
                continue;
            }
            const QJsonObject run = runs[r].toObject();
            if (!checkKeys(run, RunKeys, runWhere, errors)) continue;
            // The range is in UTF-16 units of the text: for "abc", [1, 3) passes, while [2, 2) is
            // empty and [0, 4) runs past the end.
            const int from = run.value("from").toInt(), to = run.value("to").toInt();
            if (from >= to || to > length)
                errors << runWhere + QString("[%1, %2) is not a range within the %3 units of text")
                                         .arg(from)
                                         .arg(to)
                                         .arg(length);
        }
    }
    return errors;
}

QStringList differences(const QJsonObject& actual, const QJsonObject& expected,
                        bool checkPlainFallback) {
    const QStringList invalid = expectationErrors(expected);
    // An unusable expectation yields only its errors under one heading; nothing is compared.
    if (!invalid.isEmpty()) return QStringList{"unusable expected document:"} + invalid;
    QStringList diffs;
    // Compared only when the caller asks and the expectation names it; an actual document without
    // the key gives an undefined value, which differs.
    if (checkPlainFallback && expected.contains("plain_fallback") &&
        actual.value("plain_fallback") != expected.value("plain_fallback"))
        diffs << "plain_fallback differs";
    const QJsonArray actualParas = withoutTrailingEmpty(actual.value("paragraphs").toArray());
    if (expected.contains("must_contain")) {
        // must_contain searches all actual paragraphs, trailing empties included, joined by '\n',
        // so for "ab" and "cd" a text "b\nc" spanning the break is found.
        QStringList texts;
        for (const QJsonValue& p : actual.value("paragraphs").toArray())
            texts << p.toObject().value("text").toString();
        const QString joined = texts.join('\n');
        for (const QJsonValue& s : expected.value("must_contain").toArray())
            if (!joined.contains(s.toString())) diffs << "missing text " + compact(s);
    }
    if (!expected.contains("paragraphs")) return diffs;
    const QJsonArray expectedParas = withoutTrailingEmpty(expected.value("paragraphs").toArray());
    // A count mismatch is reported, yet the paragraphs both sides have are still compared in
    // order.
    if (actualParas.size() != expectedParas.size())
        diffs << QString("%1 paragraphs, expected %2")
                     .arg(actualParas.size())
                     .arg(expectedParas.size());
    for (qsizetype i = 0; i < std::min(actualParas.size(), expectedParas.size()); ++i) {
        const QJsonObject a = actualParas[i].toObject();
        const QJsonObject e = expectedParas[i].toObject();
        const QString where = QString("paragraph %1: ").arg(i);
        // When the texts differ, align, bullet and runs are not compared, since unit offsets would
        // not line up.
        if (a.value("text") != e.value("text")) {
            diffs << where + "text " + compact(a.value("text")) + ", expected " +
                         compact(e.value("text"));
            continue;
        }
        for (const char* key : {"align", "bullet"})
            if (e.contains(key) && a.value(key) != e.value(key))
                diffs << where + key + " " + compact(a.value(key)) + ", expected " +
                             compact(e.value(key));
        const QJsonArray actualRuns = a.value("runs").toArray();
        // Each expected run is checked unit by unit: the actual run taken is the last in order
        // that covers the unit, and only keys the expected run names are compared, so extra actual
        // attributes are ignored and a missing one reads as undefined and differs.
        for (const QJsonValue& ev : e.value("runs").toArray()) {
            const QJsonObject er = ev.toObject();
            const int from = er.value("from").toInt(), to = er.value("to").toInt();
            for (int unit = from; unit < to; ++unit) {
                QJsonObject ar;
                for (const QJsonValue& av : actualRuns)
                    if (av["from"].toInt() <= unit && unit < av["to"].toInt()) ar = av.toObject();
                if (ar.isEmpty()) {
                    diffs << where + QString("unit %1 is in no run").arg(unit);
                    break;
                }
                bool bad = false;
                for (auto it = er.begin(); it != er.end(); ++it) {
                    if (it.key() == "from" || it.key() == "to") continue;
                    QJsonValue want = it.value(), got = ar.value(it.key());
                    // Colours compare case-blind: "#FF0000" equals "#ff0000".
                    if (it.key() == "color") {
                        want = want.toString().toLower();
                        got = got.toString().toLower();
                    }
                    if (want != got) {
                        diffs << where + QString("unit %1 %2 %3, expected %4")
                                             .arg(unit)
                                             .arg(it.key(), compact(got), compact(want));
                        bad = true;
                    }
                }
                // The first unit with a mismatch ends this run, so a wrong colour over ten units
                // gives one line, not ten.
                if (bad) break;
            }
        }
    }
    return diffs;
}

// Every outcome is an object: a syntax error becomes json_error with the message and offset, and
// valid JSON that is an array or a scalar becomes "not an object".
QJsonObject parseJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument d = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonObject{
            {"json_error", QString("%1 at offset %2").arg(error.errorString()).arg(error.offset)}};
    if (!d.isObject()) return QJsonObject{{"json_error", "not an object"}};
    return d.object();
}

QJsonObject documentJson(const QTextDocument& doc, bool plainFallback) {
    return parseJson(rtf::toJson(doc, plainFallback));
}

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
