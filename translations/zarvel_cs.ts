<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Přetečení v pohyblivé řádové čárce</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Rovná se</translation>
    </message>
    <message>
        <source>Sign change</source>
        <translation>Změna znaménka</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Druhá odmocnina</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Vymazat zadání</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Převrácená hodnota</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Vymazat paměť</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Recall Memory</source>
        <translation>Vyvolat z paměti</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Store in Memory</source>
        <translation>Uložit do paměti</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add Memory and Display</source>
        <translation>Sečíst paměť a hodnotu na displeji</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Multiply Memory and Display</source>
        <translation>Vynásobit paměť hodnotou na displeji</translation>
    </message>
    <message>
        <source>M/</source>
        <translation>M/</translation>
    </message>
    <message>
        <source>Divide Display by Memory</source>
        <translation>Vydělit hodnotu na displeji pamětí</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract Memory from Display</source>
        <translation>Odečíst paměť od hodnoty na displeji</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sečíst</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Odečíst</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procento</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Vynásobit</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Desetinná čárka</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Vydělit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Nuluj</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Displej</translation>
    </message>
    <message>
        <source>Memory Contents</source>
        <translation>Obsah paměti</translation>
    </message>
    <message>
        <source>Memory contents</source>
        <translation>Obsah paměti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: zarvel [--help] [--version] [FILE]</source>
        <translation>použití: zarvel [--help] [--version] [FILE]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>neznámý přepínač „%1“</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>prázdný název souboru</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no file name</source>
        <translation>přepínač „%1“ nepřijímá název souboru</translation>
    </message>
    <message>
        <source>more than one file named</source>
        <translation>zadán více než jeden soubor</translation>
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
        <translation>Použití: zarvel [FILE]
   nebo: zarvel --help | --version
Převodní kalkulačka Zarvel: kapesní kalkulačka, dvacet jedna obousměrných
převodů jednotek a Zápisník, panel pro poznámky s formátovaným textem.

  FILE           po spuštění otevře FILE v Zápisníku, stejně jako příkaz
                 Soubor &gt; Otevřít (soubor RTF; jakýkoli jiný soubor se načte
                 jako prostý text)
  -h, --help     vypíše tuto nápovědu a skončí
      --version  vypíše verzi a skončí
  --             ukončí přepínače: FILE uvedený za ním smí začínat znakem „-“

Soubor nastavení %1 se ukládá do adresáře, ze kterého je zarvel spuštěn;
poslední dokument, který tam byl uložen, se při příštím spuštění znovu otevře.
Možnosti &gt; Nápověda (F1) zobrazí uživatelskou příručku; viz také zarvel(1).
</translation>
    </message>
    <message>
        <source>Released under the MIT License.
</source>
        <translation>Vydáno pod licencí MIT.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>přepínač „%1“ vyžaduje hodnotu</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -session ID, -style NAME and -platform NAME,
are passed to Qt.
</source>
        <translation>
