<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Overløb i flydende kommatal</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukendt fejl</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Lommeregner</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Lig med</translation>
    </message>
    <message>
        <source>Sign change</source>
        <translation>Skift fortegn</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Kvadratrod</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Ryd indtastning</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilb.</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Reciprok værdi</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Ryd hukommelse</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Recall Memory</source>
        <translation>Hent fra hukommelse</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Store in Memory</source>
        <translation>Gem i hukommelse</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add Memory and Display</source>
        <translation>Læg hukommelse og display sammen</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Multiply Memory and Display</source>
        <translation>Gang hukommelse og display</translation>
    </message>
    <message>
        <source>M/</source>
        <translation>M/</translation>
    </message>
    <message>
        <source>Divide Display by Memory</source>
        <translation>Dividér display med hukommelse</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract Memory from Display</source>
        <translation>Træk hukommelse fra display</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addér</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahér</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicér</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Decimaltegn</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividér</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Memory Contents</source>
        <translation>Hukommelsens indhold</translation>
    </message>
    <message>
        <source>Memory contents</source>
        <translation>Hukommelsens indhold</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Sæt ind</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: zarvel [--help] [--version] [FILE]</source>
        <translation>brug: zarvel [--help] [--version] [FILE]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ukendt tilvalg &apos;%1&apos;</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>tomt filnavn</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no file name</source>
        <translation>&apos;%1&apos; tager ikke noget filnavn</translation>
    </message>
    <message>
        <source>more than one file named</source>
        <translation>mere end én fil angivet</translation>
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
        <translation>Brug:  zarvel [FILE]
eller: zarvel --help | --version
Zarvel Enhedsomregner: en lommeregner, enogtyve enhedsomregninger i begge
retninger og Kladdeblokken, en noterude med formateret tekst.

  FILE           åbn FILE i Kladdeblokken efter opstart, som Filer &gt; Åbn gør
                 (en RTF-fil; alle andre filer læses som ren tekst)
  -h, --help     vis denne hjælp og afslut
      --version  vis versionen og afslut
  --             afslut tilvalgene: en FILE angivet herefter må begynde med &apos;-&apos;

Indstillingsfilen %1 gemmes i den mappe, som zarvel startes fra;
det seneste dokument, der er gemt der, åbnes igen ved næste start.
Indstillinger &gt; Hjælp (F1) viser brugervejledningen; se også zarvel(1).
</translation>
    </message>
    <message>
        <source>Released under the MIT License.
</source>
        <translation>Udgivet under MIT-licensen.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>tilvalget &apos;%1&apos; kræver en værdi</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -session ID, -style NAME and -platform NAME,
are passed to Qt.
</source>
        <translation>
