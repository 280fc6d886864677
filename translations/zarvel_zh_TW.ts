<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>浮點數溢位</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等於</translation>
    </message>
    <message>
        <source>Sign change</source>
        <translation>正負號切換</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>清除輸入</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>倒退</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>倒數</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>清除記憶體</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Recall Memory</source>
        <translation>叫出記憶體</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Store in Memory</source>
        <translation>存入記憶體</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add Memory and Display</source>
        <translation>記憶體與顯示值相加</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Multiply Memory and Display</source>
        <translation>記憶體與顯示值相乘</translation>
    </message>
    <message>
        <source>M/</source>
        <translation>M/</translation>
    </message>
    <message>
        <source>Divide Display by Memory</source>
        <translation>顯示值除以記憶體</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract Memory from Display</source>
        <translation>顯示值減去記憶體</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>減</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乘</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>小數點</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示幕</translation>
    </message>
    <message>
        <source>Memory Contents</source>
        <translation>記憶體內容</translation>
    </message>
    <message>
        <source>Memory contents</source>
        <translation>記憶體內容</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: zarvel [--help] [--version] [FILE]</source>
        <translation>用法：zarvel [--help] [--version] [FILE]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知的選項「%1」</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>檔名為空白</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no file name</source>
        <translation>「%1」不接受檔名</translation>
    </message>
    <message>
        <source>more than one file named</source>
        <translation>指定了多個檔案</translation>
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
        <translation>用法：zarvel [FILE]
  或：zarvel --help | --version
Zarvel 單位換算計算機：一個袖珍計算機、二十一種雙向單位換算，以及便條紙
（一個可編排格式的 RTF 筆記窗格）。

  FILE           啟動後在便條紙中開啟 FILE，與「檔案 &gt; 開啟」的作用相同
                 （RTF 檔案；其他檔案一律以純文字讀取）
  -h, --help     顯示此說明並結束
      --version  顯示版本並結束
  --             選項結束：其後指定的 FILE 可以用「-」開頭

設定檔 %1 存放在啟動 zarvel 時所在的目錄中；
最後儲存的文件也會記錄在其中，並在下次啟動時再次開啟。
「選項 &gt; 說明」(F1) 可顯示使用者指南；另請參閱 zarvel(1)。
</translation>
    </message>
    <message>
        <source>Released under the MIT License.
</source>
        <translation>依 MIT 授權條款發布。
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>選項「%1」需要一個值</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -session ID, -style NAME and -platform NAME,
are passed to Qt.
</source>
        <translation>
