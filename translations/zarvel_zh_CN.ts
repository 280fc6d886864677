<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>浮点溢出</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>Sign change</source>
        <translation>正负号切换</translation>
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
        <translation>清除输入</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>倒数</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>清除内存</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Recall Memory</source>
        <translation>读取内存</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Store in Memory</source>
        <translation>存入内存</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add Memory and Display</source>
        <translation>内存与显示值相加</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Multiply Memory and Display</source>
        <translation>内存与显示值相乘</translation>
    </message>
    <message>
        <source>M/</source>
        <translation>M/</translation>
    </message>
    <message>
        <source>Divide Display by Memory</source>
        <translation>显示值除以内存</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract Memory from Display</source>
        <translation>显示值减去内存</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>减</translation>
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
        <translation>小数点</translation>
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
        <translation>显示屏</translation>
    </message>
    <message>
        <source>Memory Contents</source>
        <translation>内存内容</translation>
    </message>
    <message>
        <source>Memory contents</source>
        <translation>内存内容</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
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
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>文件名为空</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no file name</source>
        <translation>“%1”不接受文件名</translation>
    </message>
    <message>
        <source>more than one file named</source>
        <translation>指定了多个文件</translation>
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
Zarvel 单位换算计算器：一个袖珍计算器、二十一种双向单位换算，以及便笺
（一个富文本笔记窗格）。

  FILE           启动后在便笺中打开 FILE，与“文件 &gt; 打开”的作用相同
                 （RTF 文件；其他文件均按纯文本读取）
  -h, --help     显示此帮助并退出
      --version  显示版本号并退出
  --             选项结束：其后指定的 FILE 可以以“-”开头

设置文件 %1 保存在启动 zarvel 时所在的目录中；
最后保存的文档也记录在其中，并会在下次启动时再次打开。
“选项 &gt; 帮助”(F1) 可显示用户指南；另请参阅 zarvel(1)。
</translation>
    </message>
    <message>
        <source>Released under the MIT License.
</source>
        <translation>依据 MIT 许可证发布。
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -session ID, -style NAME and -platform NAME,
are passed to Qt.
</source>
        <translation>