Qt&apos;s standardtilvalg, såsom -session ID, -style NAME og -platform NAME,
sendes videre til Qt.
</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>Linear</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Areal</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Rumfang</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Vægt</translation>
    </message>
    <message>
        <source>Fluids</source>
        <translation>Væsker</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>In&lt;-&gt;Cm</source>
        <translation>In&lt;-&gt;Cm</translation>
    </message>
    <message>
        <source>Inches&lt;-&gt;Centimetres</source>
        <translation>Tommer&lt;-&gt;centimeter</translation>
    </message>
    <message>
        <source>Ft&lt;-&gt;M</source>
        <translation>Ft&lt;-&gt;M</translation>
    </message>
    <message>
        <source>Feet&lt;-&gt;Metres</source>
        <translation>Fod&lt;-&gt;meter</translation>
    </message>
    <message>
        <source>Yd&lt;-&gt;M</source>
        <translation>Yd&lt;-&gt;M</translation>
    </message>
    <message>
        <source>Yards&lt;-&gt;Metres</source>
        <translation>Yards&lt;-&gt;meter</translation>
    </message>
    <message>
        <source>Mi&lt;-&gt;Km</source>
        <translation>Mi&lt;-&gt;Km</translation>
    </message>
    <message>
        <source>Miles&lt;-&gt;Kilometers</source>
        <translation>Engelske mil&lt;-&gt;kilometer</translation>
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
        <translation>Kvadrattommer&lt;-&gt;kvadratcentimeter</translation>
    </message>
    <message>
        <source>Sq.ft&lt;-&gt;Sq.m</source>
        <translation>ft²&lt;-&gt;m²</translation>
    </message>
    <message>
        <source>Square Feet&lt;-&gt;Square Metres</source>
        <translation>Kvadratfod&lt;-&gt;kvadratmeter</translation>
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
        <translation>Engelske kvadratmil&lt;-&gt;kvadratkilometer</translation>
    </message>
    <message>
        <source>Sq.ac&lt;-&gt;Sq.hc</source>
        <translation>ac&lt;-&gt;ha</translation>
    </message>
    <message>
        <source>Square acres&lt;-&gt;Square Hectars</source>
        <translation>Acres&lt;-&gt;hektar</translation>
    </message>
    <message>
        <source>Cu.in&lt;-&gt;Cu.cm</source>
        <translation>in³&lt;-&gt;cm³</translation>
    </message>
    <message>
        <source>Cubic Inches&lt;-&gt;Cubic Centimetres</source>
        <translation>Kubiktommer&lt;-&gt;kubikcentimeter</translation>
    </message>
    <message>
        <source>Cu.ft&lt;-&gt;Cu.m</source>
        <translation>ft³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Feet&lt;-&gt;Cubic Metres</source>
        <translation>Kubikfod&lt;-&gt;kubikmeter</translation>
    </message>
    <message>
        <source>Cu.yd&lt;-&gt;Cu.m</source>
        <translation>yd³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Yards&lt;-&gt;Cubic Metres</source>
        <translation>Kubikyards&lt;-&gt;kubikmeter</translation>
    </message>
    <message>
        <source>Ounces&lt;-&gt;Grams</source>
        <translation>Unser&lt;-&gt;gram</translation>
    </message>
    <message>
        <source>Lbs&lt;-&gt;Kilograms</source>
        <translation>Lb&lt;-&gt;kilogram</translation>
    </message>
    <message>
        <source>Pounds&lt;-&gt;Kilograms</source>
        <translation>Pund&lt;-&gt;kilogram</translation>
    </message>
    <message>
        <source>Cwt&lt;-&gt;Kilograms</source>
        <translation>Cwt&lt;-&gt;kilogram</translation>
    </message>
    <message>
        <source>Carret Weight&lt;-&gt;Kilograms</source>
        <translation>Hundredweight (cwt)&lt;-&gt;kilogram</translation>
    </message>
    <message>
        <source>Tons&lt;-&gt;Kilograms</source>
        <translation>Ton&lt;-&gt;kilogram</translation>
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
        <translation>Hestekraft&lt;-&gt;kilowatt</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Omregninger</translation>
    </message>
    <message>
        <source>Convert to SI</source>
        <translation>Omregn til SI</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel Enhedsomregner</translation>
    </message>
    <message>
        <source>Calculator and Unit Converter</source>
        <translation>Lommeregner og enhedsomregner</translation>
    </message>
    <message>
        <source>Calculate, convert between imperial and metric units, and keep rich-text notes</source>
        <translation>Lav beregninger, omregn mellem imperiale og metriske enheder, og skriv noter med formateret tekst</translation>
    </message>
    <message>
        <source>calculator;conversion;units;imperial;metric;notes;RTF;</source>
        <translation>lommeregner;regnemaskine;omregning;enheder;imperiale;metriske;noter;RTF;</translation>
    </message>
    <message>
        <source>Pocket calculator with unit conversions and a notes pane</source>
        <translation>Lommeregner med enhedsomregninger og en noterude</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Zarvel Converter</source>
        <translation>Zarvel Omregner</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fed kursiv</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Rødbrun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grøn</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivengrøn</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblå</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrøn</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Sølv</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limegrøn</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Turkis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvid</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrifttype</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Gennemstreget</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understreget</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Brugerdefineret...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekter</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farve:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Skrifttype:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Skrifts&amp;til:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>St&amp;ørrelse:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Zarvel Converter Help</source>
        <translation>Hjælp til Zarvel Omregner</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read. It is looked for in the folder the program was started from, beside the program, and in its installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Hjælpen er ikke tilgængelig&lt;/h2&gt;&lt;p&gt;Hjælpefilen &lt;b&gt;%1&lt;/b&gt; kunne ikke findes eller læses. Der søges efter den i den mappe, programmet blev startet fra, ved siden af programmet og i programmets installerede datamappe.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan ikke skrive til %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Kan ikke skrive til %1: %2</translation>
    </message>
    <message>
        <source>A settings file cannot hold this section or key name</source>
        <translation>En indstillingsfil kan ikke indeholde dette afsnits- eller nøglenavn</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Printeropsætning</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Gennemse...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Stående</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Liggende</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Printer:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fil:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apir:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Retning:</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Udskriv til fil</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Udskriv til fil (PDF)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan ikke oprette filen %1</translation>
    </message>
    <message>
        <source>Cannot print on the printer %1</source>
        <translation>Kan ikke udskrive på printeren %1</translation>
    </message>
    <message>
        <source>There is no printer to print on: install one, or choose Print to File (PDF) in Print Setup</source>
        <translation>Der er ingen printer at udskrive på: installér en, eller vælg Udskriv til fil (PDF) i Printeropsætning</translation>
    </message>
    <message>
        <source>The page has no printable area</source>
        <translation>Siden har intet udskrivbart område</translation>
    </message>
    <message>
        <source>Printing failed on %1</source>
        <translation>Udskrivningen mislykkedes på %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a private folder of yours</source>
        <translation>det er ikke en privat mappe, der tilhører dig</translation>
    </message>
    <message>
        <source>Unsaved notes from %1 (%2) were found. Recover them?</source>
        <translation>Der blev fundet ikke-gemte noter fra %1 (%2). Vil du gendanne dem?</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy of the notes in %1: %2</source>
        <translation>Kan ikke gemme en gendannelseskopi af noterne i %1: %2</translation>
    </message>
