<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Lebegőpontos túlcsordulás</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Számológép</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Egyenlő</translation>
    </message>
    <message>
        <source>Sign change</source>
        <translation>Előjelváltás</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Négyzetgyök</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Bevitel törlése</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Javít</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Reciprok</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Memória törlése</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Recall Memory</source>
        <translation>Memória előhívása</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Store in Memory</source>
        <translation>Tárolás a memóriában</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add Memory and Display</source>
        <translation>Memória és kijelző összeadása</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Multiply Memory and Display</source>
        <translation>Memória és kijelző szorzása</translation>
    </message>
    <message>
        <source>M/</source>
        <translation>M/</translation>
    </message>
    <message>
        <source>Divide Display by Memory</source>
        <translation>Kijelző osztása a memóriával</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract Memory from Display</source>
        <translation>Memória kivonása a kijelzőből</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Összeadás</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Kivonás</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Százalék</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Szorzás</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Tizedesjel</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Osztás</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Töröl</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Kijelző</translation>
    </message>
    <message>
        <source>Memory Contents</source>
        <translation>Memória tartalma</translation>
    </message>
    <message>
        <source>Memory contents</source>
        <translation>Memória tartalma</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: zarvel [--help] [--version] [FILE]</source>
        <translation>használat: zarvel [--help] [--version] [FILE]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ismeretlen kapcsoló: „%1”</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>üres fájlnév</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no file name</source>
        <translation>a(z) „%1” kapcsoló után nem adható meg fájlnév</translation>
    </message>
    <message>
        <source>more than one file named</source>
        <translation>egynél több fájl van megadva</translation>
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
        <translation>Használat: zarvel [FILE]
     vagy: zarvel --help | --version
A Zarvel átváltó számológép: zsebszámológép, huszonegy kétirányú
mértékegység-átváltás és a Jegyzetlap, egy formázott szövegű jegyzetpanel.

  FILE           indítás után a FILE megnyitása a Jegyzetlapon, ahogy a
                 Fájl &gt; Megnyitás is teszi (RTF-fájl; minden más fájlt
                 egyszerű szövegként olvas be)
  -h, --help     ennek a súgónak a kiírása, majd kilépés
      --version  a verziószám kiírása, majd kilépés
  --             a kapcsolók vége: az utána megadott FILE kezdődhet „-” jellel

A(z) %1 beállításfájl abban a könyvtárban van, ahonnan a zarvel indult;
ez jegyzi meg az utoljára mentett dokumentumot is, amelyet a program a
következő indításkor újra megnyit.
A Beállítások &gt; Súgó (F1) a felhasználói útmutatót jeleníti meg;
lásd még: zarvel(1).
</translation>
    </message>
    <message>
        <source>Released under the MIT License.
</source>
        <translation>MIT licenc alatt kiadva.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a(z) „%1” kapcsolóhoz érték szükséges</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -session ID, -style NAME and -platform NAME,
are passed to Qt.
</source>
        <translation>
