<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Flyttalsspill</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkylator</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Lika med</translation>
    </message>
    <message>
        <source>Sign change</source>
        <translation>Byt tecken</translation>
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
        <translation>Töm inmatningen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverterat värde</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Töm minnet</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Recall Memory</source>
        <translation>Hämta från minnet</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Store in Memory</source>
        <translation>Spara i minnet</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add Memory and Display</source>
        <translation>Addera minnet och displayen</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Multiply Memory and Display</source>
        <translation>Multiplicera minnet och displayen</translation>
    </message>
    <message>
        <source>M/</source>
        <translation>M/</translation>
    </message>
    <message>
        <source>Divide Display by Memory</source>
        <translation>Dividera displayen med minnet</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract Memory from Display</source>
        <translation>Subtrahera minnet från displayen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addera</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahera</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicera</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Decimaltecken</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividera</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Töm</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Memory Contents</source>
        <translation>Minnesinnehåll</translation>
    </message>
    <message>
        <source>Memory contents</source>
        <translation>Minnesinnehåll</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: zarvel [--help] [--version] [FILE]</source>
        <translation>användning: zarvel [--help] [--version] [FILE]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>okänd flagga &apos;%1&apos;</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>tomt filnamn</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no file name</source>
        <translation>&apos;%1&apos; tar inget filnamn</translation>
    </message>
    <message>
        <source>more than one file named</source>
        <translation>mer än en fil angiven</translation>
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
        <translation>Användning: zarvel [FILE]
     eller: zarvel --help | --version
Zarvel Omvandlingskalkylator: en miniräknare, tjugoen dubbelriktade
enhetsomvandlingar och Kladdblocket, en anteckningsruta med formaterad text.

  FILE           öppna FILE i Kladdblocket efter starten, som Arkiv &gt; Öppna gör
                 (en RTF-fil; andra filer läses som oformaterad text)
  -h, --help     visa den här hjälpen och avsluta
      --version  visa versionen och avsluta
  --             slut på flaggorna: en FILE som följer får börja med &apos;-&apos;

Inställningsfilen %1 sparas i katalogen som zarvel startas från;
det senaste dokumentet som sparats där öppnas igen vid nästa start.
Alternativ &gt; Hjälp (F1) visar användarhandboken; se även zarvel(1).
</translation>
    </message>
    <message>
        <source>Released under the MIT License.
</source>
        <translation>Utgiven under MIT-licensen.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>flaggan &apos;%1&apos; kräver ett värde</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -session ID, -style NAME and -platform NAME,
are passed to Qt.
</source>
        <translation>
Qt:s standardflaggor, som -session ID, -style NAME och -platform NAME,
skickas vidare till Qt.
</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>Linear</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Vikt</translation>
    </message>
    <message>
        <source>Fluids</source>
        <translation>Vätskor</translation>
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
        <translation>Tum&lt;-&gt;centimeter</translation>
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
        <translation>Engelska mil&lt;-&gt;kilometer</translation>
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
        <translation>Kvadrattum&lt;-&gt;kvadratcentimeter</translation>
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
        <translation>Engelska kvadratmil&lt;-&gt;kvadratkilometer</translation>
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
        <translation>Kubiktum&lt;-&gt;kubikcentimeter</translation>
    </message>
    <message>
        <source>Cu.ft&lt;-&gt;Cu.m</source>
        <translation>ft³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Feet&lt;-&gt;Cubic Metres</source>
        <translation>Kubikfot&lt;-&gt;kubikmeter</translation>
    </message>
    <message>
        <source>Cu.yd&lt;-&gt;Cu.m</source>
        <translation>yd³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Yards&lt;-&gt;Cubic Metres</source>
        <translation>Kubikyard&lt;-&gt;kubikmeter</translation>
    </message>
    <message>
        <source>Ounces&lt;-&gt;Grams</source>
        <translation>Uns&lt;-&gt;gram</translation>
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
        <translation>Hästkraft&lt;-&gt;kilowatt</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Omvandlingar</translation>
    </message>
    <message>
        <source>Convert to SI</source>
        <translation>Omvandla till SI</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel Omvandlingskalkylator</translation>
    </message>
    <message>
        <source>Calculator and Unit Converter</source>
        <translation>Kalkylator och enhetsomvandlare</translation>
    </message>
    <message>
        <source>Calculate, convert between imperial and metric units, and keep rich-text notes</source>
        <translation>Räkna, omvandla mellan imperiska och metriska enheter och för anteckningar med formaterad text</translation>
    </message>
    <message>
        <source>calculator;conversion;units;imperial;metric;notes;RTF;</source>
        <translation>kalkylator;miniräknare;omvandling;enheter;imperiska;metriska;anteckningar;RTF;</translation>
    </message>
    <message>
        <source>Pocket calculator with unit conversions and a notes pane</source>
        <translation>Miniräknare med enhetsomvandlingar och en anteckningsruta</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Zarvel Converter</source>
        <translation>Zarvel Omvandlare</translation>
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
        <translation>Rödbrun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivgrön</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marinblå</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrön</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limegrön</translation>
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
        <translation>Turkos</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Genomstruken</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understruken</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Anpassad...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekter</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Färg:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exempel</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Teckensnitt:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Teckensti&amp;l:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Storlek:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Zarvel Converter Help</source>
        <translation>Hjälp för Zarvel Omvandlare</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read. It is looked for in the folder the program was started from, beside the program, and in its installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Hjälpen är inte tillgänglig&lt;/h2&gt;&lt;p&gt;Hjälpfilen &lt;b&gt;%1&lt;/b&gt; kunde inte hittas eller läsas. Den söks i mappen som programmet startades från, bredvid programmet och i programmets installerade datamapp.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan inte skriva till %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Kan inte skriva till %1: %2</translation>
    </message>
    <message>
        <source>A settings file cannot hold this section or key name</source>
        <translation>En inställningsfil kan inte innehålla det här avsnitts- eller nyckelnamnet</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Skrivarinställningar</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bläddra...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Stående</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Liggande</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>S&amp;krivare:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fil:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papper:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientering:</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Skriv ut till fil</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Skriv ut till fil (PDF)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan inte skapa filen %1</translation>
    </message>
    <message>
        <source>Cannot print on the printer %1</source>
        <translation>Kan inte skriva ut på skrivaren %1</translation>
    </message>
    <message>
        <source>There is no printer to print on: install one, or choose Print to File (PDF) in Print Setup</source>
        <translation>Det finns ingen skrivare att skriva ut på: installera en, eller välj Skriv ut till fil (PDF) i Skrivarinställningar</translation>
    </message>
    <message>
        <source>The page has no printable area</source>
        <translation>Sidan har inget utskrivbart område</translation>
    </message>
    <message>
        <source>Printing failed on %1</source>
        <translation>Utskriften misslyckades på %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a private folder of yours</source>
        <translation>det är inte en privat mapp som tillhör dig</translation>
    </message>
    <message>
        <source>Unsaved notes from %1 (%2) were found. Recover them?</source>
        <translation>Osparade anteckningar från %1 (%2) hittades. Vill du återställa dem?</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy of the notes in %1: %2</source>
        <translation>Kan inte spara en återställningskopia av anteckningarna i %1: %2</translation>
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
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Editor:</source>
        <translation>Redigerar:</translation>
    </message>
    <message>
        <source> (pasting %1%)</source>
        <translation> (klistrar in %1 %)</translation>
    </message>
    <message>
        <source> (loading %1%)</source>
        <translation> (läser in %1 %)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>%1 har ändrats av ett annat program. Vill du skriva över den?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekräftelse</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>Vill du spara ändringarna i %1?</translation>
    </message>