</context>
<context>
    <name>ScratchpadDocument</name>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>RTF-filer (*.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Editor:</source>
        <translation>Redigerer:</translation>
    </message>
    <message>
        <source> (pasting %1%)</source>
        <translation> (indsætter %1 %)</translation>
    </message>
    <message>
        <source> (loading %1%)</source>
        <translation> (indlæser %1 %)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>%1 er blevet ændret af et andet program. Vil du overskrive den?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekræftelse</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>Vil du gemme ændringerne i %1?</translation>
    </message>
</context>
<context>
    <name>ScratchpadPane</name>
    <message>
        <source>Search Unsuccessful.</source>
        <translation>Søgningen gav intet resultat.</translation>
    </message>
    <message>
        <source>Result of FindText</source>
        <translation>Søgeresultat</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>Kladdeblok</translation>
    </message>
    <message>
        <source>Scratchpad Functions</source>
        <translation>Kladdeblokkens funktioner</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreget</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Punkttegn</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>Venstrejustér</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrér</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>Højrejustér</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grøn</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limegrøn</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvid</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Skriftstørrelse</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Åbn...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Gem &amp;som...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>&amp;Printeropsætning...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;lip</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Sæt ind</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Sl&amp;et</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Markér alt</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>Skrift&amp;type...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>S&amp;øg...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Find næste</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>E&amp;rstat...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Sæt ind</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Zarvel Conversion Calculator</source>
        <translation>Om Zarvel Enhedsomregner</translation>
    </message>
    <message>
        <source>Product Name: Zarvel Conversion Calculator</source>
        <translation>Produktnavn: Zarvel Enhedsomregner</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Comments Send to:</source>
        <translation>Kommentarer til:</translation>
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
        <translation>Søg</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Op</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Ned</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Søg &amp;efter:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Kun &amp;hele ord</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Forskel på store og &amp;små bogstaver</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Find næste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel Enhedsomregner</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>Edit (&amp;Calculator)</source>
        <translation>Rediger (&amp;Lommeregner)</translation>
    </message>
    <message>
        <source>&amp;Edit (Scratchpad)</source>
        <translation>&amp;Rediger (Kladdeblok)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Lommeregner</translation>
    </message>
    <message>
        <source>&amp;Scratchpad</source>
        <translation>&amp;Kladdeblok</translation>
    </message>
    <message>
        <source>Show H&amp;ints</source>
        <translation>Vis &amp;tips</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>Show &amp;Tape</source>
        <translation>Vis &amp;strimmel</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>&amp;Altid øverst</translation>
    </message>
</context>
<context>
    <name>TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>E&amp;rstat</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Erstat &amp;alle</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Søg &amp;efter:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Erstat &amp;med:</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>Filen fylder mere end %1 byte</translation>
    </message>
    <message>
        <source>It is not a calculation tape</source>
        <translation>Filen er ikke en regnestrimmel</translation>
    </message>
    <message>
        <source>The calculation tape %1 was not read: %2. The tape starts empty</source>
        <translation>Regnestrimlen %1 blev ikke læst: %2. Strimlen starter tom</translation>
    </message>
    <message>
        <source>Cannot keep the calculation tape in %1: %2</source>
        <translation>Kan ikke gemme regnestrimlen i %1: %2</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>Calculation Tape</source>
        <translation>Regnestrimmel</translation>
    </message>
    <message>
        <source>Calculation tape</source>
        <translation>Regnestrimmel</translation>
    </message>
    <message>
        <source>&amp;Copy All</source>
        <translation>&amp;Kopiér alt</translation>
    </message>
    <message>
        <source>&amp;Send to Scratchpad</source>
        <translation>&amp;Send til kladdeblokken</translation>
    </message>
    <message>
        <source>C&amp;lear Tape</source>
        <translation>&amp;Ryd strimlen</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Der er ikke nok hukommelse til at åbne %1</translation>
    </message>
    <message>
        <source>%1 is too large to open (%2)</source>
        <translation>%1 er for stor til at blive åbnet (%2)</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Datastrømmen kunne ikke indlæses</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan ikke åbne filen %1</translation>
    </message>
    <message>
        <source>Failed to Save Stream to %1: %2</source>
        <translation>Datastrømmen kunne ikke gemmes i %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Kan ikke oprette filen %1: %2</translation>
    </message>
</context>
</TS>
