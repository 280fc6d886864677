#pragma once

#include <QByteArray>
#include <QString>

// File names are bytes: any sequence but '/' and NUL makes one. Qt decodes them as UTF-8 and
// puts U+FFFD for bytes that are not, which cannot be turned back into the name. Here a byte
// that is not part of valid UTF-8 becomes the lone surrogate U+DC80 + (byte - 0x80), which no
// decoded text holds, and goes back to that byte: every name survives the trip.

// The name as text: UTF-8, with the bytes that are not kept as lone surrogates.
QString fileNameString(const QByteArray& bytes);

// The name as the system takes it. A part of the path that holds U+FFFD (a name Qt decoded, as
// its file dialogs do) is looked up in its folder: the one entry there that Qt decodes to that
// part gives its bytes.
QByteArray fileNameBytes(const QString& name);

// The name made absolute against the current folder (Qt's own file info would lose bytes that
// are not UTF-8).
QString absoluteFileName(const QString& name);

// The form a name takes in the settings file: as it is, unless it holds a control character
// (a line break, a tab) or bytes that are not UTF-8; then as a file URL of its bytes,
// percent-encoded ("file:///notes/a%0Ab.rtf"), which the settings file holds on one line.
QString storedFileName(const QString& name);
// The name a value of the settings file stands for: a file URL decoded to exactly the bytes
// it was made of; any other value as it is.
QString fileNameFromStored(const QString& stored);
