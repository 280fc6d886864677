<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Liukulukuylivuoto</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Tuntematon virhe</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Laskin</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>On yhtä kuin</translation>
    </message>
    <message>
        <source>Sign change</source>
        <translation>Vaihda etumerkki</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Neliöjuuri</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Tyhjennä syöte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Käänteisluku</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Tyhjennä muisti</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Recall Memory</source>
        <translation>Hae muistista</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Store in Memory</source>
        <translation>Tallenna muistiin</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add Memory and Display</source>
        <translation>Laske muisti ja näyttö yhteen</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Multiply Memory and Display</source>
        <translation>Kerro muisti ja näyttö keskenään</translation>
    </message>
    <message>
        <source>M/</source>
        <translation>M/</translation>
    </message>
    <message>
        <source>Divide Display by Memory</source>
        <translation>Jaa näyttö muistilla</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract Memory from Display</source>
        <translation>Vähennä muisti näytöstä</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Yhteenlasku</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Vähennyslasku</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prosentti</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Kertolasku</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Desimaalierotin</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Jakolasku</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhj.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>Memory Contents</source>
        <translation>Muistin sisältö</translation>
    </message>
    <message>
        <source>Memory contents</source>
        <translation>Muistin sisältö</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opioi</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>L&amp;iitä</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: zarvel [--help] [--version] [FILE]</source>
        <translation>käyttö: zarvel [--help] [--version] [FILE]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>tuntematon valitsin &apos;%1&apos;</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>tyhjä tiedostonimi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no file name</source>
        <translation>valitsin &apos;%1&apos; ei hyväksy tiedostonimeä</translation>
    </message>
    <message>
        <source>more than one file named</source>
        <translation>annettu useampi kuin yksi tiedosto</translation>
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
        <translation>Käyttö: zarvel [FILE]
   tai: zarvel --help | --version
Zarvel-muunnoslaskin: taskulaskin, kaksikymmentäyksi kaksisuuntaista
yksikkömuunnosta ja Luonnoslehtiö, muotoillun tekstin muistiinpanoruutu.

  FILE           avaa FILE Luonnoslehtiöön käynnistyksen jälkeen, kuten
                 Tiedosto &gt; Avaa (RTF-tiedosto; muut tiedostot luetaan
                 pelkkänä tekstinä)
  -h, --help     näytä tämä ohje ja lopeta
      --version  näytä versio ja lopeta
  --             valitsimien loppu: sen jälkeen annettu FILE voi alkaa
                 merkillä &apos;-&apos;

Asetustiedosto %1 säilytetään kansiossa, josta zarvel käynnistetään;
sinne viimeksi tallennettu asiakirja avataan uudelleen seuraavalla
käynnistyskerralla.
Asetukset &gt; Ohje (F1) näyttää käyttöoppaan; katso myös zarvel(1).
</translation>
    </message>
    <message>
        <source>Released under the MIT License.
</source>
        <translation>Julkaistu MIT-lisenssillä.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>valitsin &apos;%1&apos; vaatii arvon</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -session ID, -style NAME and -platform NAME,
are passed to Qt.
</source>
        <translation>
