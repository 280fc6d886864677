<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Переповнення під час обчислень з рухомою комою</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Дорівнює</translation>
    </message>
    <message>
        <source>Sign change</source>
        <translation>Зміна знака</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Квадратний корінь</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Очистити введення</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Обернена величина</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Очистити пам’ять</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Recall Memory</source>
        <translation>Викликати з пам’яті</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Store in Memory</source>
        <translation>Зберегти в пам’яті</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add Memory and Display</source>
        <translation>Додати вміст пам’яті та значення на дисплеї</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Multiply Memory and Display</source>
        <translation>Помножити вміст пам’яті на значення на дисплеї</translation>
    </message>
    <message>
        <source>M/</source>
        <translation>M/</translation>
    </message>
    <message>
        <source>Divide Display by Memory</source>
        <translation>Поділити значення на дисплеї на вміст пам’яті</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract Memory from Display</source>
        <translation>Відняти вміст пам’яті від значення на дисплеї</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Відняти</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Відсоток</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Помножити</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Десятковий роздільник</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Поділити</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>скид</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Memory Contents</source>
        <translation>Вміст пам’яті</translation>
    </message>
    <message>
        <source>Memory contents</source>
        <translation>Вміст пам’яті</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авити</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: zarvel [--help] [--version] [FILE]</source>
        <translation>використання: zarvel [--help] [--version] [FILE]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>порожня назва файлу</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no file name</source>
        <translation>параметр «%1» не приймає назви файлу</translation>
    </message>
    <message>
        <source>more than one file named</source>
        <translation>вказано більше одного файлу</translation>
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
        <translation>Використання: zarvel [FILE]
         або: zarvel --help | --version
Калькулятор-конвертер Zarvel: кишеньковий калькулятор, двадцять одне
двостороннє перетворення одиниць і Нотатник — панель нотаток
із форматуванням тексту.

  FILE           після запуску відкрити FILE у Нотатнику, як командою
                 Файл &gt; Відкрити (файл RTF; будь-який інший файл читається
                 як звичайний текст)
  -h, --help     показати цю довідку і вийти
      --version  показати версію і вийти
  --             кінець параметрів: FILE після нього може починатися з «-»

Файл параметрів %1 зберігається в каталозі, з якого запускається zarvel;
останній збережений там документ знову відкривається під час наступного
запуску.
Параметри &gt; Довідка (F1) відкриває посібник користувача; див. також zarvel(1).
</translation>
    </message>
    <message>
        <source>Released under the MIT License.
</source>
        <translation>Поширюється за ліцензією MIT.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметр «%1» потребує значення</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -session ID, -style NAME and -platform NAME,
are passed to Qt.
</source>
        <translation>