A Qt szabványos kapcsolói, például a -session ID, a -style NAME és a
-platform NAME, a Qt-hez kerülnek.
</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>Linear</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Térfogat</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Tömeg</translation>
    </message>
    <message>
        <source>Fluids</source>
        <translation>Folyadék</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Teljesítmény</translation>
    </message>
    <message>
        <source>In&lt;-&gt;Cm</source>
        <translation>in&lt;-&gt;cm</translation>
    </message>
    <message>
        <source>Inches&lt;-&gt;Centimetres</source>
        <translation>Hüvelyk&lt;-&gt;centiméter</translation>
    </message>
    <message>
        <source>Ft&lt;-&gt;M</source>
        <translation>ft&lt;-&gt;m</translation>
    </message>
    <message>
        <source>Feet&lt;-&gt;Metres</source>
        <translation>Láb&lt;-&gt;méter</translation>
    </message>
    <message>
        <source>Yd&lt;-&gt;M</source>
        <translation>yd&lt;-&gt;m</translation>
    </message>
    <message>
        <source>Yards&lt;-&gt;Metres</source>
        <translation>Yard&lt;-&gt;méter</translation>
    </message>
    <message>
        <source>Mi&lt;-&gt;Km</source>
        <translation>mi&lt;-&gt;km</translation>
    </message>
    <message>
        <source>Miles&lt;-&gt;Kilometers</source>
        <translation>Mérföld&lt;-&gt;kilométer</translation>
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
        <translation>Négyzethüvelyk&lt;-&gt;négyzetcentiméter</translation>
    </message>
    <message>
        <source>Sq.ft&lt;-&gt;Sq.m</source>
        <translation>ft²&lt;-&gt;m²</translation>
    </message>
    <message>
        <source>Square Feet&lt;-&gt;Square Metres</source>
        <translation>Négyzetláb&lt;-&gt;négyzetméter</translation>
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
        <translation>Négyzetmérföld&lt;-&gt;négyzetkilométer</translation>
    </message>
    <message>
        <source>Sq.ac&lt;-&gt;Sq.hc</source>
        <translation>ac&lt;-&gt;ha</translation>
    </message>
    <message>
        <source>Square acres&lt;-&gt;Square Hectars</source>
        <translation>Acre&lt;-&gt;hektár</translation>
    </message>
    <message>
        <source>Cu.in&lt;-&gt;Cu.cm</source>
        <translation>in³&lt;-&gt;cm³</translation>
    </message>
    <message>
        <source>Cubic Inches&lt;-&gt;Cubic Centimetres</source>
        <translation>Köbhüvelyk&lt;-&gt;köbcentiméter</translation>
    </message>
    <message>
        <source>Cu.ft&lt;-&gt;Cu.m</source>
        <translation>ft³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Feet&lt;-&gt;Cubic Metres</source>
        <translation>Köbláb&lt;-&gt;köbméter</translation>
    </message>
    <message>
        <source>Cu.yd&lt;-&gt;Cu.m</source>
        <translation>yd³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Yards&lt;-&gt;Cubic Metres</source>
        <translation>Köbyard&lt;-&gt;köbméter</translation>
    </message>
    <message>
        <source>Ounces&lt;-&gt;Grams</source>
        <translation>Uncia&lt;-&gt;gramm</translation>
    </message>
    <message>
        <source>Lbs&lt;-&gt;Kilograms</source>
        <translation>Font&lt;-&gt;kg</translation>
    </message>
    <message>
        <source>Pounds&lt;-&gt;Kilograms</source>
        <translation>Font&lt;-&gt;kilogramm</translation>
    </message>
    <message>
        <source>Cwt&lt;-&gt;Kilograms</source>
        <translation>cwt&lt;-&gt;kg</translation>
    </message>
    <message>
        <source>Carret Weight&lt;-&gt;Kilograms</source>
        <translation>Angol mázsa (cwt)&lt;-&gt;kilogramm</translation>
    </message>
    <message>
        <source>Tons&lt;-&gt;Kilograms</source>
        <translation>Angol tonna&lt;-&gt;kg</translation>
    </message>
    <message>
        <source>Pints&lt;-&gt;Litres</source>
        <translation>Pint&lt;-&gt;liter</translation>
    </message>
    <message>
        <source>Quarts&lt;-&gt;Litres</source>
        <translation>Quart&lt;-&gt;liter</translation>
    </message>
    <message>
        <source>Gallons&lt;-&gt;Litres</source>
        <translation>Gallon&lt;-&gt;liter</translation>
    </message>
    <message>
        <source>Horsepower&lt;-&gt;Kilowatts</source>
        <translation>Lóerő&lt;-&gt;kilowatt</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Átváltások</translation>
    </message>
    <message>
        <source>Convert to SI</source>
        <translation>Átváltás SI-mértékegységre</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel átváltó számológép</translation>
    </message>
    <message>
        <source>Calculator and Unit Converter</source>
        <translation>Számológép és mértékegység-átváltó</translation>
    </message>
    <message>
        <source>Calculate, convert between imperial and metric units, and keep rich-text notes</source>
        <translation>Számolás, átváltás angolszász és metrikus mértékegységek között, valamint formázott szövegű jegyzetek</translation>
    </message>
    <message>
        <source>calculator;conversion;units;imperial;metric;notes;RTF;</source>
        <translation>számológép;átváltás;átváltó;mértékegységek;angolszász;metrikus;jegyzetek;RTF;</translation>
    </message>
    <message>
        <source>Pocket calculator with unit conversions and a notes pane</source>
        <translation>Zsebszámológép mértékegység-átváltásokkal és jegyzetpanellel</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Zarvel Converter</source>
        <translation>Zarvel átváltó</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Regular</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Dőlt</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Félkövér dőlt</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Fekete</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Gesztenyebarna</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olívazöld</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Tengerészkék</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Kékeszöld</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szürke</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Ezüst</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Piros</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Világoszöld</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sárga</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fukszia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Vízkék</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Fehér</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Betűtípus</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Á&amp;thúzott</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Aláhúzott</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Egyéni...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effektusok</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>S&amp;zín:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Minta</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Betűtípus:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Betű&amp;stílus:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Méret:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Zarvel Converter Help</source>
        <translation>Zarvel átváltó – Súgó</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read. It is looked for in the folder the program was started from, beside the program, and in its installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;A súgó nem érhető el&lt;/h2&gt;&lt;p&gt;A(z) &lt;b&gt;%1&lt;/b&gt; súgófájl nem található, vagy nem olvasható. A program abban a mappában keresi, ahonnan elindították, a program mellett, valamint a telepített adatmappájában.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>A(z) %1 nem írható</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>A(z) %1 nem írható: %2</translation>
    </message>
    <message>
        <source>A settings file cannot hold this section or key name</source>
        <translation>Ez a szakasz- vagy kulcsnév nem tárolható beállításfájlban</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Nyomtató beállítása</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Tallózás...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Álló</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Fekvő</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Nyomtató:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Fá&amp;jl:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papír:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Tájolás:</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Nyomtatás fájlba</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-fájlok (*.pdf)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Nyomtatás fájlba (PDF)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>A(z) %1 fájl nem hozható létre</translation>
    </message>
    <message>
        <source>Cannot print on the printer %1</source>
        <translation>Nem lehet nyomtatni a(z) %1 nyomtatóra</translation>
    </message>
    <message>
        <source>There is no printer to print on: install one, or choose Print to File (PDF) in Print Setup</source>
        <translation>Nincs nyomtató, amelyre nyomtatni lehetne: telepítsen egyet, vagy válassza a Nyomtató beállítása ablakban a Nyomtatás fájlba (PDF) lehetőséget</translation>
    </message>
    <message>
        <source>The page has no printable area</source>
        <translation>Az oldalon nincs nyomtatható terület</translation>
    </message>
    <message>
        <source>Printing failed on %1</source>
        <translation>A nyomtatás nem sikerült: %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a private folder of yours</source>
        <translation>nem az Ön saját, privát mappája</translation>
    </message>
    <message>
        <source>Unsaved notes from %1 (%2) were found. Recover them?</source>
        <translation>A program nem mentett jegyzeteket talált (%1, %2). Visszaállítja őket?</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy of the notes in %1: %2</source>
        <translation>A jegyzetek helyreállítási másolata nem tárolható a(z) %1 mappában: %2</translation>
    </message>
