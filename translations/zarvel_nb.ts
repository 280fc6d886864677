<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Flyttallsoverflyt</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukjent feil</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Er lik</translation>
    </message>
    <message>
        <source>Sign change</source>
        <translation>Bytt fortegn</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Kvadratrot</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Tøm inntastingen</translation>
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
        <translation>Resiprok verdi</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Tøm minnet</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Recall Memory</source>
        <translation>Hent fra minnet</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Store in Memory</source>
        <translation>Lagre i minnet</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add Memory and Display</source>
        <translation>Legg sammen minnet og displayet</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Multiply Memory and Display</source>
        <translation>Multipliser minnet og displayet</translation>
    </message>
    <message>
        <source>M/</source>
        <translation>M/</translation>
    </message>
    <message>
        <source>Divide Display by Memory</source>
        <translation>Del displayet på minnet</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract Memory from Display</source>
        <translation>Trekk minnet fra displayet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adder</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtraher</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multipliser</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Desimaltegn</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Divider</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Memory Contents</source>
        <translation>Minneinnhold</translation>
    </message>
    <message>
        <source>Memory contents</source>
        <translation>Minneinnhold</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: zarvel [--help] [--version] [FILE]</source>
        <translation>bruk: zarvel [--help] [--version] [FILE]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ukjent valg &apos;%1&apos;</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>tomt filnavn</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no file name</source>
        <translation>&apos;%1&apos; tar ikke noe filnavn</translation>
    </message>
    <message>
        <source>more than one file named</source>
        <translation>mer enn én fil oppgitt</translation>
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
        <translation>Bruk:  zarvel [FILE]
eller: zarvel --help | --version
Zarvel Omregningskalkulator: en lommekalkulator, tjueen enhetsomregninger
begge veier og Kladdeblokken, en notatrute med formatert tekst.

  FILE           åpne FILE i Kladdeblokken etter oppstart, slik Fil &gt; Åpne gjør
                 (en RTF-fil; alle andre filer leses som ren tekst)
  -h, --help     vis denne hjelpen og avslutt
      --version  vis versjonen og avslutt
  --             slutt på valgene: en FILE som følger, kan begynne med &apos;-&apos;

Innstillingsfilen %1 lagres i mappen som zarvel startes fra;
det siste dokumentet som ble lagret der, åpnes igjen ved neste oppstart.
Innstillinger &gt; Hjelp (F1) viser brukerveiledningen; se også zarvel(1).
</translation>
    </message>
    <message>
        <source>Released under the MIT License.
</source>
        <translation>Utgitt under MIT-lisensen.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>valget &apos;%1&apos; krever en verdi</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -session ID, -style NAME and -platform NAME,
are passed to Qt.
</source>
        <translation>
Qts standardvalg, som -session ID, -style NAME og -platform NAME,
sendes videre til Qt.
</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>Linear</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Areal</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Vekt</translation>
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
        <translation>Fot&lt;-&gt;meter</translation>
    </message>
    <message>
        <source>Yd&lt;-&gt;M</source>
        <translation>Yd&lt;-&gt;M</translation>
    </message>
    <message>
        <source>Yards&lt;-&gt;Metres</source>
        <translation>Yard&lt;-&gt;meter</translation>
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
        <translation>Kvadratfot&lt;-&gt;kvadratmeter</translation>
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
        <translation>Acre&lt;-&gt;hektar</translation>
    </message>
    <message>
        <source>Cu.in&lt;-&gt;Cu.cm</source>
        <translation>in³&lt;-&gt;cm³</translation>
    </message>
    <message>
        <source>Cubic Inches&lt;-&gt;Cubic Centimetres</source>
        <translation>Kubikktommer&lt;-&gt;kubikkcentimeter</translation>
    </message>
    <message>
        <source>Cu.ft&lt;-&gt;Cu.m</source>
        <translation>ft³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Feet&lt;-&gt;Cubic Metres</source>
        <translation>Kubikkfot&lt;-&gt;kubikkmeter</translation>
    </message>
    <message>
        <source>Cu.yd&lt;-&gt;Cu.m</source>
        <translation>yd³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Yards&lt;-&gt;Cubic Metres</source>
        <translation>Kubikkyard&lt;-&gt;kubikkmeter</translation>
    </message>
    <message>
        <source>Ounces&lt;-&gt;Grams</source>
        <translation>Unse&lt;-&gt;gram</translation>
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
        <translation>Tonn&lt;-&gt;kilogram</translation>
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
        <translation>Regn om til SI</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel Omregningskalkulator</translation>
    </message>
    <message>
        <source>Calculator and Unit Converter</source>
        <translation>Kalkulator og enhetsomregner</translation>
    </message>
    <message>
        <source>Calculate, convert between imperial and metric units, and keep rich-text notes</source>
        <translation>Gjør beregninger, regn om mellom imperiske og metriske enheter og skriv notater med formatert tekst</translation>
    </message>
    <message>
        <source>calculator;conversion;units;imperial;metric;notes;RTF;</source>
        <translation>kalkulator;lommeregner;omregning;enheter;imperiske;metriske;notater;RTF;</translation>
    </message>
    <message>
        <source>Pocket calculator with unit conversions and a notes pane</source>
        <translation>Lommekalkulator med enhetsomregninger og en notatrute</translation>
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
        <translation>Fet</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fet kursiv</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Rødbrun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grønn</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivengrønn</translation>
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
        <translation>Blågrønn</translation>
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
        <translation>Limegrønn</translation>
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
        <translation>Fuksia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Turkis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvit</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrift</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Gjennomstreking</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understreking</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Egendefinert...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekter</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farge:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Skrift:</translation>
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
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Zarvel Converter Help</source>
        <translation>Hjelp for Zarvel Omregner</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read. It is looked for in the folder the program was started from, beside the program, and in its installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Hjelp er ikke tilgjengelig&lt;/h2&gt;&lt;p&gt;Finner ikke eller kan ikke lese hjelpefilen &lt;b&gt;%1&lt;/b&gt;. Den letes etter i mappen programmet ble startet fra, ved siden av programmet og i programmets installerte datamappe.&lt;/p&gt;</translation>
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
        <translation>En innstillingsfil kan ikke inneholde dette seksjons- eller nøkkelnavnet</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Skriveroppsett</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bla gjennom...</translation>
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
        <translation>S&amp;kriver:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fil:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papir:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Retning:</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Skriv ut til fil</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Skriv ut til fil (PDF)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan ikke opprette filen %1</translation>
    </message>
    <message>
        <source>Cannot print on the printer %1</source>
        <translation>Kan ikke skrive ut på skriveren %1</translation>
    </message>
    <message>
        <source>There is no printer to print on: install one, or choose Print to File (PDF) in Print Setup</source>
        <translation>Det finnes ingen skriver å skrive ut på: installer en, eller velg Skriv ut til fil (PDF) i Skriveroppsett</translation>
    </message>
    <message>
        <source>The page has no printable area</source>
        <translation>Siden har ikke noe utskrivbart område</translation>
    </message>
    <message>
        <source>Printing failed on %1</source>
        <translation>Utskriften mislyktes på %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a private folder of yours</source>
        <translation>det er ikke en privat mappe som tilhører deg</translation>
    </message>
    <message>
        <source>Unsaved notes from %1 (%2) were found. Recover them?</source>
        <translation>Fant ulagrede notater fra %1 (%2). Vil du gjenopprette dem?</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy of the notes in %1: %2</source>
        <translation>Kan ikke lagre en gjenopprettingskopi av notatene i %1: %2</translation>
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
        <translation> (limer inn %1 %)</translation>
    </message>
    <message>
        <source> (loading %1%)</source>
        <translation> (laster inn %1 %)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>%1 er endret av et annet program. Vil du overskrive den?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekreftelse</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>Vil du lagre endringene i %1?</translation>
    </message>
