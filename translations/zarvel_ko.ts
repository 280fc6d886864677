<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>부동 소수점 오버플로</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>CalculatorPanel</name>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>같음</translation>
    </message>
    <message>
        <source>Sign change</source>
        <translation>부호 바꾸기</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>제곱근</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>입력 지우기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>역수</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>메모리 지우기</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Recall Memory</source>
        <translation>메모리 불러오기</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Store in Memory</source>
        <translation>메모리에 저장</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add Memory and Display</source>
        <translation>메모리와 표시 값 더하기</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Multiply Memory and Display</source>
        <translation>메모리와 표시 값 곱하기</translation>
    </message>
    <message>
        <source>M/</source>
        <translation>M/</translation>
    </message>
    <message>
        <source>Divide Display by Memory</source>
        <translation>표시 값을 메모리로 나누기</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract Memory from Display</source>
        <translation>표시 값에서 메모리 빼기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>더하기</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>빼기</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>퍼센트</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>곱하기</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>소수점</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>나누기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>소거</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시창</translation>
    </message>
    <message>
        <source>Memory Contents</source>
        <translation>메모리 내용</translation>
    </message>
    <message>
        <source>Memory contents</source>
        <translation>메모리 내용</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: zarvel [--help] [--version] [FILE]</source>
        <translation>사용법: zarvel [--help] [--version] [FILE]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>알 수 없는 옵션 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>파일 이름이 비어 있음</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no file name</source>
        <translation>&apos;%1&apos; 옵션에는 파일 이름을 지정할 수 없음</translation>
    </message>
    <message>
        <source>more than one file named</source>
        <translation>파일이 두 개 이상 지정됨</translation>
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
        <translation>사용법: zarvel [FILE]
  또는: zarvel --help | --version
Zarvel 단위 변환 계산기: 계산기, 21가지 양방향 단위 변환, 그리고 서식 있는
텍스트 메모 창인 메모장을 제공합니다.

  FILE           시작한 뒤 FILE을 메모장에서 엽니다(파일 &gt; 열기와 같음)
                 (RTF 파일이 아닌 파일은 일반 텍스트로 읽습니다)
  -h, --help     이 도움말을 표시하고 끝냅니다
      --version  버전을 표시하고 끝냅니다
  --             옵션의 끝: 이 뒤에 지정한 FILE은 &apos;-&apos;로 시작해도 됩니다

설정 파일(%1)은 zarvel을 시작한 디렉터리에 보관되며, 마지막으로 저장한
문서도 여기에 기록되어 다음에 시작할 때 다시 열립니다.
옵션 &gt; 도움말(F1)에서 사용자 가이드를 볼 수 있습니다. zarvel(1)도
참조하십시오.
</translation>
    </message>
    <message>
        <source>Released under the MIT License.
</source>
        <translation>MIT 라이선스에 따라 배포됩니다.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>&apos;%1&apos; 옵션에는 값이 필요함</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -session ID, -style NAME and -platform NAME,
are passed to Qt.
</source>
        <translation>