Qt 的标准选项（如 -session ID、-style NAME 和 -platform NAME）
将传递给 Qt。
</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>Linear</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Fluids</source>
        <translation>液体</translation>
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
        <translation>英寸&lt;-&gt;厘米</translation>
    </message>
    <message>
        <source>Ft&lt;-&gt;M</source>
        <translation>ft&lt;-&gt;m</translation>
    </message>
    <message>
        <source>Feet&lt;-&gt;Metres</source>
        <translation>英尺&lt;-&gt;米</translation>
    </message>
    <message>
        <source>Yd&lt;-&gt;M</source>
        <translation>yd&lt;-&gt;m</translation>
    </message>
    <message>
        <source>Yards&lt;-&gt;Metres</source>
        <translation>码&lt;-&gt;米</translation>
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
        <translation>华氏度&lt;-&gt;摄氏度</translation>
    </message>
    <message>
        <source>Sq.in&lt;-&gt;Sq.cm</source>
        <translation>in²&lt;-&gt;cm²</translation>
    </message>
    <message>
        <source>Square Inches&lt;-&gt;Square Centimetres</source>
        <translation>平方英寸&lt;-&gt;平方厘米</translation>
    </message>
    <message>
        <source>Sq.ft&lt;-&gt;Sq.m</source>
        <translation>ft²&lt;-&gt;m²</translation>
    </message>
    <message>
        <source>Square Feet&lt;-&gt;Square Metres</source>
        <translation>平方英尺&lt;-&gt;平方米</translation>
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
        <translation>英亩&lt;-&gt;公顷</translation>
    </message>
    <message>
        <source>Square acres&lt;-&gt;Square Hectars</source>
        <translation>英亩&lt;-&gt;公顷</translation>
    </message>
    <message>
        <source>Cu.in&lt;-&gt;Cu.cm</source>
        <translation>in³&lt;-&gt;cm³</translation>
    </message>
    <message>
        <source>Cubic Inches&lt;-&gt;Cubic Centimetres</source>
        <translation>立方英寸&lt;-&gt;立方厘米</translation>
    </message>
    <message>
        <source>Cu.ft&lt;-&gt;Cu.m</source>
        <translation>ft³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Feet&lt;-&gt;Cubic Metres</source>
        <translation>立方英尺&lt;-&gt;立方米</translation>
    </message>
    <message>
        <source>Cu.yd&lt;-&gt;Cu.m</source>
        <translation>yd³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Yards&lt;-&gt;Cubic Metres</source>
        <translation>立方码&lt;-&gt;立方米</translation>
    </message>
    <message>
        <source>Ounces&lt;-&gt;Grams</source>
        <translation>盎司&lt;-&gt;克</translation>
    </message>
    <message>
        <source>Lbs&lt;-&gt;Kilograms</source>
        <translation>磅&lt;-&gt;千克</translation>
    </message>
    <message>
        <source>Pounds&lt;-&gt;Kilograms</source>
        <translation>磅&lt;-&gt;千克</translation>
    </message>
    <message>
        <source>Cwt&lt;-&gt;Kilograms</source>
        <translation>英担&lt;-&gt;千克</translation>
    </message>
    <message>
        <source>Carret Weight&lt;-&gt;Kilograms</source>
        <translation>英担 (cwt)&lt;-&gt;千克</translation>
    </message>
    <message>
        <source>Tons&lt;-&gt;Kilograms</source>
        <translation>英吨&lt;-&gt;千克</translation>
    </message>
    <message>
        <source>Pints&lt;-&gt;Litres</source>
        <translation>品脱&lt;-&gt;升</translation>
    </message>
    <message>
        <source>Quarts&lt;-&gt;Litres</source>
        <translation>夸脱&lt;-&gt;升</translation>
    </message>
    <message>
        <source>Gallons&lt;-&gt;Litres</source>
        <translation>加仑&lt;-&gt;升</translation>
    </message>
    <message>
        <source>Horsepower&lt;-&gt;Kilowatts</source>
        <translation>马力&lt;-&gt;千瓦</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>单位换算</translation>
    </message>
    <message>
        <source>Convert to SI</source>
        <translation>换算为国际单位</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel 单位换算计算器</translation>
    </message>
    <message>
        <source>Calculator and Unit Converter</source>
        <translation>计算器和单位换算器</translation>
    </message>
    <message>
        <source>Calculate, convert between imperial and metric units, and keep rich-text notes</source>
        <translation>进行计算，在英制和公制单位之间换算，并记录富文本笔记</translation>
    </message>
    <message>
        <source>calculator;conversion;units;imperial;metric;notes;RTF;</source>
        <translation>计算器;换算;单位换算;单位;英制;公制;笔记;便笺;RTF;</translation>
    </message>
    <message>
        <source>Pocket calculator with unit conversions and a notes pane</source>
        <translation>带单位换算和笔记窗格的袖珍计算器</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Zarvel Converter</source>
        <translation>Zarvel 单位换算器</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>粗斜体</translation>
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
        <translation>绿色</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>亮绿色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>紫红色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>删除线(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下划线(&amp;U)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>颜色(&amp;C)：</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>字体(&amp;F)：</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>字形(&amp;Y)：</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>大小(&amp;S)：</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Zarvel Converter Help</source>
        <translation>Zarvel 单位换算器帮助</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read. It is looked for in the folder the program was started from, beside the program, and in its installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;帮助不可用&lt;/h2&gt;&lt;p&gt;找不到或无法读取帮助文件 &lt;b&gt;%1&lt;/b&gt;。程序会在启动时所在的文件夹、程序所在的文件夹以及程序安装的数据文件夹中查找该文件。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>A settings file cannot hold this section or key name</source>
        <translation>设置文件无法保存此节名或键名</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>打印设置</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>纵向(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>横向(&amp;L)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>打印机(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>文件(&amp;F)：</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>纸张(&amp;A)：</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>打印到文件</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>打印到文件 (PDF)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>无法创建文件 %1</translation>
    </message>
    <message>
        <source>Cannot print on the printer %1</source>
        <translation>无法在打印机 %1 上打印</translation>
    </message>
    <message>
        <source>There is no printer to print on: install one, or choose Print to File (PDF) in Print Setup</source>
        <translation>没有可用的打印机：请安装一台打印机，或在“打印设置”中选择“打印到文件 (PDF)”</translation>
    </message>
    <message>
        <source>The page has no printable area</source>
        <translation>页面没有可打印区域</translation>
    </message>
    <message>
        <source>Printing failed on %1</source>
        <translation>在 %1 上打印失败</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a private folder of yours</source>
        <translation>它不是您的私有文件夹</translation>
    </message>
    <message>
        <source>Unsaved notes from %1 (%2) were found. Recover them?</source>
        <translation>发现 %1 未保存的笔记（%2）。是否恢复？</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy of the notes in %1: %2</source>
        <translation>无法在 %1 中保存笔记的恢复副本：%2</translation>
    </message>
</context>
<context>
    <name>ScratchpadDocument</name>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>RTF 文档 (*.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Editor:</source>
        <translation>编辑器：</translation>
    </message>
    <message>
        <source> (pasting %1%)</source>
        <translation> (正在粘贴 %1%)</translation>
    </message>
    <message>
        <source> (loading %1%)</source>
        <translation> (正在加载 %1%)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>%1 已被其他程序修改。是否覆盖？</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>是否保存对 %1 的更改？</translation>
    </message>
</context>
<context>
    <name>ScratchpadPane</name>
    <message>
        <source>Search Unsuccessful.</source>
        <translation>找不到要查找的内容。</translation>
    </message>
    <message>
        <source>Result of FindText</source>
        <translation>查找结果</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>Scratchpad Functions</source>
        <translation>便笺功能</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>项目符号</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>亮绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>打印设置(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>全选(&amp;S)</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>字体(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>替换(&amp;R)...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Zarvel Conversion Calculator</source>
        <translation>关于 Zarvel 单位换算计算器</translation>
    </message>
    <message>
        <source>Product Name: Zarvel Conversion Calculator</source>
        <translation>产品名称：Zarvel 单位换算计算器</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Comments Send to:</source>
        <translation>意见反馈请发送至：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TFindDialog</name>
    <message>
        <source>Find</source>
        <translation>查找</translation>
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
        <translation>查找内容(&amp;N)：</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>全字匹配(&amp;W)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>区分大小写(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>查找下一个(&amp;F)</translation>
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
        <translation>Zarvel 单位换算计算器</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Edit (&amp;Calculator)</source>
        <translation>计算器编辑(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit (Scratchpad)</source>
        <translation>便笺编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>计算器(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Scratchpad</source>
        <translation>便笺(&amp;S)</translation>
    </message>
    <message>
        <source>Show H&amp;ints</source>
        <translation>显示提示(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Show &amp;Tape</source>
        <translation>显示计算纸带(&amp;T)</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>总在最前(&amp;P)</translation>
    </message>
</context>
<context>
    <name>TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>全部替换(&amp;A)</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>查找内容(&amp;N)：</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>替换为(&amp;P)：</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>文件超过 %1 字节</translation>
    </message>
    <message>
        <source>It is not a calculation tape</source>
        <translation>该文件不是计算纸带</translation>
    </message>
    <message>
        <source>The calculation tape %1 was not read: %2. The tape starts empty</source>
        <translation>未读取计算纸带 %1：%2。纸带将从空白开始</translation>
    </message>
    <message>
        <source>Cannot keep the calculation tape in %1: %2</source>
        <translation>无法将计算纸带保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>Calculation Tape</source>
        <translation>计算纸带</translation>
    </message>
    <message>
        <source>Calculation tape</source>
        <translation>计算纸带</translation>
    </message>
    <message>
        <source>&amp;Copy All</source>
        <translation>全部复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Send to Scratchpad</source>
        <translation>发送到便笺(&amp;S)</translation>
    </message>
    <message>
        <source>C&amp;lear Tape</source>
        <translation>清除纸带(&amp;L)</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>内存不足，无法打开 %1</translation>
    </message>
    <message>
        <source>%1 is too large to open (%2)</source>
        <translation>%1 太大，无法打开 (%2)</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>加载数据流失败</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>Failed to Save Stream to %1: %2</source>
        <translation>无法将数据流保存到 %1：%2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>无法创建文件 %1：%2</translation>
    </message>
</context>
</TS>
