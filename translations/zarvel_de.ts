<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Sign change</source>
        <translation>Vorzeichenwechsel</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rück</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Recall Memory</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Store in Memory</source>
        <translation>In Speicher ablegen</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add Memory and Display</source>
        <translation>Speicher und Anzeige addieren</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Multiply Memory and Display</source>
        <translation>Speicher und Anzeige multiplizieren</translation>
    </message>
    <message>
        <source>M/</source>
        <translation>M/</translation>
    </message>
    <message>
        <source>Divide Display by Memory</source>
        <translation>Anzeige durch Speicher dividieren</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract Memory from Display</source>
        <translation>Speicher von Anzeige subtrahieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Memory Contents</source>
        <translation>Speicherinhalt</translation>
    </message>
    <message>
        <source>Memory contents</source>
        <translation>Speicherinhalt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: zarvel [--help] [--version] [FILE]</source>
        <translation>Aufruf: zarvel [--help] [--version] [FILE]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>leerer Dateiname</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no file name</source>
        <translation>„%1“ erwartet keinen Dateinamen</translation>
    </message>
    <message>
        <source>more than one file named</source>
        <translation>mehr als eine Datei angegeben</translation>
    </message>
    <message>
        <source>Usage: zarvel [FILE]
   or: zarvel --help | --version
The Zarvel Conversion Calculator: a pocket calculator, twenty-one two-way unit
conversions and the Scratchpad, a rich-text notes pane.

  FILE           open FILE in the Scratchpad after start-up, as File &gt; Open does
                 (an RTF file; any other file is read as plain text)
  -h, --help     print this help and exit
      --version  print the version and exit
  --             end the options: a FILE named after it may begin with &apos;-&apos;

The settings file %1 is kept in the directory zarvel is started from;
the last document saved there is opened again at the next start.
Options &gt; Help (F1) shows the user guide; see also zarvel(1).
</source>
        <translation>Aufruf: zarvel [FILE]
  oder: zarvel --help | --version
Zarvel-Einheitenrechner: ein Taschenrechner, einundzwanzig Umrechnungen von
Einheiten in beide Richtungen und der Notizblock, ein Bereich für Notizen mit
formatiertem Text.

  FILE           die Datei FILE nach dem Start im Notizblock öffnen, wie mit
                 Datei &gt; Öffnen (eine RTF-Datei; jede andere Datei wird als
                 reiner Text gelesen)
  -h, --help     diese Hilfe anzeigen und beenden
      --version  die Versionsnummer anzeigen und beenden
  --             Ende der Optionen: eine danach angegebene Datei FILE darf mit
                 „-“ beginnen

Die Einstellungsdatei %1 liegt in dem Verzeichnis, aus dem zarvel gestartet
wird; das zuletzt dort gespeicherte Dokument wird beim nächsten Start wieder
geöffnet.
Optionen &gt; Hilfe (F1) zeigt das Benutzerhandbuch; siehe auch zarvel(1).
</translation>
    </message>
    <message>
        <source>Released under the MIT License.
</source>
        <translation>Veröffentlicht unter der MIT-Lizenz.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ erwartet einen Wert</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -session ID, -style NAME and -platform NAME,
are passed to Qt.
</source>
        <translation>
