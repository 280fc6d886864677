#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

class QTextDocument;

// The fixtures' comparison rules: trailing empty paragraphs ignored on both sides, text exact,
// align and bullet when given, each expected run checked unit by unit for the attributes it
// names (colour without case), "must_contain" against the paragraphs joined by "\n".
QStringList differences(const QJsonObject& actual, const QJsonObject& expected,
                        bool checkPlainFallback = true);

QJsonObject parseJson(const QByteArray& json);
QJsonObject documentJson(const QTextDocument& doc, bool plainFallback = false);
QByteArray readFile(const QString& path);