</context>
<context>
    <name>ScratchpadPane</name>
    <message>
        <source>Search Unsuccessful.</source>
        <translation>Søket ga ingen treff.</translation>
    </message>
    <message>
        <source>Result of FindText</source>
        <translation>Søkeresultat</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>Kladdeblokk</translation>
    </message>
    <message>
        <source>Scratchpad Functions</source>
        <translation>Kladdeblokkens funksjoner</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreking</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Punktmerking</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>Venstrejuster</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midtstill</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>Høyrejuster</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grønn</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limegrønn</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvit</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Skriftstørrelse</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Åpne...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Lagre &amp;som...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Lu&amp;kk</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Skriv &amp;ut</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>Skriver&amp;oppsett...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Merk alt</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>Skr&amp;ift...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Finn...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Finn neste</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Erstatt...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Zarvel Conversion Calculator</source>
        <translation>Om Zarvel Omregningskalkulator</translation>
    </message>
    <message>
        <source>Product Name: Zarvel Conversion Calculator</source>
        <translation>Produktnavn: Zarvel Omregningskalkulator</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versjon: %1</translation>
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
        <translation>Finn</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Opp</translation>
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
        <translation>Finn &amp;hva:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>&amp;Bare hele ord</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Skill mellom &amp;store og små bokstaver</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Finn neste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel Omregningskalkulator</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>Edit (&amp;Calculator)</source>
        <translation>Rediger (&amp;Kalkulator)</translation>
    </message>
    <message>
        <source>&amp;Edit (Scratchpad)</source>
        <translation>&amp;Rediger (Kladdeblokk)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Kalkulator</translation>
    </message>
    <message>
        <source>&amp;Scratchpad</source>
        <translation>K&amp;laddeblokk</translation>
    </message>
    <message>
        <source>Show H&amp;ints</source>
        <translation>Vis &amp;tips</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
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
        <translation>&amp;Alltid øverst</translation>
    </message>
</context>
<context>
    <name>TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Erstatt</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Erstatt &amp;alle</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Finn &amp;hva:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Erstatt &amp;med:</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>Filen er større enn %1 byte</translation>
    </message>
    <message>
        <source>It is not a calculation tape</source>
        <translation>Filen er ikke en regnestrimmel</translation>
    </message>
    <message>
        <source>The calculation tape %1 was not read: %2. The tape starts empty</source>
        <translation>Regnestrimmelen %1 ble ikke lest: %2. Strimmelen starter tom</translation>
    </message>
    <message>
        <source>Cannot keep the calculation tape in %1: %2</source>
        <translation>Kan ikke lagre regnestrimmelen i %1: %2</translation>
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
        <translation>&amp;Kopier alt</translation>
    </message>
    <message>
        <source>&amp;Send to Scratchpad</source>
        <translation>&amp;Send til kladdeblokken</translation>
    </message>
    <message>
        <source>C&amp;lear Tape</source>
        <translation>&amp;Tøm strimmelen</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Ikke nok minne til å åpne %1</translation>
    </message>
    <message>
        <source>%1 is too large to open (%2)</source>
        <translation>%1 er for stor til å åpnes (%2)</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Kunne ikke laste inn datastrømmen</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan ikke åpne filen %1</translation>
    </message>
    <message>
        <source>Failed to Save Stream to %1: %2</source>
        <translation>Kunne ikke lagre datastrømmen til %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Kan ikke opprette filen %1: %2</translation>
    </message>
</context>
</TS>