Qt:n vakiovalitsimet, kuten -session ID, -style NAME ja -platform NAME,
välitetään Qt:lle.
</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>Linear</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Pinta-ala</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Tilavuus</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Paino</translation>
    </message>
    <message>
        <source>Fluids</source>
        <translation>Nesteet</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Teho</translation>
    </message>
    <message>
        <source>In&lt;-&gt;Cm</source>
        <translation>In&lt;-&gt;Cm</translation>
    </message>
    <message>
        <source>Inches&lt;-&gt;Centimetres</source>
        <translation>Tuumat&lt;-&gt;senttimetrit</translation>
    </message>
    <message>
        <source>Ft&lt;-&gt;M</source>
        <translation>Ft&lt;-&gt;M</translation>
    </message>
    <message>
        <source>Feet&lt;-&gt;Metres</source>
        <translation>Jalat&lt;-&gt;metrit</translation>
    </message>
    <message>
        <source>Yd&lt;-&gt;M</source>
        <translation>Yd&lt;-&gt;M</translation>
    </message>
    <message>
        <source>Yards&lt;-&gt;Metres</source>
        <translation>Jaardit&lt;-&gt;metrit</translation>
    </message>
    <message>
        <source>Mi&lt;-&gt;Km</source>
        <translation>Mi&lt;-&gt;Km</translation>
    </message>
    <message>
        <source>Miles&lt;-&gt;Kilometers</source>
        <translation>Mailit&lt;-&gt;kilometrit</translation>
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
        <translation>Neliötuumat&lt;-&gt;neliösenttimetrit</translation>
    </message>
    <message>
        <source>Sq.ft&lt;-&gt;Sq.m</source>
        <translation>ft²&lt;-&gt;m²</translation>
    </message>
    <message>
        <source>Square Feet&lt;-&gt;Square Metres</source>
        <translation>Neliöjalat&lt;-&gt;neliömetrit</translation>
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
        <translation>Neliömailit&lt;-&gt;neliökilometrit</translation>
    </message>
    <message>
        <source>Sq.ac&lt;-&gt;Sq.hc</source>
        <translation>ac&lt;-&gt;ha</translation>
    </message>
    <message>
        <source>Square acres&lt;-&gt;Square Hectars</source>
        <translation>Eekkerit&lt;-&gt;hehtaarit</translation>
    </message>
    <message>
        <source>Cu.in&lt;-&gt;Cu.cm</source>
        <translation>in³&lt;-&gt;cm³</translation>
    </message>
    <message>
        <source>Cubic Inches&lt;-&gt;Cubic Centimetres</source>
        <translation>Kuutiotuumat&lt;-&gt;kuutiosenttimetrit</translation>
    </message>
    <message>
        <source>Cu.ft&lt;-&gt;Cu.m</source>
        <translation>ft³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Feet&lt;-&gt;Cubic Metres</source>
        <translation>Kuutiojalat&lt;-&gt;kuutiometrit</translation>
    </message>
    <message>
        <source>Cu.yd&lt;-&gt;Cu.m</source>
        <translation>yd³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Yards&lt;-&gt;Cubic Metres</source>
        <translation>Kuutiojaardit&lt;-&gt;kuutiometrit</translation>
    </message>
    <message>
        <source>Ounces&lt;-&gt;Grams</source>
        <translation>Unssi&lt;-&gt;g</translation>
    </message>
    <message>
        <source>Lbs&lt;-&gt;Kilograms</source>
        <translation>Pauna&lt;-&gt;kg</translation>
    </message>
    <message>
        <source>Pounds&lt;-&gt;Kilograms</source>
        <translation>Paunat&lt;-&gt;kilogrammat</translation>
    </message>
    <message>
        <source>Cwt&lt;-&gt;Kilograms</source>
        <translation>Sentneri&lt;-&gt;kg</translation>
    </message>
    <message>
        <source>Carret Weight&lt;-&gt;Kilograms</source>
        <translation>Sentnerit (cwt)&lt;-&gt;kilogrammat</translation>
    </message>
    <message>
        <source>Tons&lt;-&gt;Kilograms</source>
        <translation>Tonni&lt;-&gt;kg</translation>
    </message>
    <message>
        <source>Pints&lt;-&gt;Litres</source>
        <translation>Pintti&lt;-&gt;litra</translation>
    </message>
    <message>
        <source>Quarts&lt;-&gt;Litres</source>
        <translation>Kvartti&lt;-&gt;litra</translation>
    </message>
    <message>
        <source>Gallons&lt;-&gt;Litres</source>
        <translation>Gallona&lt;-&gt;litra</translation>
    </message>
    <message>
        <source>Horsepower&lt;-&gt;Kilowatts</source>
        <translation>Hevosvoima&lt;-&gt;kilowatti</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Muunnokset</translation>
    </message>
    <message>
        <source>Convert to SI</source>
        <translation>Muunna SI-yksiköiksi</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel-muunnoslaskin</translation>
    </message>
    <message>
        <source>Calculator and Unit Converter</source>
        <translation>Laskin ja yksikkömuunnin</translation>
    </message>
    <message>
        <source>Calculate, convert between imperial and metric units, and keep rich-text notes</source>
        <translation>Laske, tee muunnoksia brittiläisten ja metristen yksiköiden välillä ja kirjoita muotoiltuja muistiinpanoja</translation>
    </message>
    <message>
        <source>calculator;conversion;units;imperial;metric;notes;RTF;</source>
        <translation>laskin;taskulaskin;muunnin;muunnos;yksiköt;brittiläiset;metriset;muistiinpanot;RTF;</translation>
    </message>
    <message>
        <source>Pocket calculator with unit conversions and a notes pane</source>
        <translation>Taskulaskin, jossa on yksikkömuunnokset ja muistiinpanoruutu</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Zarvel Converter</source>
        <translation>Zarvel-muunnin</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Regular</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiivi</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Lihavoitu</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Lihavoitu kursiivi</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Musta</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanjanruskea</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliivinvihreä</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Laivastonsininen</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purppura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sinivihreä</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Harmaa</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Hopea</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limenvihreä</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Keltainen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Turkoosi</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Valkoinen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fontti</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Yliviivaus</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Alleviivaus</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Mukautettu...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Tehosteet</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Väri:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Näyte</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fontti:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Fontti&amp;tyyli:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>K&amp;oko:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Zarvel Converter Help</source>
        <translation>Zarvel-muuntimen ohje</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read. It is looked for in the folder the program was started from, beside the program, and in its installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ohjetta ei ole saatavilla&lt;/h2&gt;&lt;p&gt;Ohjetiedostoa &lt;b&gt;%1&lt;/b&gt; ei löytynyt tai sitä ei voitu lukea. Sitä etsitään kansiosta, josta ohjelma käynnistettiin, ohjelman vierestä sekä ohjelman asennetusta datakansiosta.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kohteeseen %1 ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Kohteeseen %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <source>A settings file cannot hold this section or key name</source>
        <translation>Asetustiedostoon ei voi tallentaa tätä osion tai avaimen nimeä</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Tulostusasetukset</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Selaa...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Pysty</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Vaaka</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Tulostin:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>T&amp;iedosto:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;aperi:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Suunta:</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Tulosta tiedostoon</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Tulosta tiedostoon (PDF)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Tiedostoa %1 ei voi luoda</translation>
    </message>
    <message>
        <source>Cannot print on the printer %1</source>
        <translation>Tulostimella %1 ei voi tulostaa</translation>
    </message>
    <message>
        <source>There is no printer to print on: install one, or choose Print to File (PDF) in Print Setup</source>
        <translation>Tulostinta ei ole: asenna tulostin tai valitse Tulostusasetuksista Tulosta tiedostoon (PDF)</translation>
    </message>
    <message>
        <source>The page has no printable area</source>
        <translation>Sivulla ei ole tulostettavaa aluetta</translation>
    </message>
    <message>
        <source>Printing failed on %1</source>
        <translation>Tulostus kohteeseen %1 epäonnistui</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a private folder of yours</source>
        <translation>se ei ole oma yksityinen kansiosi</translation>
    </message>
    <message>
        <source>Unsaved notes from %1 (%2) were found. Recover them?</source>
        <translation>Löytyi tallentamattomia muistiinpanoja ajalta %1 (%2). Palautetaanko ne?</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy of the notes in %1: %2</source>
        <translation>Muistiinpanojen palautuskopiota ei voi säilyttää kansiossa %1: %2</translation>
    </message>
