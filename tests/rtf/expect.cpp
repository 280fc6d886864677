#include "expect.h"

#include "rtf/json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextDocument>

namespace {

QJsonArray withoutTrailingEmpty(QJsonArray paragraphs) {
    while (!paragraphs.isEmpty() && paragraphs.last().toObject().value("text").toString().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

QString compact(const QJsonValue& v) {
    if (v.isString()) return '"' + v.toString() + '"';
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

} // namespace

QStringList differences(const QJsonObject& actual, const QJsonObject& expected,
                        bool checkPlainFallback) {
    QStringList diffs;
    if (checkPlainFallback && expected.contains("plain_fallback") &&
        actual.value("plain_fallback") != expected.value("plain_fallback"))
        diffs << "plain_fallback differs";
    const QJsonArray actualParas = withoutTrailingEmpty(actual.value("paragraphs").toArray());
    if (expected.contains("must_contain")) {
        QStringList texts;
        for (const QJsonValue& p : actual.value("paragraphs").toArray())
            texts << p.toObject().value("text").toString();
        const QString joined = texts.join('\n');
        for (const QJsonValue& s : expected.value("must_contain").toArray())
            if (!joined.contains(s.toString())) diffs << "missing text " + compact(s);
    }
    if (!expected.contains("paragraphs")) return diffs;
    const QJsonArray expectedParas = withoutTrailingEmpty(expected.value("paragraphs").toArray());
    if (actualParas.size() != expectedParas.size())
        diffs << QString("%1 paragraphs, expected %2")
                     .arg(actualParas.size())
                     .arg(expectedParas.size());
    for (qsizetype i = 0; i < std::min(actualParas.size(), expectedParas.size()); ++i) {
        const QJsonObject a = actualParas[i].toObject();
        const QJsonObject e = expectedParas[i].toObject();
        const QString where = QString("paragraph %1: ").arg(i);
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
                if (bad) break;
            }
        }
    }
    return diffs;
}

QJsonObject parseJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument d = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonObject{{"json_error", error.errorString()}};
    return d.object();
}

QJsonObject documentJson(const QTextDocument& doc, bool plainFallback) {
    return parseJson(rtf::toJson(doc, plainFallback));
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
