<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Kayan nokta taşması</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Eşittir</translation>
    </message>
    <message>
        <source>Sign change</source>
        <translation>İşaret değiştir</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Karekök</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Girişi temizle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Çarpmaya göre ters</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Belleği temizle</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Recall Memory</source>
        <translation>Bellekten çağır</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Store in Memory</source>
        <translation>Belleğe kaydet</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add Memory and Display</source>
        <translation>Bellek ile ekranı topla</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Multiply Memory and Display</source>
        <translation>Bellek ile ekranı çarp</translation>
    </message>
    <message>
        <source>M/</source>
        <translation>M/</translation>
    </message>
    <message>
        <source>Divide Display by Memory</source>
        <translation>Ekranı belleğe böl</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract Memory from Display</source>
        <translation>Belleği ekrandan çıkar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Topla</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Çarp</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Böl</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Memory Contents</source>
        <translation>Bellek İçeriği</translation>
    </message>
    <message>
        <source>Memory contents</source>
        <translation>Bellek içeriği</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: zarvel [--help] [--version] [FILE]</source>
        <translation>kullanım: zarvel [--help] [--version] [FILE]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>bilinmeyen seçenek &apos;%1&apos;</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>boş dosya adı</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no file name</source>
        <translation>&apos;%1&apos; dosya adı almaz</translation>
    </message>
    <message>
        <source>more than one file named</source>
        <translation>birden fazla dosya adı verildi</translation>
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
        <translation>Kullanım: zarvel [FILE]
    veya: zarvel --help | --version
Zarvel Dönüşüm Hesap Makinesi: bir cep hesap makinesi, yirmi bir çift yönlü
birim dönüşümü ve zengin metin not bölmesi olan Not Defteri.

  FILE           başlangıçtan sonra FILE dosyasını Not Defteri&apos;nde açar,
                 Dosya &gt; Aç gibi (RTF dosyası; diğer dosyalar düz metin
                 olarak okunur)
  -h, --help     bu yardımı gösterir ve çıkar
      --version  sürümü gösterir ve çıkar
  --             seçeneklerin sonu: bundan sonra verilen FILE &apos;-&apos; ile
                 başlayabilir

%1 ayar dosyası, zarvel&apos;in başlatıldığı dizinde tutulur; orada en son
kaydedilen belge bir sonraki başlatmada yeniden açılır.
Seçenekler &gt; Yardım (F1) kullanım kılavuzunu gösterir; ayrıca bkz. zarvel(1).
</translation>
    </message>
    <message>
        <source>Released under the MIT License.
</source>
        <translation>MIT Lisansı altında yayımlanmıştır.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>&apos;%1&apos; seçeneği bir değer gerektirir</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -session ID, -style NAME and -platform NAME,
are passed to Qt.
</source>
        <translation>