</context>
<context>
    <name>ScratchpadDocument</name>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>RTF-tiedostot (*.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Editor:</source>
        <translation>Muokkain:</translation>
    </message>
    <message>
        <source> (pasting %1%)</source>
        <translation> (liitetään %1 %)</translation>
    </message>
    <message>
        <source> (loading %1%)</source>
        <translation> (ladataan %1 %)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>Toinen ohjelma on muuttanut tiedostoa %1. Korvataanko se?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Vahvistus</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>Tallennetaanko muutokset tiedostoon %1?</translation>
    </message>
</context>
<context>
    <name>ScratchpadPane</name>
    <message>
        <source>Search Unsuccessful.</source>
        <translation>Haku ei tuottanut tulosta.</translation>
    </message>
    <message>
        <source>Result of FindText</source>
        <translation>Haun tulos</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>Luonnoslehtiö</translation>
    </message>
    <message>
        <source>Scratchpad Functions</source>
        <translation>Luonnoslehtiön toiminnot</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Lihavoitu</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiivi</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Alleviivaus</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Luettelomerkit</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>Tasaa vasemmalle</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Keskitä</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>Tasaa oikealle</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limenvihreä</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Musta</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Valkoinen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Fonttikoko</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Avaa...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Tallenna &amp;nimellä...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>T&amp;ulosta</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>Tulostusas&amp;etukset...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Leikkaa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opioi</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>L&amp;iitä</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Valitse kaikki</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>&amp;Fontti...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Etsi...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Etsi seuraava</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>Ko&amp;rvaa...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Zarvel Conversion Calculator</source>
        <translation>Tietoja: Zarvel-muunnoslaskin</translation>
    </message>
    <message>
        <source>Product Name: Zarvel Conversion Calculator</source>
        <translation>Tuotteen nimi: Zarvel-muunnoslaskin</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versio: %1</translation>
    </message>
    <message>
        <source>Comments Send to:</source>
        <translation>Palaute:</translation>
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
        <translation>Etsi</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Ylös</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Alas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Suunta</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Etsittävä:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Vain &amp;kokonaiset sanat</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Huomioi kirjainkoko</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Etsi &amp;seuraava</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel-muunnoslaskin</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>Edit (&amp;Calculator)</source>
        <translation>Muokkaa (&amp;Laskin)</translation>
    </message>
    <message>
        <source>&amp;Edit (Scratchpad)</source>
        <translation>&amp;Muokkaa (Luonnoslehtiö)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Laskin</translation>
    </message>
    <message>
        <source>&amp;Scratchpad</source>
        <translation>L&amp;uonnoslehtiö</translation>
    </message>
    <message>
        <source>Show H&amp;ints</source>
        <translation>Näytä &amp;vihjeet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Tietoja...</translation>
    </message>
    <message>
        <source>Show &amp;Tape</source>
        <translation>&amp;Näytä laskunauha</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Aina &amp;päällimmäisenä</translation>
    </message>
</context>
<context>
    <name>TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Korvaa</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>K&amp;orvaa</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Korvaa ka&amp;ikki</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Etsittävä:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Kor&amp;vaava:</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>Tiedosto on yli %1 tavua</translation>
    </message>
    <message>
        <source>It is not a calculation tape</source>
        <translation>Tiedosto ei ole laskunauha</translation>
    </message>
    <message>
        <source>The calculation tape %1 was not read: %2. The tape starts empty</source>
        <translation>Laskunauhaa %1 ei luettu: %2. Nauha aloitetaan tyhjänä</translation>
    </message>
    <message>
        <source>Cannot keep the calculation tape in %1: %2</source>
        <translation>Laskunauhaa ei voi tallentaa kohteeseen %1: %2</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>Calculation Tape</source>
        <translation>Laskunauha</translation>
    </message>
    <message>
        <source>Calculation tape</source>
        <translation>Laskunauha</translation>
    </message>
    <message>
        <source>&amp;Copy All</source>
        <translation>&amp;Kopioi kaikki</translation>
    </message>
    <message>
        <source>&amp;Send to Scratchpad</source>
        <translation>&amp;Lähetä luonnoslehtiöön</translation>
    </message>
    <message>
        <source>C&amp;lear Tape</source>
        <translation>&amp;Tyhjennä nauha</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Muisti ei riitä kohteen %1 avaamiseen</translation>
    </message>
    <message>
        <source>%1 is too large to open (%2)</source>
        <translation>%1 on liian suuri avattavaksi (%2)</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Tietovirran lataaminen epäonnistui</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Tiedostoa %1 ei voi avata</translation>
    </message>
    <message>
        <source>Failed to Save Stream to %1: %2</source>
        <translation>Tietovirran tallentaminen kohteeseen %1 epäonnistui: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Tiedostoa %1 ei voi luoda: %2</translation>
    </message>
</context>
</TS>
