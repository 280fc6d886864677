// The settings file in the start-up directory.
#include "shell/zarvelf.h"

#include "common/filename.h"
#include "common/inifile.h"

QString TForm1::settingsPath() const {
    return WorkDir + SettingsFileName;
}

void TForm1::RememberDocumentName(QString name) {
    IniFile settings(settingsPath());
    // Each call opens the settings file afresh and writes the name after passing it through
    // storedFileName.
    settings.writeString(settingskeys::Section, settingskeys::DocumentName, storedFileName(name));
}