Стандартні параметри Qt, як-от -session ID, -style NAME і -platform NAME,
передаються Qt.
</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>Linear</source>
        <translation>Довжина</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площа</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Об’єм</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Маса</translation>
    </message>
    <message>
        <source>Fluids</source>
        <translation>Рідини</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Потужність</translation>
    </message>
    <message>
        <source>In&lt;-&gt;Cm</source>
        <translation>In&lt;-&gt;Cm</translation>
    </message>
    <message>
        <source>Inches&lt;-&gt;Centimetres</source>
        <translation>Дюйми&lt;-&gt;Сантиметри</translation>
    </message>
    <message>
        <source>Ft&lt;-&gt;M</source>
        <translation>Ft&lt;-&gt;M</translation>
    </message>
    <message>
        <source>Feet&lt;-&gt;Metres</source>
        <translation>Фути&lt;-&gt;Метри</translation>
    </message>
    <message>
        <source>Yd&lt;-&gt;M</source>
        <translation>Yd&lt;-&gt;M</translation>
    </message>
    <message>
        <source>Yards&lt;-&gt;Metres</source>
        <translation>Ярди&lt;-&gt;Метри</translation>
    </message>
    <message>
        <source>Mi&lt;-&gt;Km</source>
        <translation>Mi&lt;-&gt;Km</translation>
    </message>
    <message>
        <source>Miles&lt;-&gt;Kilometers</source>
        <translation>Милі&lt;-&gt;Кілометри</translation>
    </message>
    <message>
        <source>F&lt;-&gt;C</source>
        <translation>F&lt;-&gt;C</translation>
    </message>
    <message>
        <source>Farenheit&lt;-&gt;Celcius</source>
        <translation>Градуси Фаренгейта&lt;-&gt;Градуси Цельсія</translation>
    </message>
    <message>
        <source>Sq.in&lt;-&gt;Sq.cm</source>
        <translation>In²&lt;-&gt;Cm²</translation>
    </message>
    <message>
        <source>Square Inches&lt;-&gt;Square Centimetres</source>
        <translation>Квадратні дюйми&lt;-&gt;Квадратні сантиметри</translation>
    </message>
    <message>
        <source>Sq.ft&lt;-&gt;Sq.m</source>
        <translation>Ft²&lt;-&gt;M²</translation>
    </message>
    <message>
        <source>Square Feet&lt;-&gt;Square Metres</source>
        <translation>Квадратні фути&lt;-&gt;Квадратні метри</translation>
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
        <translation>Квадратні милі&lt;-&gt;Квадратні кілометри</translation>
    </message>
    <message>
        <source>Sq.ac&lt;-&gt;Sq.hc</source>
        <translation>Ac&lt;-&gt;Ha</translation>
    </message>
    <message>
        <source>Square acres&lt;-&gt;Square Hectars</source>
        <translation>Акри&lt;-&gt;Гектари</translation>
    </message>
    <message>
        <source>Cu.in&lt;-&gt;Cu.cm</source>
        <translation>In³&lt;-&gt;Cm³</translation>
    </message>
    <message>
        <source>Cubic Inches&lt;-&gt;Cubic Centimetres</source>
        <translation>Кубічні дюйми&lt;-&gt;Кубічні сантиметри</translation>
    </message>
    <message>
        <source>Cu.ft&lt;-&gt;Cu.m</source>
        <translation>Ft³&lt;-&gt;M³</translation>
    </message>
    <message>
        <source>Cubic Feet&lt;-&gt;Cubic Metres</source>
        <translation>Кубічні фути&lt;-&gt;Кубічні метри</translation>
    </message>
    <message>
        <source>Cu.yd&lt;-&gt;Cu.m</source>
        <translation>Yd³&lt;-&gt;M³</translation>
    </message>
    <message>
        <source>Cubic Yards&lt;-&gt;Cubic Metres</source>
        <translation>Кубічні ярди&lt;-&gt;Кубічні метри</translation>
    </message>
    <message>
        <source>Ounces&lt;-&gt;Grams</source>
        <translation>Унції&lt;-&gt;г</translation>
    </message>
    <message>
        <source>Lbs&lt;-&gt;Kilograms</source>
        <translation>Фунти&lt;-&gt;кг</translation>
    </message>
    <message>
        <source>Pounds&lt;-&gt;Kilograms</source>
        <translation>Фунти&lt;-&gt;Кілограми</translation>
    </message>
    <message>
        <source>Cwt&lt;-&gt;Kilograms</source>
        <translation>Cwt&lt;-&gt;кг</translation>
    </message>
    <message>
        <source>Carret Weight&lt;-&gt;Kilograms</source>
        <translation>Англійські центнери (cwt)&lt;-&gt;Кілограми</translation>
    </message>
    <message>
        <source>Tons&lt;-&gt;Kilograms</source>
        <translation>Тонни&lt;-&gt;кг</translation>
    </message>
    <message>
        <source>Pints&lt;-&gt;Litres</source>
        <translation>Пінти&lt;-&gt;л</translation>
    </message>
    <message>
        <source>Quarts&lt;-&gt;Litres</source>
        <translation>Кварти&lt;-&gt;л</translation>
    </message>
    <message>
        <source>Gallons&lt;-&gt;Litres</source>
        <translation>Галони&lt;-&gt;л</translation>
    </message>
    <message>
        <source>Horsepower&lt;-&gt;Kilowatts</source>
        <translation>К.с.&lt;-&gt;кВт</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Перетворення</translation>
    </message>
    <message>
        <source>Convert to SI</source>
        <translation>Перетворити в СІ</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Калькулятор-конвертер Zarvel</translation>
    </message>
    <message>
        <source>Calculator and Unit Converter</source>
        <translation>Калькулятор і конвертер одиниць</translation>
    </message>
    <message>
        <source>Calculate, convert between imperial and metric units, and keep rich-text notes</source>
        <translation>Обчислення, перетворення між імперськими та метричними одиницями і нотатки з форматуванням тексту</translation>
    </message>
    <message>
        <source>calculator;conversion;units;imperial;metric;notes;RTF;</source>
        <translation>калькулятор;конвертер;перетворення;одиниці;імперські;метричні;нотатки;RTF;</translation>
    </message>
    <message>
        <source>Pocket calculator with unit conversions and a notes pane</source>
        <translation>Кишеньковий калькулятор із перетворенням одиниць і панеллю нотаток</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Zarvel Converter</source>
        <translation>Конвертер Zarvel</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Regular</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Напівжирний</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Напівжирний курсив</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковий</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Синьо-зелений</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Сріблястий</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Салатовий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксія</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Закреслений</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Підкреслений</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Інший...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Ефекти</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Колір:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Зразок</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Накреслення:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Розмір:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Інший</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Zarvel Converter Help</source>
        <translation>Довідка — Конвертер Zarvel</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read. It is looked for in the folder the program was started from, beside the program, and in its installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Довідка недоступна&lt;/h2&gt;&lt;p&gt;Не вдалося знайти або прочитати файл довідки &lt;b&gt;%1&lt;/b&gt;. Його шукають у теці, з якої запущено програму, поруч із програмою та в теці встановлених даних програми.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдалося записати дані до %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Не вдалося записати дані до %1: %2</translation>
    </message>
    <message>
        <source>A settings file cannot hold this section or key name</source>
        <translation>Файл параметрів не може містити таку назву розділу або ключа</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Налаштування друку</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Огляд...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Книжкова</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Альбомна</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Принтер:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Файл:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>Папі&amp;р:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Орієнтація:</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Друк у файл</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Друк у файл (PDF)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не вдалося створити файл %1</translation>
    </message>
    <message>
        <source>Cannot print on the printer %1</source>
        <translation>Не вдалося надрукувати на принтері %1</translation>
    </message>
    <message>
        <source>There is no printer to print on: install one, or choose Print to File (PDF) in Print Setup</source>
        <translation>Немає принтера для друку: встановіть принтер або виберіть «Друк у файл (PDF)» у вікні «Налаштування друку»</translation>
    </message>
    <message>
        <source>The page has no printable area</source>
        <translation>На сторінці немає області друку</translation>
    </message>
    <message>
        <source>Printing failed on %1</source>
        <translation>Помилка друку на %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a private folder of yours</source>
        <translation>це не ваша особиста тека</translation>
    </message>
    <message>
        <source>Unsaved notes from %1 (%2) were found. Recover them?</source>
        <translation>Знайдено незбережені нотатки від %1 (%2). Відновити їх?</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy of the notes in %1: %2</source>
        <translation>Не вдалося зберегти копію нотаток для відновлення в %1: %2</translation>
    </message>