</context>
<context>
    <name>ScratchpadPane</name>
    <message>
        <source>Search Unsuccessful.</source>
        <translation>Sökningen gav inget resultat.</translation>
    </message>
    <message>
        <source>Result of FindText</source>
        <translation>Sökresultat</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>Kladdblock</translation>
    </message>
    <message>
        <source>Scratchpad Functions</source>
        <translation>Kladdblockets funktioner</translation>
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
        <translation>Understruken</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Punktlista</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>Högerjustera</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limegrön</translation>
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
        <translation>Vit</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öppna...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Spara s&amp;om...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Skriv &amp;ut</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>Skriva&amp;rinställningar...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Markera allt</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>Tecke&amp;nsnitt...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Sök...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Sök nästa</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Ersätt...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Zarvel Conversion Calculator</source>
        <translation>Om Zarvel Omvandlingskalkylator</translation>
    </message>
    <message>
        <source>Product Name: Zarvel Conversion Calculator</source>
        <translation>Produktnamn: Zarvel Omvandlingskalkylator</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Comments Send to:</source>
        <translation>Kommentarer till:</translation>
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
        <translation>Sök</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Uppåt</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Nedåt</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Riktning</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Sö&amp;k efter:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Endast &amp;hela ord</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Skift&amp;lägeskänslig</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Sök nästa</translation>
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
        <translation>Zarvel Omvandlingskalkylator</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Edit (&amp;Calculator)</source>
        <translation>Redigera (&amp;Kalkylator)</translation>
    </message>
    <message>
        <source>&amp;Edit (Scratchpad)</source>
        <translation>&amp;Redigera (Kladdblock)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Al&amp;ternativ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Kalkylator</translation>
    </message>
    <message>
        <source>&amp;Scratchpad</source>
        <translation>K&amp;laddblock</translation>
    </message>
    <message>
        <source>Show H&amp;ints</source>
        <translation>Visa &amp;tips</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>Show &amp;Tape</source>
        <translation>Visa &amp;remsa</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Alltid &amp;överst</translation>
    </message>
</context>
<context>
    <name>TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersätt</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Ersätt &amp;alla</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Sö&amp;k efter:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersätt &amp;med:</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>Filen är större än %1 byte</translation>
    </message>
    <message>
        <source>It is not a calculation tape</source>
        <translation>Filen är ingen räkneremsa</translation>
    </message>
    <message>
        <source>The calculation tape %1 was not read: %2. The tape starts empty</source>
        <translation>Räkneremsan %1 lästes inte: %2. Remsan börjar tom</translation>
    </message>
    <message>
        <source>Cannot keep the calculation tape in %1: %2</source>
        <translation>Kan inte spara räkneremsan i %1: %2</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>Calculation Tape</source>
        <translation>Räkneremsa</translation>
    </message>
    <message>
        <source>Calculation tape</source>
        <translation>Räkneremsa</translation>
    </message>
    <message>
        <source>&amp;Copy All</source>
        <translation>&amp;Kopiera allt</translation>
    </message>
    <message>
        <source>&amp;Send to Scratchpad</source>
        <translation>&amp;Skicka till kladdblocket</translation>
    </message>
    <message>
        <source>C&amp;lear Tape</source>
        <translation>&amp;Töm remsan</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Det finns inte tillräckligt med minne för att öppna %1</translation>
    </message>
    <message>
        <source>%1 is too large to open (%2)</source>
        <translation>%1 är för stor för att öppnas (%2)</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Det gick inte att läsa in dataströmmen</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan inte öppna filen %1</translation>
    </message>
    <message>
        <source>Failed to Save Stream to %1: %2</source>
        <translation>Det gick inte att spara dataströmmen till %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Kan inte skapa filen %1: %2</translation>
    </message>
</context>
</TS>