Qt 的標準選項（例如 -session ID、-style NAME 和 -platform NAME）
會傳遞給 Qt。
</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>Linear</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>體積</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Fluids</source>
        <translation>液體</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>In&lt;-&gt;Cm</source>
        <translation>in&lt;-&gt;cm</translation>
    </message>
    <message>
        <source>Inches&lt;-&gt;Centimetres</source>
        <translation>英吋&lt;-&gt;公分</translation>
    </message>
    <message>
        <source>Ft&lt;-&gt;M</source>
        <translation>ft&lt;-&gt;m</translation>
    </message>
    <message>
        <source>Feet&lt;-&gt;Metres</source>
        <translation>英呎&lt;-&gt;公尺</translation>
    </message>
    <message>
        <source>Yd&lt;-&gt;M</source>
        <translation>yd&lt;-&gt;m</translation>
    </message>
    <message>
        <source>Yards&lt;-&gt;Metres</source>
        <translation>碼&lt;-&gt;公尺</translation>
    </message>
    <message>
        <source>Mi&lt;-&gt;Km</source>
        <translation>mi&lt;-&gt;km</translation>
    </message>
    <message>
        <source>Miles&lt;-&gt;Kilometers</source>
        <translation>英里&lt;-&gt;公里</translation>
    </message>
    <message>
        <source>F&lt;-&gt;C</source>
        <translation>F&lt;-&gt;C</translation>
    </message>
    <message>
        <source>Farenheit&lt;-&gt;Celcius</source>
        <translation>華氏&lt;-&gt;攝氏</translation>
    </message>
    <message>
        <source>Sq.in&lt;-&gt;Sq.cm</source>
        <translation>in²&lt;-&gt;cm²</translation>
    </message>
    <message>
        <source>Square Inches&lt;-&gt;Square Centimetres</source>
        <translation>平方英吋&lt;-&gt;平方公分</translation>
    </message>
    <message>
        <source>Sq.ft&lt;-&gt;Sq.m</source>
        <translation>ft²&lt;-&gt;m²</translation>
    </message>
    <message>
        <source>Square Feet&lt;-&gt;Square Metres</source>
        <translation>平方英呎&lt;-&gt;平方公尺</translation>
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
        <translation>平方英里&lt;-&gt;平方公里</translation>
    </message>
    <message>
        <source>Sq.ac&lt;-&gt;Sq.hc</source>
        <translation>英畝&lt;-&gt;公頃</translation>
    </message>
    <message>
        <source>Square acres&lt;-&gt;Square Hectars</source>
        <translation>英畝&lt;-&gt;公頃</translation>
    </message>
    <message>
        <source>Cu.in&lt;-&gt;Cu.cm</source>
        <translation>in³&lt;-&gt;cm³</translation>
    </message>
    <message>
        <source>Cubic Inches&lt;-&gt;Cubic Centimetres</source>
        <translation>立方英吋&lt;-&gt;立方公分</translation>
    </message>
    <message>
        <source>Cu.ft&lt;-&gt;Cu.m</source>
        <translation>ft³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Feet&lt;-&gt;Cubic Metres</source>
        <translation>立方英呎&lt;-&gt;立方公尺</translation>
    </message>
    <message>
        <source>Cu.yd&lt;-&gt;Cu.m</source>
        <translation>yd³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Yards&lt;-&gt;Cubic Metres</source>
        <translation>立方碼&lt;-&gt;立方公尺</translation>
    </message>
    <message>
        <source>Ounces&lt;-&gt;Grams</source>
        <translation>盎司&lt;-&gt;公克</translation>
    </message>
    <message>
        <source>Lbs&lt;-&gt;Kilograms</source>
        <translation>磅&lt;-&gt;公斤</translation>
    </message>
    <message>
        <source>Pounds&lt;-&gt;Kilograms</source>
        <translation>磅&lt;-&gt;公斤</translation>
    </message>
    <message>
        <source>Cwt&lt;-&gt;Kilograms</source>
        <translation>英擔&lt;-&gt;公斤</translation>
    </message>
    <message>
        <source>Carret Weight&lt;-&gt;Kilograms</source>
        <translation>英擔 (cwt)&lt;-&gt;公斤</translation>
    </message>
    <message>
        <source>Tons&lt;-&gt;Kilograms</source>
        <translation>英噸&lt;-&gt;公斤</translation>
    </message>
    <message>
        <source>Pints&lt;-&gt;Litres</source>
        <translation>品脫&lt;-&gt;公升</translation>
    </message>
    <message>
        <source>Quarts&lt;-&gt;Litres</source>
        <translation>夸脫&lt;-&gt;公升</translation>
    </message>
    <message>
        <source>Gallons&lt;-&gt;Litres</source>
        <translation>加侖&lt;-&gt;公升</translation>
    </message>
    <message>
        <source>Horsepower&lt;-&gt;Kilowatts</source>
        <translation>馬力&lt;-&gt;千瓦</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>單位換算</translation>
    </message>
    <message>
        <source>Convert to SI</source>
        <translation>換算為國際單位</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel 單位換算計算機</translation>
    </message>
    <message>
        <source>Calculator and Unit Converter</source>
        <translation>計算機與單位換算器</translation>
    </message>
    <message>
        <source>Calculate, convert between imperial and metric units, and keep rich-text notes</source>
        <translation>進行計算，在英制與公制單位之間換算，並記錄可編排格式的筆記</translation>
    </message>
    <message>
        <source>calculator;conversion;units;imperial;metric;notes;RTF;</source>
        <translation>計算機;換算;單位換算;單位;英制;公制;筆記;便條紙;RTF;</translation>
    </message>
    <message>
        <source>Pocket calculator with unit conversions and a notes pane</source>
        <translation>具備單位換算與筆記窗格的袖珍計算機</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Zarvel Converter</source>
        <translation>Zarvel 單位換算器</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Regular</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>粗斜體</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄欖色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>海軍藍</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>藍綠色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>亮綠色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>紫紅色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水藍色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>刪除線(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>底線(&amp;U)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自訂...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>色彩(&amp;C)：</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>範例</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>字型(&amp;F)：</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>字型樣式(&amp;Y)：</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>大小(&amp;S)：</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Zarvel Converter Help</source>
        <translation>Zarvel 單位換算器說明</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read. It is looked for in the folder the program was started from, beside the program, and in its installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;無法使用說明&lt;/h2&gt;&lt;p&gt;找不到或無法讀取說明檔 &lt;b&gt;%1&lt;/b&gt;。程式會在啟動時所在的資料夾、程式本身所在的資料夾，以及程式安裝時的資料存放資料夾中尋找此檔案。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>A settings file cannot hold this section or key name</source>
        <translation>設定檔無法儲存此區段名稱或鍵名稱</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>列印設定</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>瀏覽(&amp;B)...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>直印(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>橫印(&amp;L)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>印表機(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>檔案(&amp;F)：</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>紙張(&amp;A)：</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>列印到檔案</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>列印到檔案 (PDF)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>無法建立檔案 %1</translation>
    </message>
    <message>
        <source>Cannot print on the printer %1</source>
        <translation>無法在印表機 %1 上列印</translation>
    </message>
    <message>
        <source>There is no printer to print on: install one, or choose Print to File (PDF) in Print Setup</source>
        <translation>沒有可用的印表機：請安裝一台印表機，或在「列印設定」中選擇「列印到檔案 (PDF)」</translation>
    </message>
    <message>
        <source>The page has no printable area</source>
        <translation>頁面沒有可列印的區域</translation>
    </message>
    <message>
        <source>Printing failed on %1</source>
        <translation>在 %1 上列印失敗</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a private folder of yours</source>
        <translation>它不是您的私人資料夾</translation>
    </message>
    <message>
        <source>Unsaved notes from %1 (%2) were found. Recover them?</source>
        <translation>發現 %1 未儲存的筆記（%2）。要復原嗎？</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy of the notes in %1: %2</source>
        <translation>無法在 %1 中保存筆記的復原副本：%2</translation>
    </message>
</context>
<context>
    <name>ScratchpadDocument</name>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>RTF 格式檔案 (*.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Editor:</source>
        <translation>編輯器：</translation>
    </message>
    <message>
        <source> (pasting %1%)</source>
        <translation> (正在貼上 %1%)</translation>
    </message>
    <message>
        <source> (loading %1%)</source>
        <translation> (正在載入 %1%)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>%1 已被其他程式變更。要覆寫嗎？</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>要儲存對 %1 所做的變更嗎？</translation>
    </message>
</context>
<context>
    <name>ScratchpadPane</name>
    <message>
        <source>Search Unsuccessful.</source>
        <translation>找不到要尋找的內容。</translation>
    </message>
    <message>
        <source>Result of FindText</source>
        <translation>尋找結果</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>便條紙</translation>
    </message>
    <message>
        <source>Scratchpad Functions</source>
        <translation>便條紙功能</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>項目符號</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>亮綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開啟(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存新檔(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>列印設定(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>全選(&amp;S)</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>字型(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>尋找(&amp;F)...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>找下一個</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>取代(&amp;R)...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Zarvel Conversion Calculator</source>
        <translation>關於 Zarvel 單位換算計算機</translation>
    </message>
    <message>
        <source>Product Name: Zarvel Conversion Calculator</source>
        <translation>產品名稱：Zarvel 單位換算計算機</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Comments Send to:</source>
        <translation>意見請寄至：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TFindDialog</name>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>向上(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>向下(&amp;D)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>尋找目標(&amp;N)：</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>全字拼寫須相符(&amp;W)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>大小寫須相符(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>找下一個(&amp;F)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel 單位換算計算機</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Edit (&amp;Calculator)</source>
        <translation>計算機編輯(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit (Scratchpad)</source>
        <translation>便條紙編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>選項(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>計算機(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Scratchpad</source>
        <translation>便條紙(&amp;S)</translation>
    </message>
    <message>
        <source>Show H&amp;ints</source>
        <translation>顯示提示(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>關於(&amp;A)...</translation>
    </message>
    <message>
        <source>Show &amp;Tape</source>
        <translation>顯示計算紙帶(&amp;T)</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>永遠在最上層(&amp;P)</translation>
    </message>
</context>
<context>
    <name>TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>取代(&amp;R)</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>全部取代(&amp;A)</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>尋找目標(&amp;N)：</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>取代為(&amp;P)：</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>檔案超過 %1 位元組</translation>
    </message>
    <message>
        <source>It is not a calculation tape</source>
        <translation>此檔案不是計算紙帶</translation>
    </message>
    <message>
        <source>The calculation tape %1 was not read: %2. The tape starts empty</source>
        <translation>未讀取計算紙帶 %1：%2。紙帶將從空白開始</translation>
    </message>
    <message>
        <source>Cannot keep the calculation tape in %1: %2</source>
        <translation>無法將計算紙帶儲存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>Calculation Tape</source>
        <translation>計算紙帶</translation>
    </message>
    <message>
        <source>Calculation tape</source>
        <translation>計算紙帶</translation>
    </message>
    <message>
        <source>&amp;Copy All</source>
        <translation>全部複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Send to Scratchpad</source>
        <translation>傳送到便條紙(&amp;S)</translation>
    </message>
    <message>
        <source>C&amp;lear Tape</source>
        <translation>清除紙帶(&amp;L)</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>記憶體不足，無法開啟 %1</translation>
    </message>
    <message>
        <source>%1 is too large to open (%2)</source>
        <translation>%1 太大，無法開啟 (%2)</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>無法載入資料串流</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <source>Failed to Save Stream to %1: %2</source>
        <translation>無法將資料串流儲存至 %1：%2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>無法建立檔案 %1：%2</translation>
    </message>
</context>
</TS>