</context>
<context>
    <name>ScratchpadDocument</name>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>Файли RTF (*.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Editor:</source>
        <translation>Редактор:</translation>
    </message>
    <message>
        <source> (pasting %1%)</source>
        <translation> (вставлення %1%)</translation>
    </message>
    <message>
        <source> (loading %1%)</source>
        <translation> (завантаження %1%)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>Файл %1 змінено іншою програмою. Перезаписати його?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>Зберегти зміни у файлі %1?</translation>
    </message>
</context>
<context>
    <name>ScratchpadPane</name>
    <message>
        <source>Search Unsuccessful.</source>
        <translation>Пошук не дав результатів.</translation>
    </message>
    <message>
        <source>Result of FindText</source>
        <translation>Результат пошуку</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>Нотатник</translation>
    </message>
    <message>
        <source>Scratchpad Functions</source>
        <translation>Функції нотатника</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Напівжирний</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Підкреслений</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Маркери</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>За лівим краєм</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>За правим краєм</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Салатовий</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Розмір шрифту</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Відкрити...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Зберегти &amp;як...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>За&amp;крити</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Друк</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>&amp;Налаштування друку...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авити</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ви&amp;далити</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Виділити &amp;все</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>&amp;Шрифт...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Знайти...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Знайти далі</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>За&amp;мінити...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Zarvel Conversion Calculator</source>
        <translation>Про програму Калькулятор-конвертер Zarvel</translation>
    </message>
    <message>
        <source>Product Name: Zarvel Conversion Calculator</source>
        <translation>Продукт: Калькулятор-конвертер Zarvel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версія: %1</translation>
    </message>
    <message>
        <source>Comments Send to:</source>
        <translation>Відгуки надсилайте на адресу:</translation>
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
        <translation>Пошук</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Вгору</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Напрямок</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Знайти:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Лише &amp;цілі слова</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>З урахуванням &amp;регістру</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Знайти &amp;далі</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Калькулятор-конвертер Zarvel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Edit (&amp;Calculator)</source>
        <translation>Зміни (&amp;Калькулятор)</translation>
    </message>
    <message>
        <source>&amp;Edit (Scratchpad)</source>
        <translation>Зміни (&amp;Нотатник)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Калькулятор</translation>
    </message>
    <message>
        <source>&amp;Scratchpad</source>
        <translation>&amp;Нотатник</translation>
    </message>
    <message>
        <source>Show H&amp;ints</source>
        <translation>Показувати &amp;підказки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Пр&amp;о програму...</translation>
    </message>
    <message>
        <source>Show &amp;Tape</source>
        <translation>Показувати &amp;стрічку</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Поверх &amp;усіх вікон</translation>
    </message>
</context>
<context>
    <name>TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Заміна</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>За&amp;мінити</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Замінити вс&amp;е</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Знайти:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Замінити н&amp;а:</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>Файл має понад %1 байтів</translation>
    </message>
    <message>
        <source>It is not a calculation tape</source>
        <translation>Файл не є стрічкою обчислень</translation>
    </message>
    <message>
        <source>The calculation tape %1 was not read: %2. The tape starts empty</source>
        <translation>Стрічку обчислень %1 не прочитано: %2. Стрічка буде порожньою</translation>
    </message>
    <message>
        <source>Cannot keep the calculation tape in %1: %2</source>
        <translation>Не вдалося зберегти стрічку обчислень у %1: %2</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>Calculation Tape</source>
        <translation>Стрічка обчислень</translation>
    </message>
    <message>
        <source>Calculation tape</source>
        <translation>Стрічка обчислень</translation>
    </message>
    <message>
        <source>&amp;Copy All</source>
        <translation>&amp;Копіювати все</translation>
    </message>
    <message>
        <source>&amp;Send to Scratchpad</source>
        <translation>&amp;Надіслати до нотатника</translation>
    </message>
    <message>
        <source>C&amp;lear Tape</source>
        <translation>&amp;Очистити стрічку</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Недостатньо пам’яті, щоб відкрити %1</translation>
    </message>
    <message>
        <source>%1 is too large to open (%2)</source>
        <translation>Файл %1 завеликий, щоб його відкрити (%2)</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Не вдалося завантажити потік даних</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не вдалося відкрити файл %1</translation>
    </message>
    <message>
        <source>Failed to Save Stream to %1: %2</source>
        <translation>Не вдалося зберегти потік даних у %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Не вдалося створити файл %1: %2</translation>
    </message>
</context>
</TS>