Qts Standardoptionen wie -session ID, -style NAME und -platform NAME
werden an Qt weitergegeben.
</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>Linear</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Fluids</source>
        <translation>Hohlmaße</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>In&lt;-&gt;Cm</source>
        <translation>In&lt;-&gt;Cm</translation>
    </message>
    <message>
        <source>Inches&lt;-&gt;Centimetres</source>
        <translation>Zoll&lt;-&gt;Zentimeter</translation>
    </message>
    <message>
        <source>Ft&lt;-&gt;M</source>
        <translation>Ft&lt;-&gt;M</translation>
    </message>
    <message>
        <source>Feet&lt;-&gt;Metres</source>
        <translation>Fuß&lt;-&gt;Meter</translation>
    </message>
    <message>
        <source>Yd&lt;-&gt;M</source>
        <translation>Yd&lt;-&gt;M</translation>
    </message>
    <message>
        <source>Yards&lt;-&gt;Metres</source>
        <translation>Yards&lt;-&gt;Meter</translation>
    </message>
    <message>
        <source>Mi&lt;-&gt;Km</source>
        <translation>Mi&lt;-&gt;Km</translation>
    </message>
    <message>
        <source>Miles&lt;-&gt;Kilometers</source>
        <translation>Meilen&lt;-&gt;Kilometer</translation>
    </message>
    <message>
        <source>F&lt;-&gt;C</source>
        <translation>F&lt;-&gt;C</translation>
    </message>
    <message>
        <source>Farenheit&lt;-&gt;Celcius</source>
        <translation>Fahrenheit&lt;-&gt;Celsius</translation>
    </message>
    <message>
        <source>Sq.in&lt;-&gt;Sq.cm</source>
        <translation>in²&lt;-&gt;cm²</translation>
    </message>
    <message>
        <source>Square Inches&lt;-&gt;Square Centimetres</source>
        <translation>Quadratzoll&lt;-&gt;Quadratzentimeter</translation>
    </message>
    <message>
        <source>Sq.ft&lt;-&gt;Sq.m</source>
        <translation>ft²&lt;-&gt;m²</translation>
    </message>
    <message>
        <source>Square Feet&lt;-&gt;Square Metres</source>
        <translation>Quadratfuß&lt;-&gt;Quadratmeter</translation>
    </message>
    <message>
        <source>Sq.yd&lt;-&gt;Sq.m</source>
        <translation>yd²&lt;-&gt;m²</translation>
    </message>
    <message>
        <source>Sq.mi&lt;-&gt;Sq.km</source>
        <translation>mi²&lt;-&gt;km²</translation>
    </message>
    <message>
        <source>Square Miles&lt;-&gt;Square Kilometres</source>
        <translation>Quadratmeilen&lt;-&gt;Quadratkilometer</translation>
    </message>
    <message>
        <source>Sq.ac&lt;-&gt;Sq.hc</source>
        <translation>Acre&lt;-&gt;ha</translation>
    </message>
    <message>
        <source>Square acres&lt;-&gt;Square Hectars</source>
        <translation>Acres&lt;-&gt;Hektar</translation>
    </message>
    <message>
        <source>Cu.in&lt;-&gt;Cu.cm</source>
        <translation>in³&lt;-&gt;cm³</translation>
    </message>
    <message>
        <source>Cubic Inches&lt;-&gt;Cubic Centimetres</source>
        <translation>Kubikzoll&lt;-&gt;Kubikzentimeter</translation>
    </message>
    <message>
        <source>Cu.ft&lt;-&gt;Cu.m</source>
        <translation>ft³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Feet&lt;-&gt;Cubic Metres</source>
        <translation>Kubikfuß&lt;-&gt;Kubikmeter</translation>
    </message>
    <message>
        <source>Cu.yd&lt;-&gt;Cu.m</source>
        <translation>yd³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Yards&lt;-&gt;Cubic Metres</source>
        <translation>Kubikyard&lt;-&gt;Kubikmeter</translation>
    </message>
    <message>
        <source>Ounces&lt;-&gt;Grams</source>
        <translation>Unzen&lt;-&gt;Gramm</translation>
    </message>
    <message>
        <source>Lbs&lt;-&gt;Kilograms</source>
        <translation>Pfund&lt;-&gt;kg</translation>
    </message>
    <message>
        <source>Pounds&lt;-&gt;Kilograms</source>
        <translation>Pfund (lb)&lt;-&gt;Kilogramm</translation>
    </message>
    <message>
        <source>Cwt&lt;-&gt;Kilograms</source>
        <translation>cwt&lt;-&gt;kg</translation>
    </message>
    <message>
        <source>Carret Weight&lt;-&gt;Kilograms</source>
        <translation>Zentner (cwt)&lt;-&gt;Kilogramm</translation>
    </message>
    <message>
        <source>Tons&lt;-&gt;Kilograms</source>
        <translation>Tonnen&lt;-&gt;kg</translation>
    </message>
    <message>
        <source>Pints&lt;-&gt;Litres</source>
        <translation>Pints&lt;-&gt;l</translation>
    </message>
    <message>
        <source>Quarts&lt;-&gt;Litres</source>
        <translation>Quarts&lt;-&gt;l</translation>
    </message>
    <message>
        <source>Gallons&lt;-&gt;Litres</source>
        <translation>Gallonen&lt;-&gt;l</translation>
    </message>
    <message>
        <source>Horsepower&lt;-&gt;Kilowatts</source>
        <translation>hp&lt;-&gt;Kilowatt</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Umrechnungen</translation>
    </message>
    <message>
        <source>Convert to SI</source>
        <translation>In SI-Einheiten umrechnen</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel-Einheitenrechner</translation>
    </message>
    <message>
        <source>Calculator and Unit Converter</source>
        <translation>Taschenrechner und Einheitenumrechner</translation>
    </message>
    <message>
        <source>Calculate, convert between imperial and metric units, and keep rich-text notes</source>
        <translation>Rechnen, zwischen angloamerikanischen und metrischen Einheiten umrechnen und Notizen mit formatiertem Text führen</translation>
    </message>
    <message>
        <source>calculator;conversion;units;imperial;metric;notes;RTF;</source>
        <translation>Rechner;Taschenrechner;Umrechnung;Einheiten;Maßeinheiten;imperial;metrisch;Zoll;Notizen;RTF;</translation>
    </message>
    <message>
        <source>Pocket calculator with unit conversions and a notes pane</source>
        <translation>Taschenrechner mit Einheitenumrechnung und Notizbereich</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Zarvel Converter</source>
        <translation>Zarvel-Umrechner</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Regular</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett Kursiv</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>Schrift&amp;art:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrift&amp;schnitt:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Zarvel Converter Help</source>
        <translation>Hilfe zum Zarvel-Umrechner</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read. It is looked for in the folder the program was started from, beside the program, and in its installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Hilfe nicht verfügbar&lt;/h2&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden oder konnte nicht gelesen werden. Sie wird in dem Ordner, aus dem das Programm gestartet wurde, neben dem Programm und in seinem installierten Datenordner gesucht.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>A settings file cannot hold this section or key name</source>
        <translation>Eine Einstellungsdatei kann diesen Abschnitts- oder Schlüsselnamen nicht enthalten</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Dat&amp;ei:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>In Datei drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>In Datei drucken (PDF)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot print on the printer %1</source>
        <translation>Auf dem Drucker %1 kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>There is no printer to print on: install one, or choose Print to File (PDF) in Print Setup</source>
        <translation>Kein Drucker vorhanden: Installieren Sie einen oder wählen Sie in der Druckereinrichtung „In Datei drucken (PDF)“</translation>
    </message>
    <message>
        <source>The page has no printable area</source>
        <translation>Die Seite hat keinen druckbaren Bereich</translation>
    </message>
    <message>
        <source>Printing failed on %1</source>
        <translation>Drucken auf %1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a private folder of yours</source>
        <translation>es ist kein privater Ordner von Ihnen</translation>
    </message>
    <message>
        <source>Unsaved notes from %1 (%2) were found. Recover them?</source>
        <translation>Nicht gespeicherte Notizen vom %1 (%2) wurden gefunden. Wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy of the notes in %1: %2</source>
        <translation>Eine Wiederherstellungskopie der Notizen kann nicht in %1 angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>ScratchpadDocument</name>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>Rich-Text-Dateien (*.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Editor:</source>
        <translation>Editor:</translation>
    </message>
    <message>
        <source> (pasting %1%)</source>
        <translation> (wird eingefügt: %1%)</translation>
    </message>
    <message>
        <source> (loading %1%)</source>
        <translation> (wird geladen: %1%)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>ScratchpadPane</name>
    <message>
        <source>Search Unsuccessful.</source>
        <translation>Suchbegriff nicht gefunden.</translation>
    </message>
    <message>
        <source>Result of FindText</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Scratchpad Functions</source>
        <translation>Notizblock-Funktionen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Aufzählungszeichen</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>Schri&amp;ftart...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Ersetzen...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Zarvel Conversion Calculator</source>
        <translation>Über Zarvel-Einheitenrechner</translation>
    </message>
    <message>
        <source>Product Name: Zarvel Conversion Calculator</source>
        <translation>Produktname: Zarvel-Einheitenrechner</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Comments Send to:</source>
        <translation>Kommentare an:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFindDialog</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur &amp;ganzes Wort</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Groß-/&amp;Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel-Einheitenrechner</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Edit (&amp;Calculator)</source>
        <translation>Bearbeiten (&amp;Rechner)</translation>
    </message>
    <message>
        <source>&amp;Edit (Scratchpad)</source>
        <translation>Bearbeiten (&amp;Notizblock)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Rechner</translation>
    </message>
    <message>
        <source>&amp;Scratchpad</source>
        <translation>&amp;Notizblock</translation>
    </message>
    <message>
        <source>Show H&amp;ints</source>
        <translation>Hin&amp;weise anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Show &amp;Tape</source>
        <translation>Rechen&amp;streifen anzeigen</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
</context>
<context>
    <name>TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>Die Datei ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>It is not a calculation tape</source>
        <translation>Die Datei ist kein Rechenstreifen</translation>
    </message>
    <message>
        <source>The calculation tape %1 was not read: %2. The tape starts empty</source>
        <translation>Der Rechenstreifen %1 wurde nicht gelesen: %2. Der Streifen beginnt leer</translation>
    </message>
    <message>
        <source>Cannot keep the calculation tape in %1: %2</source>
        <translation>Der Rechenstreifen kann nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>Calculation Tape</source>
        <translation>Rechenstreifen</translation>
    </message>
    <message>
        <source>Calculation tape</source>
        <translation>Rechenstreifen</translation>
    </message>
    <message>
        <source>&amp;Copy All</source>
        <translation>Alles &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Send to Scratchpad</source>
        <translation>An &amp;Notizblock senden</translation>
    </message>
    <message>
        <source>C&amp;lear Tape</source>
        <translation>Streifen &amp;leeren</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Nicht genügend Speicher, um %1 zu öffnen</translation>
    </message>
    <message>
        <source>%1 is too large to open (%2)</source>
        <translation>%1 ist zu groß zum Öffnen (%2)</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Laden des Datenstroms fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to Save Stream to %1: %2</source>
        <translation>Speichern des Datenstroms in %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Datei %1 kann nicht erstellt werden: %2</translation>
    </message>
</context>
</TS>
