#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class Dialogs;
class Tape;
class TTimer;

// $XDG_STATE_HOME/zarvel/tape.txt, or ~/.local/state/zarvel/tape.txt without it.
QString tapeFilePath();

// Keeps the calculation tape between starts in a file of the user's alone (common/privatefile.h:
// a regular file only, never through a link, 0600). The tape is written a moment after it
// changes, at most every WriteMs while it goes on changing, and when the object goes (the program
// ends); like every save it goes to a new file that is synced and renamed into place, on a thread
// of its own so that no key waits for the disk. A write that fails is reported once, until one
// succeeds again; a failure as the program ends goes to the standard error.
class TapeFile : public QObject {
    Q_OBJECT
public:
    static constexpr int WriteMs = 3000;

    // Keeps tape, which must outlive the object, in the file at path; reports to dialogs.
    TapeFile(const Tape& tape, Dialogs& dialogs, QString path, QObject* parent = nullptr);
    // Writes what the file lacks and waits for it.
    ~TapeFile() override;

    const QString& path() const { return path_; }

    // What the file holds: its lines, or why it is ignored (a file that is not a regular file or
    // cannot be read, is larger than Tape::MaxFileBytes or is no tape); none is no problem.
    // Reading it takes no longer than reading Tape::MaxFileBytes and never blocks.
    struct Contents {
        std::vector<std::string> lines;
        std::optional<QString> problem;
    };
    Contents read() const;
    // The message for a file that is ignored: it names the file and the problem.
    QString ignoredMessage(const QString& problem) const;
    // A problem with the file has been told already: a write that fails is not told again
    // until one succeeds.
    void problemTold() { reported_ = true; }

    // The tape changed: it is written at the timer's next tick (the timer keeps its time when
    // it is running already).
    void changed();
    // Whether the file lacks changes of the tape.
    bool pending() const { return pending_; }
    // Whether a write is under way on its thread.
    bool writing() const { return job_ != nullptr; }
    // Waits for a write under way and takes its result.
    void waitForWrite();
    // The program must end: writes the tape now if the file lacks it, and waits. Returns
    // whether the file holds the tape.
    bool writeNow();

private:
    void startWrite();
    void finishWrite();
    void failed(const QString& reason);

    const Tape& tape_;
    Dialogs& dialogs_;
    const QString path_;
    TTimer* timer_;
    bool pending_ = false;
    bool reported_ = false;
    bool ending_ = false;

    std::thread thread_;
    struct Job;
    std::unique_ptr<Job> job_;
};
