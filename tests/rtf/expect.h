#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

class QTextDocument;

// The fixtures' comparison rules: trailing empty paragraphs ignored on both sides, text exact,
// align and bullet when given, each expected run checked unit by unit for the attributes it
// names (colour without case), "must_contain" against the paragraphs joined by "\n".
// An expected document that expectationErrors() rejects is itself the only difference reported:
// a misspelt key would otherwise be read as "don't care" or as 0 and check nothing.
QStringList differences(const QJsonObject& actual, const QJsonObject& expected,
                        bool checkPlainFallback = true);

// Why an expected document cannot be compared: unknown or missing keys, values of the wrong
// type, runs that are empty or reach beyond their paragraph's text. Empty when it is usable.
QStringList expectationErrors(const QJsonObject& expected);

// Malformed text gives an object holding only "json_error" (with the offset), which
// expectationErrors() rejects.
QJsonObject parseJson(const QByteArray& json);
QJsonObject documentJson(const QTextDocument& doc, bool plainFallback = false);
QByteArray readFile(const QString& path);
