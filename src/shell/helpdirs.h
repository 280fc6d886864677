#pragma once

#include <QString>
#include <QStringList>

// Where the Help command looks for its guide, in order: the current directory, the program's own
// folder (the build puts the guide beside the program), and the data folder of the installation
// the program sits in, found from the program's folder (bin/../share/zarvel), so that an
// installed program finds its guide under any prefix and from any directory.
QStringList helpDirectories(const QString& programDir);