</context>
<context>
    <name>ScratchpadDocument</name>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>Formázott szöveges fájlok (*.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>Editor:</source>
        <translation>Szerkesztő:</translation>
    </message>
    <message>
        <source> (pasting %1%)</source>
        <translation> (beillesztés: %1%)</translation>
    </message>
    <message>
        <source> (loading %1%)</source>
        <translation> (betöltés: %1%)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>A(z) %1 fájlt egy másik program módosította. Felülírja?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>Menti a(z) %1 módosításait?</translation>
    </message>
</context>
<context>
    <name>ScratchpadPane</name>
    <message>
        <source>Search Unsuccessful.</source>
        <translation>A keresett szöveg nem található.</translation>
    </message>
    <message>
        <source>Result of FindText</source>
        <translation>Keresés eredménye</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>Jegyzetlap</translation>
    </message>
    <message>
        <source>Scratchpad Functions</source>
        <translation>Jegyzetlap funkciói</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Dőlt</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Aláhúzott</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Felsorolásjelek</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>Balra igazítás</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Középre igazítás</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>Jobbra igazítás</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Piros</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Világoszöld</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Fekete</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Fehér</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Megnyitás...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>M&amp;entés</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Mentés má&amp;sként...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Nyomtatás</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>Nyomtató beállí&amp;tása...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Ö&amp;sszes kijelölése</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>Betűtí&amp;pus...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>K&amp;eresés...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Következő keresése</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Csere...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Zarvel Conversion Calculator</source>
        <translation>A Zarvel átváltó számológép névjegye</translation>
    </message>
    <message>
        <source>Product Name: Zarvel Conversion Calculator</source>
        <translation>Terméknév: Zarvel átváltó számológép</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Verzió: %1</translation>
    </message>
    <message>
        <source>Comments Send to:</source>
        <translation>Észrevételeit ide küldje:</translation>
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
        <translation>Keresés</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Fel</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Le</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Irány</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Keresett szöveg:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Csak &amp;teljes szavak</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Kis- és &amp;nagybetűk megkülönböztetése</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Kö&amp;vetkező keresése</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel átváltó számológép</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>Edit (&amp;Calculator)</source>
        <translation>&amp;Számológép</translation>
    </message>
    <message>
        <source>&amp;Edit (Scratchpad)</source>
        <translation>&amp;Jegyzetlap</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>Szá&amp;mológép</translation>
    </message>
    <message>
        <source>&amp;Scratchpad</source>
        <translation>&amp;Jegyzetlap</translation>
    </message>
    <message>
        <source>Show H&amp;ints</source>
        <translation>&amp;Tippek megjelenítése</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Névjegy...</translation>
    </message>
    <message>
        <source>Show &amp;Tape</source>
        <translation>S&amp;zalag megjelenítése</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Mindig &amp;felül</translation>
    </message>
</context>
<context>
    <name>TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Csere</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Ö&amp;sszes cseréje</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Keresett szöveg:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Csere &amp;erre:</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>A fájl nagyobb %1 bájtnál</translation>
    </message>
    <message>
        <source>It is not a calculation tape</source>
        <translation>A fájl nem számolószalag</translation>
    </message>
    <message>
        <source>The calculation tape %1 was not read: %2. The tape starts empty</source>
        <translation>A(z) %1 számolószalag nem lett beolvasva: %2. A szalag üresen indul</translation>
    </message>
    <message>
        <source>Cannot keep the calculation tape in %1: %2</source>
        <translation>A számolószalag nem menthető a(z) %1 fájlba: %2</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>Calculation Tape</source>
        <translation>Számolószalag</translation>
    </message>
    <message>
        <source>Calculation tape</source>
        <translation>Számolószalag</translation>
    </message>
    <message>
        <source>&amp;Copy All</source>
        <translation>Összes &amp;másolása</translation>
    </message>
    <message>
        <source>&amp;Send to Scratchpad</source>
        <translation>&amp;Küldés a jegyzetlapra</translation>
    </message>
    <message>
        <source>C&amp;lear Tape</source>
        <translation>Szalag &amp;törlése</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Nincs elég memória a(z) %1 megnyitásához</translation>
    </message>
    <message>
        <source>%1 is too large to open (%2)</source>
        <translation>A(z) %1 túl nagy a megnyitáshoz (%2)</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Nem sikerült betölteni az adatfolyamot</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>A(z) %1 fájl nem nyitható meg</translation>
    </message>
    <message>
        <source>Failed to Save Stream to %1: %2</source>
        <translation>Nem sikerült az adatfolyamot a(z) %1 fájlba menteni: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>A(z) %1 fájl nem hozható létre: %2</translation>
    </message>
</context>
</TS>