Standardní přepínače Qt, například -session ID, -style NAME a -platform NAME,
se předávají Qt.
</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>Linear</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objem</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Hmotnost</translation>
    </message>
    <message>
        <source>Fluids</source>
        <translation>Kapaliny</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>In&lt;-&gt;Cm</source>
        <translation>In&lt;-&gt;Cm</translation>
    </message>
    <message>
        <source>Inches&lt;-&gt;Centimetres</source>
        <translation>Palce&lt;-&gt;Centimetry</translation>
    </message>
    <message>
        <source>Ft&lt;-&gt;M</source>
        <translation>Ft&lt;-&gt;M</translation>
    </message>
    <message>
        <source>Feet&lt;-&gt;Metres</source>
        <translation>Stopy&lt;-&gt;Metry</translation>
    </message>
    <message>
        <source>Yd&lt;-&gt;M</source>
        <translation>Yd&lt;-&gt;M</translation>
    </message>
    <message>
        <source>Yards&lt;-&gt;Metres</source>
        <translation>Yardy&lt;-&gt;Metry</translation>
    </message>
    <message>
        <source>Mi&lt;-&gt;Km</source>
        <translation>Mi&lt;-&gt;Km</translation>
    </message>
    <message>
        <source>Miles&lt;-&gt;Kilometers</source>
        <translation>Míle&lt;-&gt;Kilometry</translation>
    </message>
    <message>
        <source>F&lt;-&gt;C</source>
        <translation>F&lt;-&gt;C</translation>
    </message>
    <message>
        <source>Farenheit&lt;-&gt;Celcius</source>
        <translation>Stupně Fahrenheita&lt;-&gt;Stupně Celsia</translation>
    </message>
    <message>
        <source>Sq.in&lt;-&gt;Sq.cm</source>
        <translation>In²&lt;-&gt;Cm²</translation>
    </message>
    <message>
        <source>Square Inches&lt;-&gt;Square Centimetres</source>
        <translation>Čtvereční palce&lt;-&gt;Čtvereční centimetry</translation>
    </message>
    <message>
        <source>Sq.ft&lt;-&gt;Sq.m</source>
        <translation>Ft²&lt;-&gt;M²</translation>
    </message>
    <message>
        <source>Square Feet&lt;-&gt;Square Metres</source>
        <translation>Čtvereční stopy&lt;-&gt;Čtvereční metry</translation>
    </message>
    <message>
        <source>Sq.yd&lt;-&gt;Sq.m</source>
        <translation>Yd²&lt;-&gt;M²</translation>
    </message>
    <message>
        <source>Sq.mi&lt;-&gt;Sq.km</source>
        <translation>Mi²&lt;-&gt;Km²</translation>
    </message>
    <message>
        <source>Square Miles&lt;-&gt;Square Kilometres</source>
        <translation>Čtvereční míle&lt;-&gt;Čtvereční kilometry</translation>
    </message>
    <message>
        <source>Sq.ac&lt;-&gt;Sq.hc</source>
        <translation>Ac&lt;-&gt;Ha</translation>
    </message>
    <message>
        <source>Square acres&lt;-&gt;Square Hectars</source>
        <translation>Akry&lt;-&gt;Hektary</translation>
    </message>
    <message>
        <source>Cu.in&lt;-&gt;Cu.cm</source>
        <translation>In³&lt;-&gt;Cm³</translation>
    </message>
    <message>
        <source>Cubic Inches&lt;-&gt;Cubic Centimetres</source>
        <translation>Krychlové palce&lt;-&gt;Krychlové centimetry</translation>
    </message>
    <message>
        <source>Cu.ft&lt;-&gt;Cu.m</source>
        <translation>Ft³&lt;-&gt;M³</translation>
    </message>
    <message>
        <source>Cubic Feet&lt;-&gt;Cubic Metres</source>
        <translation>Krychlové stopy&lt;-&gt;Krychlové metry</translation>
    </message>
    <message>
        <source>Cu.yd&lt;-&gt;Cu.m</source>
        <translation>Yd³&lt;-&gt;M³</translation>
    </message>
    <message>
        <source>Cubic Yards&lt;-&gt;Cubic Metres</source>
        <translation>Krychlové yardy&lt;-&gt;Krychlové metry</translation>
    </message>
    <message>
        <source>Ounces&lt;-&gt;Grams</source>
        <translation>Unce&lt;-&gt;Gramy</translation>
    </message>
    <message>
        <source>Lbs&lt;-&gt;Kilograms</source>
        <translation>Lb&lt;-&gt;Kilogramy</translation>
    </message>
    <message>
        <source>Pounds&lt;-&gt;Kilograms</source>
        <translation>Libry&lt;-&gt;Kilogramy</translation>
    </message>
    <message>
        <source>Cwt&lt;-&gt;Kilograms</source>
        <translation>Cwt&lt;-&gt;Kilogramy</translation>
    </message>
    <message>
        <source>Carret Weight&lt;-&gt;Kilograms</source>
        <translation>Anglické centy (cwt)&lt;-&gt;Kilogramy</translation>
    </message>
    <message>
        <source>Tons&lt;-&gt;Kilograms</source>
        <translation>Tuny&lt;-&gt;Kilogramy</translation>
    </message>
    <message>
        <source>Pints&lt;-&gt;Litres</source>
        <translation>Pinty&lt;-&gt;Litry</translation>
    </message>
    <message>
        <source>Quarts&lt;-&gt;Litres</source>
        <translation>Kvarty&lt;-&gt;Litry</translation>
    </message>
    <message>
        <source>Gallons&lt;-&gt;Litres</source>
        <translation>Galony&lt;-&gt;Litry</translation>
    </message>
    <message>
        <source>Horsepower&lt;-&gt;Kilowatts</source>
        <translation>HP&lt;-&gt;Kilowatty</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Převody</translation>
    </message>
    <message>
        <source>Convert to SI</source>
        <translation>Převést na SI</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Převodní kalkulačka Zarvel</translation>
    </message>
    <message>
        <source>Calculator and Unit Converter</source>
        <translation>Kalkulačka a převodník jednotek</translation>
    </message>
    <message>
        <source>Calculate, convert between imperial and metric units, and keep rich-text notes</source>
        <translation>Výpočty, převody mezi imperiálními a metrickými jednotkami a poznámky s formátovaným textem</translation>
    </message>
    <message>
        <source>calculator;conversion;units;imperial;metric;notes;RTF;</source>
        <translation>kalkulačka;převodník;převod;jednotky;imperiální;metrické;poznámky;RTF;</translation>
    </message>
    <message>
        <source>Pocket calculator with unit conversions and a notes pane</source>
        <translation>Kapesní kalkulačka s převody jednotek a panelem pro poznámky</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Zarvel Converter</source>
        <translation>Převodník Zarvel</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Regular</source>
        <translation>Obyčejné</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Tučná kurzíva</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kaštanová</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivová</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Tmavě modrá</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurová</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Modrozelená</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Stříbrná</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limetková</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsiová</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Azurová</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Přeš&amp;krtnuté</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dtržené</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatická</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Vlastní...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Barva:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Ukázka</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Písmo:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Ř&amp;ez písma:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Velikost:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Zarvel Converter Help</source>
        <translation>Nápověda – Převodník Zarvel</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read. It is looked for in the folder the program was started from, beside the program, and in its installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Nápověda není k dispozici&lt;/h2&gt;&lt;p&gt;Soubor nápovědy &lt;b&gt;%1&lt;/b&gt; nebyl nalezen nebo jej nelze přečíst. Hledá se ve složce, ze které byl program spuštěn, vedle programu a v nainstalované datové složce programu.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nelze zapisovat do %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Nelze zapisovat do %1: %2</translation>
    </message>
    <message>
        <source>A settings file cannot hold this section or key name</source>
        <translation>Soubor nastavení nemůže obsahovat tento název oddílu nebo klíče</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Nastavení tisku</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procházet...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>Na &amp;výšku</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>Na &amp;šířku</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Tiskárna:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Soubor:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apír:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientace:</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Tisk do souboru</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Tisk do souboru (PDF)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nelze vytvořit soubor %1</translation>
    </message>
    <message>
        <source>Cannot print on the printer %1</source>
        <translation>Nelze tisknout na tiskárně %1</translation>
    </message>
    <message>
        <source>There is no printer to print on: install one, or choose Print to File (PDF) in Print Setup</source>
        <translation>Není k dispozici žádná tiskárna: nainstalujte ji, nebo v okně Nastavení tisku zvolte Tisk do souboru (PDF)</translation>
    </message>
    <message>
        <source>The page has no printable area</source>
        <translation>Stránka nemá žádnou oblast pro tisk</translation>
    </message>
    <message>
        <source>Printing failed on %1</source>
        <translation>Tisk na %1 se nezdařil</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a private folder of yours</source>
        <translation>nejde o vaši soukromou složku</translation>
    </message>
    <message>
        <source>Unsaved notes from %1 (%2) were found. Recover them?</source>
        <translation>Byly nalezeny neuložené poznámky z %1 (%2). Obnovit je?</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy of the notes in %1: %2</source>
        <translation>Kopii poznámek pro obnovení nelze uložit do %1: %2</translation>
    </message>