-session ID, -style NAME, -platform NAME 등 Qt 표준 옵션은
Qt에 전달됩니다.
</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>Linear</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>넓이</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>부피</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>무게</translation>
    </message>
    <message>
        <source>Fluids</source>
        <translation>액량</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>동력</translation>
    </message>
    <message>
        <source>In&lt;-&gt;Cm</source>
        <translation>in&lt;-&gt;cm</translation>
    </message>
    <message>
        <source>Inches&lt;-&gt;Centimetres</source>
        <translation>인치&lt;-&gt;센티미터</translation>
    </message>
    <message>
        <source>Ft&lt;-&gt;M</source>
        <translation>ft&lt;-&gt;m</translation>
    </message>
    <message>
        <source>Feet&lt;-&gt;Metres</source>
        <translation>피트&lt;-&gt;미터</translation>
    </message>
    <message>
        <source>Yd&lt;-&gt;M</source>
        <translation>yd&lt;-&gt;m</translation>
    </message>
    <message>
        <source>Yards&lt;-&gt;Metres</source>
        <translation>야드&lt;-&gt;미터</translation>
    </message>
    <message>
        <source>Mi&lt;-&gt;Km</source>
        <translation>mi&lt;-&gt;km</translation>
    </message>
    <message>
        <source>Miles&lt;-&gt;Kilometers</source>
        <translation>마일&lt;-&gt;킬로미터</translation>
    </message>
    <message>
        <source>F&lt;-&gt;C</source>
        <translation>F&lt;-&gt;C</translation>
    </message>
    <message>
        <source>Farenheit&lt;-&gt;Celcius</source>
        <translation>화씨&lt;-&gt;섭씨</translation>
    </message>
    <message>
        <source>Sq.in&lt;-&gt;Sq.cm</source>
        <translation>in²&lt;-&gt;cm²</translation>
    </message>
    <message>
        <source>Square Inches&lt;-&gt;Square Centimetres</source>
        <translation>제곱인치&lt;-&gt;제곱센티미터</translation>
    </message>
    <message>
        <source>Sq.ft&lt;-&gt;Sq.m</source>
        <translation>ft²&lt;-&gt;m²</translation>
    </message>
    <message>
        <source>Square Feet&lt;-&gt;Square Metres</source>
        <translation>제곱피트&lt;-&gt;제곱미터</translation>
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
        <translation>제곱마일&lt;-&gt;제곱킬로미터</translation>
    </message>
    <message>
        <source>Sq.ac&lt;-&gt;Sq.hc</source>
        <translation>ac&lt;-&gt;ha</translation>
    </message>
    <message>
        <source>Square acres&lt;-&gt;Square Hectars</source>
        <translation>에이커&lt;-&gt;헥타르</translation>
    </message>
    <message>
        <source>Cu.in&lt;-&gt;Cu.cm</source>
        <translation>in³&lt;-&gt;cm³</translation>
    </message>
    <message>
        <source>Cubic Inches&lt;-&gt;Cubic Centimetres</source>
        <translation>세제곱인치&lt;-&gt;세제곱센티미터</translation>
    </message>
    <message>
        <source>Cu.ft&lt;-&gt;Cu.m</source>
        <translation>ft³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Feet&lt;-&gt;Cubic Metres</source>
        <translation>세제곱피트&lt;-&gt;세제곱미터</translation>
    </message>
    <message>
        <source>Cu.yd&lt;-&gt;Cu.m</source>
        <translation>yd³&lt;-&gt;m³</translation>
    </message>
    <message>
        <source>Cubic Yards&lt;-&gt;Cubic Metres</source>
        <translation>세제곱야드&lt;-&gt;세제곱미터</translation>
    </message>
    <message>
        <source>Ounces&lt;-&gt;Grams</source>
        <translation>온스&lt;-&gt;그램</translation>
    </message>
    <message>
        <source>Lbs&lt;-&gt;Kilograms</source>
        <translation>파운드&lt;-&gt;kg</translation>
    </message>
    <message>
        <source>Pounds&lt;-&gt;Kilograms</source>
        <translation>파운드&lt;-&gt;킬로그램</translation>
    </message>
    <message>
        <source>Cwt&lt;-&gt;Kilograms</source>
        <translation>cwt&lt;-&gt;kg</translation>
    </message>
    <message>
        <source>Carret Weight&lt;-&gt;Kilograms</source>
        <translation>헌드레드웨이트(cwt)&lt;-&gt;킬로그램</translation>
    </message>
    <message>
        <source>Tons&lt;-&gt;Kilograms</source>
        <translation>영국톤&lt;-&gt;kg</translation>
    </message>
    <message>
        <source>Pints&lt;-&gt;Litres</source>
        <translation>파인트&lt;-&gt;리터</translation>
    </message>
    <message>
        <source>Quarts&lt;-&gt;Litres</source>
        <translation>쿼트&lt;-&gt;리터</translation>
    </message>
    <message>
        <source>Gallons&lt;-&gt;Litres</source>
        <translation>갤런&lt;-&gt;리터</translation>
    </message>
    <message>
        <source>Horsepower&lt;-&gt;Kilowatts</source>
        <translation>마력&lt;-&gt;킬로와트</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>단위 변환</translation>
    </message>
    <message>
        <source>Convert to SI</source>
        <translation>SI 단위로 변환</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel 단위 변환 계산기</translation>
    </message>
    <message>
        <source>Calculator and Unit Converter</source>
        <translation>계산기 및 단위 변환기</translation>
    </message>
    <message>
        <source>Calculate, convert between imperial and metric units, and keep rich-text notes</source>
        <translation>계산하고, 야드파운드법과 미터법 단위를 서로 변환하고, 서식 있는 텍스트 메모를 작성합니다</translation>
    </message>
    <message>
        <source>calculator;conversion;units;imperial;metric;notes;RTF;</source>
        <translation>계산기;단위 변환;변환기;단위;야드파운드법;미터법;메모;RTF;</translation>
    </message>
    <message>
        <source>Pocket calculator with unit conversions and a notes pane</source>
        <translation>단위 변환과 메모 창을 갖춘 계산기</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Zarvel Converter</source>
        <translation>Zarvel 단위 변환기</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Regular</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>굵은 기울임꼴</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>밤색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>올리브색</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>남색</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>자주</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>은색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>라임</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>자홍</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>아쿠아</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>취소선(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>밑줄(&amp;U)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>사용자 지정...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>색(&amp;C):</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>글꼴(&amp;F):</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>글꼴 스타일(&amp;Y):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>크기(&amp;S):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Zarvel Converter Help</source>
        <translation>Zarvel 단위 변환기 도움말</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read. It is looked for in the folder the program was started from, beside the program, and in its installed data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;도움말을 사용할 수 없음&lt;/h2&gt;&lt;p&gt;도움말 파일을 찾을 수 없거나 읽을 수 없습니다: &lt;b&gt;%1&lt;/b&gt;. 도움말 파일은 프로그램을 시작한 폴더, 프로그램이 있는 폴더, 그리고 프로그램이 설치된 데이터 폴더에서 찾습니다.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>A settings file cannot hold this section or key name</source>
        <translation>이 섹션 이름 또는 키 이름은 설정 파일에 저장할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>인쇄 설정</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>찾아보기(&amp;B)...</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>세로(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>가로(&amp;L)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>프린터(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>파일(&amp;F):</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>용지(&amp;A):</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>방향:</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>파일로 인쇄</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>파일로 인쇄 (PDF)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>%1 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot print on the printer %1</source>
        <translation>%1 프린터에서 인쇄할 수 없습니다</translation>
    </message>
    <message>
        <source>There is no printer to print on: install one, or choose Print to File (PDF) in Print Setup</source>
        <translation>인쇄할 프린터가 없습니다. 프린터를 설치하거나 &apos;인쇄 설정&apos;에서 &apos;파일로 인쇄 (PDF)&apos;를 선택하십시오</translation>
    </message>
    <message>
        <source>The page has no printable area</source>
        <translation>페이지에 인쇄 가능한 영역이 없습니다</translation>
    </message>
    <message>
        <source>Printing failed on %1</source>
        <translation>%1에서 인쇄하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a private folder of yours</source>
        <translation>사용자 전용 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>Unsaved notes from %1 (%2) were found. Recover them?</source>
        <translation>%1에 저장되지 않은 메모(%2)가 있습니다. 복구하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Cannot keep a recovery copy of the notes in %1: %2</source>
        <translation>%1에 메모 복구 사본을 보관할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ScratchpadDocument</name>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>서식 있는 텍스트 파일 (*.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Editor:</source>
        <translation>편집기:</translation>
    </message>
    <message>
        <source> (pasting %1%)</source>
        <translation> (붙여넣는 중 %1%)</translation>
    </message>
    <message>
        <source> (loading %1%)</source>
        <translation> (불러오는 중 %1%)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>다른 프로그램에서 %1 파일을 변경했습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>%1의 변경 내용을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ScratchpadPane</name>
    <message>
        <source>Search Unsuccessful.</source>
        <translation>찾는 내용이 없습니다.</translation>
    </message>
    <message>
        <source>Result of FindText</source>
        <translation>찾기 결과</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>메모장</translation>
    </message>
    <message>
        <source>Scratchpad Functions</source>
        <translation>메모장 기능</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>글머리 기호</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데 맞춤</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>라임</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>열기(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>인쇄(&amp;P)</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>인쇄 설정(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>모두 선택(&amp;S)</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>글꼴(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>찾기(&amp;F)...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>바꾸기(&amp;R)...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Zarvel Conversion Calculator</source>
        <translation>Zarvel 단위 변환 계산기 정보</translation>
    </message>
    <message>
        <source>Product Name: Zarvel Conversion Calculator</source>
        <translation>제품 이름: Zarvel 단위 변환 계산기</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>버전: %1</translation>
    </message>
    <message>
        <source>Comments Send to:</source>
        <translation>의견 보낼 곳:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TFindDialog</name>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>위로(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>아래로(&amp;D)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>찾을 내용(&amp;N):</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>단어 단위로 찾기(&amp;W)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>대/소문자 구분(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>다음 찾기(&amp;F)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zarvel Conversion Calculator</source>
        <translation>Zarvel 단위 변환 계산기</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Edit (&amp;Calculator)</source>
        <translation>계산기 편집(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit (Scratchpad)</source>
        <translation>메모장 편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>계산기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Scratchpad</source>
        <translation>메모장(&amp;S)</translation>
    </message>
    <message>
        <source>Show H&amp;ints</source>
        <translation>힌트 표시(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Show &amp;Tape</source>
        <translation>계산 테이프 표시(&amp;T)</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>항상 위에 표시(&amp;P)</translation>
    </message>
</context>
<context>
    <name>TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>모두 바꾸기(&amp;A)</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>찾을 내용(&amp;N):</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>바꿀 내용(&amp;P):</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>파일이 %1바이트를 넘습니다</translation>
    </message>
    <message>
        <source>It is not a calculation tape</source>
        <translation>계산 테이프 파일이 아닙니다</translation>
    </message>
    <message>
        <source>The calculation tape %1 was not read: %2. The tape starts empty</source>
        <translation>%1의 계산 테이프를 읽지 않았습니다: %2. 빈 테이프로 시작합니다</translation>
    </message>
    <message>
        <source>Cannot keep the calculation tape in %1: %2</source>
        <translation>%1에 계산 테이프를 저장할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>Calculation Tape</source>
        <translation>계산 테이프</translation>
    </message>
    <message>
        <source>Calculation tape</source>
        <translation>계산 테이프</translation>
    </message>
    <message>
        <source>&amp;Copy All</source>
        <translation>모두 복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Send to Scratchpad</source>
        <translation>메모장으로 보내기(&amp;S)</translation>
    </message>
    <message>
        <source>C&amp;lear Tape</source>
        <translation>테이프 지우기(&amp;L)</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>메모리가 부족하여 %1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is too large to open (%2)</source>
        <translation>%1 파일이 너무 커서 열 수 없습니다(%2)</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>스트림을 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to Save Stream to %1: %2</source>
        <translation>스트림을 %1에 저장하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>%1 파일을 만들 수 없습니다: %2</translation>
    </message>
</context>
</TS>
