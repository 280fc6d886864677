#pragma once

#include <QString>
#include <QStringList>

// Where the Help command looks for its guide, in order: the current directory, the program's own
// folder (the build puts the guide beside the program), and the data folder of the installation
// the program sits in, found from the program's folder (bin/../share/zarvel), so that an
// installed program finds its guide under any prefix and from any directory.
QStringList helpDirectories(const QString& programDir);

// The guide's file names to look for, in order, for the language the window speaks ("pt_BR":
// brimola_pt_BR.hlp, brimola_pt.hlp, then the English brimola.hlp; empty: English only).
QStringList guideNames(const QString& language);