</context>
<context>
    <name>ScratchpadDocument</name>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>Soubory RTF (*.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Editor:</source>
        <translation>Editor:</translation>
    </message>
    <message>
        <source> (pasting %1%)</source>
        <translation> (vkládání %1 %)</translation>
    </message>
    <message>
        <source> (loading %1%)</source>
        <translation> (načítání %1 %)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>Soubor %1 byl změněn jiným programem. Přepsat jej?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>Uložit změny do souboru %1?</translation>
    </message>
</context>
<context>
    <name>ScratchpadPane</name>
    <message>
        <source>Search Unsuccessful.</source>
        <translation>Hledaný text nebyl nalezen.</translation>
    </message>
    <message>
        <source>Result of FindText</source>
        <translation>Výsledek hledání</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>Zápisník</translation>
    </message>
    <message>
        <source>Scratchpad Functions</source>
        <translation>Funkce zápisníku</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podtržení</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Odrážky</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>Zarovnat doleva</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zarovnat na střed</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>Zarovnat doprava</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limetková</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otevřít...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Uložit &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tisk</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>&amp;Nastavení tisku...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Odstranit</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>V&amp;ybrat vše</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>&amp;Písmo...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Najít...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Najít další</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>Nah&amp;radit...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Zarvel Conversion Calculator</source>
        <translation>O programu Převodní kalkulačka Zarvel</translation>
    </message>
    <message>
        <source>Product Name: Zarvel Conversion Calculator</source>
        <translation>Produkt: Převodní kalkulačka Zarvel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Verze: %1</translation>
    </message>
    <message>
        <source>Comments Send to:</source>
        <translation>Připomínky zasílejte na adresu:</translation>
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
        <translation>Najít</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Na&amp;horu</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Dolů</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Najít:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Pouze &amp;celá slova</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Rozlišovat velikost &amp;písmen</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Najít da&amp;lší</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Převodní kalkulačka Zarvel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Edit (&amp;Calculator)</source>
        <translation>Úpravy (&amp;Kalkulačka)</translation>
    </message>
    <message>
        <source>&amp;Edit (Scratchpad)</source>
        <translation>Úpravy (&amp;Zápisník)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Kalkulačka</translation>
    </message>
    <message>
        <source>&amp;Scratchpad</source>
        <translation>&amp;Zápisník</translation>
    </message>
    <message>
        <source>Show H&amp;ints</source>
        <translation>Zobrazovat &amp;popisky</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programu...</translation>
    </message>
    <message>
        <source>Show &amp;Tape</source>
        <translation>Zobrazovat pá&amp;sku</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>&amp;Vždy navrchu</translation>
    </message>
</context>
<context>
    <name>TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Nah&amp;radit</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Nahradit &amp;vše</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Najít:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Nahradit &amp;čím:</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>Soubor má více než %1 bajtů</translation>
    </message>
    <message>
        <source>It is not a calculation tape</source>
        <translation>Soubor není páskou výpočtů</translation>
    </message>
    <message>
        <source>The calculation tape %1 was not read: %2. The tape starts empty</source>
        <translation>Páska výpočtů %1 nebyla načtena: %2. Páska začne prázdná</translation>
    </message>
    <message>
        <source>Cannot keep the calculation tape in %1: %2</source>
        <translation>Pásku výpočtů nelze uložit do %1: %2</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>Calculation Tape</source>
        <translation>Páska výpočtů</translation>
    </message>
    <message>
        <source>Calculation tape</source>
        <translation>Páska výpočtů</translation>
    </message>
    <message>
        <source>&amp;Copy All</source>
        <translation>&amp;Kopírovat vše</translation>
    </message>
    <message>
        <source>&amp;Send to Scratchpad</source>
        <translation>&amp;Odeslat do zápisníku</translation>
    </message>
    <message>
        <source>C&amp;lear Tape</source>
        <translation>&amp;Vymazat pásku</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Nedostatek paměti pro otevření %1</translation>
    </message>
    <message>
        <source>%1 is too large to open (%2)</source>
        <translation>Soubor %1 je příliš velký na otevření (%2)</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Načtení datového proudu se nezdařilo</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nelze otevřít soubor %1</translation>
    </message>
    <message>
        <source>Failed to Save Stream to %1: %2</source>
        <translation>Uložení datového proudu do %1 se nezdařilo: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Nelze vytvořit soubor %1: %2</translation>
    </message>
</context>
</TS>