-session ID, -style NAME ve -platform NAME gibi standart Qt seçenekleri
Qt&apos;ye iletilir.
</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>Linear</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Alan</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hacim</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ağırlık</translation>
    </message>
    <message>
        <source>Fluids</source>
        <translation>Sıvılar</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>In&lt;-&gt;Cm</source>
        <translation>In&lt;-&gt;Cm</translation>
    </message>
    <message>
        <source>Inches&lt;-&gt;Centimetres</source>
        <translation>İnç&lt;-&gt;Santimetre</translation>
    </message>
    <message>
        <source>Ft&lt;-&gt;M</source>
        <translation>Ft&lt;-&gt;M</translation>
    </message>
    <message>
        <source>Feet&lt;-&gt;Metres</source>
        <translation>Fit&lt;-&gt;Metre</translation>
    </message>
    <message>
        <source>Yd&lt;-&gt;M</source>
        <translation>Yd&lt;-&gt;M</translation>
    </message>
    <message>
        <source>Yards&lt;-&gt;Metres</source>
        <translation>Yarda&lt;-&gt;Metre</translation>
    </message>
    <message>
        <source>Mi&lt;-&gt;Km</source>
        <translation>Mi&lt;-&gt;Km</translation>
    </message>
    <message>
        <source>Miles&lt;-&gt;Kilometers</source>
        <translation>Mil&lt;-&gt;Kilometre</translation>
    </message>
    <message>
        <source>F&lt;-&gt;C</source>
        <translation>F&lt;-&gt;C</translation>
    </message>
    <message>
        <source>Farenheit&lt;-&gt;Celcius</source>
        <translation>Fahrenhayt&lt;-&gt;Santigrat</translation>
    </message>
    <message>
        <source>Sq.in&lt;-&gt;Sq.cm</source>
        <translation>in²&lt;-&gt;cm²</translation>
    </message>
    <message>
        <source>Square Inches&lt;-&gt;Square Centimetres</source>
        <translation>İnç kare&lt;-&gt;Santimetre kare</translation>
    </message>
    <message>
        <source>Sq.ft&lt;-&gt;Sq.m</source>
        <translation>ft²&lt;-&gt;m²</translation>
    </message>
    <message>
        <source>Square Feet&lt;-&gt;Square Metres</source>
        <translation>Fit kare&lt;-&gt;Metre kare</translation>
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
        <translation>Mil kare&lt;-&gt;Kilometre kare</translation>
    </message>
    <message>
        <source>Sq.ac&lt;-&gt;Sq.hc</source>
        <translation>ac&lt;-&gt;ha</translation>
    </message>
    <message>
        <source>Square acres&lt;-&gt;Square Hectars</source>
        <translation>Akre&lt;-&gt;Hektar</translation>
    </message>
    <message>
        <source>Cu.in&lt;-&gt;Cu.cm</source>
        <translation>in³&lt;-&gt;cm³</translation>
    </message>
    <message>
        <source>Cubic Inches&lt;-&gt;Cubic Centimetres</source>
        <translation>İnç küp&lt;-&gt;Santimetre küp</translation>
    </message>
    <message>
        <source>Cu.ft&lt;-&gt;Cu.m</source>
        <translation>ft³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Feet&lt;-&gt;Cubic Metres</source>
        <translation>Fit küp&lt;-&gt;Metre küp</translation>
    </message>
    <message>
        <source>Cu.yd&lt;-&gt;Cu.m</source>
        <translation>yd³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Yards&lt;-&gt;Cubic Metres</source>
        <translation>Yarda küp&lt;-&gt;Metre küp</translation>
    </message>
    <message>
        <source>Ounces&lt;-&gt;Grams</source>
        <translation>Ons&lt;-&gt;Gram</translation>
    </message>
    <message>
        <source>Lbs&lt;-&gt;Kilograms</source>
        <translation>Lb&lt;-&gt;Kilogram</translation>
    </message>
    <message>
        <source>Pounds&lt;-&gt;Kilograms</source>
        <translation>Libre&lt;-&gt;Kilogram</translation>
    </message>
    <message>
        <source>Cwt&lt;-&gt;Kilograms</source>
        <translation>Cwt&lt;-&gt;Kilogram</translation>
    </message>
    <message>
        <source>Carret Weight&lt;-&gt;Kilograms</source>
        <translation>Hundredweight (cwt)&lt;-&gt;Kilogram</translation>
    </message>
    <message>
        <source>Tons&lt;-&gt;Kilograms</source>
        <translation>Ton&lt;-&gt;Kilogram</translation>
    </message>
    <message>
        <source>Pints&lt;-&gt;Litres</source>
        <translation>Pint&lt;-&gt;Litre</translation>
    </message>
    <message>
        <source>Quarts&lt;-&gt;Litres</source>
        <translation>Kuart&lt;-&gt;Litre</translation>
    </message>
    <message>
        <source>Gallons&lt;-&gt;Litres</source>
        <translation>Galon&lt;-&gt;Litre</translation>
    </message>
    <message>
        <source>Horsepower&lt;-&gt;Kilowatts</source>
        <translation>Beygir gücü&lt;-&gt;Kilovat</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Dönüşümler</translation>
    </message>
    <message>
        <source>Convert to SI</source>
        <translation>SI birimine dönüştür</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel Dönüşüm Hesap Makinesi</translation>
    </message>
    <message>
        <source>Calculator and Unit Converter</source>
        <translation>Hesap Makinesi ve Birim Dönüştürücü</translation>
    </message>
    <message>
        <source>Calculate, convert between imperial and metric units, and keep rich-text notes</source>
        <translation>Hesaplama, emperyal ve metrik birimler arasında dönüşüm ve zengin metinli not tutma</translation>
    </message>
    <message>
        <source>calculator;conversion;units;imperial;metric;notes;RTF;</source>
        <translation>hesap makinesi;dönüştürücü;dönüşüm;birimler;emperyal;metrik;notlar;RTF;</translation>
    </message>
    <message>
        <source>Pocket calculator with unit conversions and a notes pane</source>
        <translation>Birim dönüşümleri ve not bölmesi olan cep hesap makinesi</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Zarvel Converter</source>
        <translation>Zarvel Dönüştürücü</translation>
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
        <translation>İtalik</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Kalın İtalik</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Zeytin yeşili</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Lacivert</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol mavisi</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gri</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Gümüş</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limon yeşili</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuşya</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Camgöbeği</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Yazı Tipi</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Üstü &amp;çizili</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Altı çizili</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Özel...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efektler</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Renk:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Örnek</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Yazı tipi:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Yazı tipi &amp;stili:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Boyut:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Zarvel Converter Help</source>
        <translation>Zarvel Dönüştürücü Yardımı</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read. It is looked for in the folder the program was started from, beside the program, and in its installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Yardım kullanılamıyor&lt;/h2&gt;&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; yardım dosyası bulunamadı veya okunamadı. Dosya, programın başlatıldığı klasörde, programın yanında ve programın kurulu veri klasöründe aranır.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 konumuna yazılamıyor</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 konumuna yazılamıyor: %2</translation>
    </message>
    <message>
        <source>A settings file cannot hold this section or key name</source>
        <translation>Ayar dosyası bu bölüm veya anahtar adını içeremez</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Yazdırma Ayarları</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Gözat...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Dikey</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Yatay</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>Y&amp;azıcı:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>D&amp;osya:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Kağıt:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Yönlendirme:</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Dosyaya Yazdır</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Dosyaya Yazdır (PDF)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>%1 dosyası oluşturulamıyor</translation>
    </message>
    <message>
        <source>Cannot print on the printer %1</source>
        <translation>%1 yazıcısında yazdırılamıyor</translation>
    </message>
    <message>
        <source>There is no printer to print on: install one, or choose Print to File (PDF) in Print Setup</source>
        <translation>Yazdırılacak yazıcı yok: bir yazıcı kurun ya da Yazdırma Ayarları penceresinde Dosyaya Yazdır (PDF) seçeneğini seçin</translation>
    </message>
    <message>
        <source>The page has no printable area</source>
        <translation>Sayfada yazdırılabilir alan yok</translation>
    </message>
    <message>
        <source>Printing failed on %1</source>
        <translation>%1 üzerinde yazdırma başarısız oldu</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a private folder of yours</source>
        <translation>size ait özel bir klasör değil</translation>
    </message>
    <message>
        <source>Unsaved notes from %1 (%2) were found. Recover them?</source>
        <translation>%1 tarihli kaydedilmemiş notlar bulundu (%2). Kurtarılsın mı?</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy of the notes in %1: %2</source>
        <translation>Notların kurtarma kopyası %1 içinde tutulamıyor: %2</translation>
    </message>
</context>
<context>
    <name>ScratchpadDocument</name>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>Zengin metin dosyaları (*.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Editor:</source>
        <translation>Editör:</translation>
    </message>
    <message>
        <source> (pasting %1%)</source>
        <translation> (%%1 yapıştırılıyor)</translation>
    </message>
    <message>
        <source> (loading %1%)</source>
        <translation> (%%1 yükleniyor)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>%1 başka bir program tarafından değiştirildi. Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>%1 dosyasındaki değişiklikler kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>ScratchpadPane</name>
    <message>
        <source>Search Unsuccessful.</source>
        <translation>Arama sonuç vermedi.</translation>
    </message>
    <message>
        <source>Result of FindText</source>
        <translation>Arama Sonucu</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>Not Defteri</translation>
    </message>
    <message>
        <source>Scratchpad Functions</source>
        <translation>Not Defteri İşlevleri</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>İtalik</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Altı çizili</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Madde işaretleri</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>Sola hizala</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>Sağa hizala</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limon yeşili</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Yazı tipi boyutu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Aç...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı Kaydet...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Yazdır</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>Yazdırma Ayarla&amp;rı...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ke&amp;s</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>S&amp;il</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Tümünü Seç</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>&amp;Yazı Tipi...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Bul...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Sonrakini Bul</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Değiştir...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Zarvel Conversion Calculator</source>
        <translation>Zarvel Dönüşüm Hesap Makinesi Hakkında</translation>
    </message>
    <message>
        <source>Product Name: Zarvel Conversion Calculator</source>
        <translation>Ürün Adı: Zarvel Dönüşüm Hesap Makinesi</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Sürüm: %1</translation>
    </message>
    <message>
        <source>Comments Send to:</source>
        <translation>Yorumlar için:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TFindDialog</name>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Yukarı</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Aşağı</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Bulunacak:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Yalnızca &amp;tam sözcükler</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Büyük/küçük &amp;harf duyarlı</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Sonrakini Bul</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel Dönüşüm Hesap Makinesi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Edit (&amp;Calculator)</source>
        <translation>Düzen (&amp;Hesap Makinesi)</translation>
    </message>
    <message>
        <source>&amp;Edit (Scratchpad)</source>
        <translation>Düzen (&amp;Not Defteri)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Hesap Makinesi</translation>
    </message>
    <message>
        <source>&amp;Scratchpad</source>
        <translation>&amp;Not Defteri</translation>
    </message>
    <message>
        <source>Show H&amp;ints</source>
        <translation>İpuçlarını &amp;Göster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>H&amp;akkında...</translation>
    </message>
    <message>
        <source>Show &amp;Tape</source>
        <translation>Ş&amp;eridi Göster</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Her Zaman &amp;Üstte</translation>
    </message>
</context>
<context>
    <name>TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Değiştir</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>T&amp;ümünü Değiştir</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Bulunacak:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ye&amp;nisiyle değiştir:</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>Dosya %1 bayttan büyük</translation>
    </message>
    <message>
        <source>It is not a calculation tape</source>
        <translation>Dosya bir hesap şeridi değil</translation>
    </message>
    <message>
        <source>The calculation tape %1 was not read: %2. The tape starts empty</source>
        <translation>%1 hesap şeridi okunmadı: %2. Şerit boş olarak başlıyor</translation>
    </message>
    <message>
        <source>Cannot keep the calculation tape in %1: %2</source>
        <translation>Hesap şeridi %1 konumuna kaydedilemiyor: %2</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>Calculation Tape</source>
        <translation>Hesap Şeridi</translation>
    </message>
    <message>
        <source>Calculation tape</source>
        <translation>Hesap şeridi</translation>
    </message>
    <message>
        <source>&amp;Copy All</source>
        <translation>Tümünü &amp;Kopyala</translation>
    </message>
    <message>
        <source>&amp;Send to Scratchpad</source>
        <translation>Not Defterine &amp;Gönder</translation>
    </message>
    <message>
        <source>C&amp;lear Tape</source>
        <translation>Şeridi &amp;Temizle</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>%1 dosyasını açmak için yeterli bellek yok</translation>
    </message>
    <message>
        <source>%1 is too large to open (%2)</source>
        <translation>%1 açılamayacak kadar büyük (%2)</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Veri akışı yüklenemedi</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 dosyası açılamıyor</translation>
    </message>
    <message>
        <source>Failed to Save Stream to %1: %2</source>
        <translation>Veri akışı %1 konumuna kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>%1 dosyası oluşturulamıyor: %2</translation>
    </message>
</context>
</TS>
