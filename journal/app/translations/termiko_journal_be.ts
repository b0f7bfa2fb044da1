<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="be_BY">
<context>
    <name>AttemptText</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>перарвана</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>не залічана</translation>
    </message>
    <message>
        <source>Attempt %1 of %2 by this pupil on this day.</source>
        <translation>Спроба %1 з %2 гэтага вучня ў гэты дзень.</translation>
    </message>
    <message>
        <source>It counts in the chart and the mean grade: it is the day&apos;s best attempt.</source>
        <translation>Яна залічваецца ў дыяграме і сярэдняй адзнацы: гэта лепшая спроба дня.</translation>
    </message>
    <message>
        <source>It counts in the chart and the mean grade: it is the day&apos;s last attempt.</source>
        <translation>Яна залічваецца ў дыяграме і сярэдняй адзнацы: гэта апошняя спроба дня.</translation>
    </message>
    <message>
        <source>It does not count in the chart and the mean grade: another attempt of the day is better, or as good and later.</source>
        <translation>Яна не залічваецца ў дыяграме і сярэдняй адзнацы: іншая спроба дня лепшая або такая ж добрая і зроблена пазней.</translation>
    </message>
    <message>
        <source>It does not count in the chart and the mean grade: only the day&apos;s last attempt counts.</source>
        <translation>Яна не залічваецца ў дыяграме і сярэдняй адзнацы: залічваецца толькі апошняя спроба дня.</translation>
    </message>
    <message>
        <source>resumed after a stop</source>
        <translation>працягнута пасля спынення</translation>
    </message>
    <message>
        <source>ended by a stop</source>
        <translation>перарвана спыненнем</translation>
    </message>
    <message>
        <source>The program was stopped during the test, and the test went on where it stood.</source>
        <translation>Падчас тэсту праграма была спынена, і тэст працягнуўся з таго ж месца.</translation>
    </message>
    <message>
        <source>The test was interrupted: the pupil ended it early.</source>
        <translation>Тэст быў перарваны: вучань скончыў яго датэрмінова.</translation>
    </message>
    <message>
        <source>The test ended when the program was stopped: it was not continued.</source>
        <translation>Тэст скончыўся спыненнем праграмы: яго не працягнулі.</translation>
    </message>
</context>
<context>
    <name>BadBlock</name>
    <message>
        <source>text outside any test&apos;s block</source>
        <translation>тэкст па-за блокамі тэстаў</translation>
    </message>
    <message>
        <source>the block stops before its end</source>
        <translation>блок абрываецца, не дайшоўшы да канца</translation>
    </message>
    <message>
        <source>no line with the pupil, grade and time</source>
        <translation>няма радка з вучнем, адзнакай і часам</translation>
    </message>
    <message>
        <source>a line the program does not write there</source>
        <translation>радок, якога праграма тут не запісвае</translation>
    </message>
    <message>
        <source>longer than any test&apos;s block</source>
        <translation>даўжэйшы за любы блок тэсту</translation>
    </message>
</context>
<context>
    <name>ClassSheetPrinter</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Вучань</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Адзнака</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Балы</translation>
    </message>
    <message>
        <source>Time, s</source>
        <translation>Час, с</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>адсутнічае</translation>
    </message>
    <message>
        <source>no class</source>
        <translation>без класа</translation>
    </message>
    <message>
        <source>%1, class %2</source>
        <translation>%1, клас %2</translation>
    </message>
    <message>
        <source>Teacher: ______________________________ (signature)</source>
        <translation>Настаўнік: ______________________________ (подпіс)</translation>
    </message>
    <message>
        <source>Date: ____________________</source>
        <translation>Дата: ____________________</translation>
    </message>
</context>
<context>
    <name>CsvCommand</name>
    <message>
        <source>%1: the folder cannot be read
</source>
        <translation>%1: тэчку немагчыма прачытаць
</translation>
    </message>
    <message>
        <source>stray lines not listed: %1
</source>
        <translation>старонніх радкоў не пералічана: %1
</translation>
    </message>
</context>
<context>
    <name>GradeChart</name>
    <message>
        <source>Grades by class</source>
        <translation>Адзнакі па класах</translation>
    </message>
    <message>
        <source>no class</source>
        <translation>без класа</translation>
    </message>
    <message>
        <source>%1 — tests: %2, mean grade: %3</source>
        <translation>%1 — тэстаў: %2, сярэдняя адзнака: %3</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Адзнака</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Тэсты</translation>
    </message>
    <message>
        <source>No tests are shown.</source>
        <translation>Тэстаў не паказана.</translation>
    </message>
    <message numerus="yes">
        <source>Grade %1: %n test(s).</source>
        <translation>
            <numerusform>Адзнака %1: %n тэст.</numerusform>
            <numerusform>Адзнака %1: %n тэсты.</numerusform>
            <numerusform>Адзнака %1: %n тэстаў.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JournalModel</name>
    <message>
        <source>Computer</source>
        <translation>Камп&apos;ютар</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Вучань</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата і час</translation>
    </message>
    <message>
        <source>Score of 30</source>
        <translation>Балы з 30</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Адзнака</translation>
    </message>
    <message>
        <source>Seconds used</source>
        <translation>Час, секунд</translation>
    </message>
    <message>
        <source>The last line of the file, with no line end: it may be cut short, a grade of 10 read as 1, or have been typed in by hand.</source>
        <translation>Апошні радок файла, без канца радка: ён можа быць абрэзаны (адзнака 10 прачытана як 1) або ўведзены ўручную.</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Спроба</translation>
    </message>
</context>
<context>
    <name>JournalPrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Старонка %1 з %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Надрукавана %1</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>to:</source>
        <translation>па:</translation>
    </message>
    <message>
        <source>the same day</source>
        <translation>той жа дзень</translation>
    </message>
    <message>
        <source>With a later day, the table and the chart show the tests of all the days from the first to this one: a term, a quarter.</source>
        <translation>З пазнейшым днём табліца і дыяграма паказваюць тэсты ўсіх дзён з першага па гэты: чвэрць, паўгоддзе.</translation>
    </message>
    <message>
        <source>Journal — %1</source>
        <translation>Журнал — %1</translation>
    </message>
    <message>
        <source>Pupil&apos;s name</source>
        <translation>Імя вучня</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Клас:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Пошук:</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Чытанне тэчкі…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Захаваць як &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Друк…</translation>
    </message>
    <message>
        <source>Export to P&amp;DF…</source>
        <translation>Экспарт у P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выхад</translation>
    </message>
    <message>
        <source>Computers: %1, folder %2</source>
        <translation>Камп&apos;ютараў: %1, тэчка %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read</source>
        <translation>Тэчку %1 немагчыма прачытаць</translation>
    </message>
    <message>
        <source>All classes</source>
        <translation>Усе класы</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>Усе даты</translation>
    </message>
    <message>
        <source>Thermal phenomena: journal</source>
        <translation>Цеплавыя з&apos;явы: журнал</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>клас %1</translation>
    </message>
    <message>
        <source>pupils with &quot;%1&quot;</source>
        <translation>вучні з «%1»</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Захаваць як CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The CSV could not be saved there. The journal does not write into the working folder; choose another folder.</source>
        <translation>Не атрымалася захаваць CSV туды. Журнал не піша ў працоўную тэчку; выберыце іншую тэчку.</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Экспарт у PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be saved there. The journal does not write into the working folder; choose another folder.</source>
        <translation>Не атрымалася захаваць PDF туды. Журнал не піша ў працоўную тэчку; выберыце іншую тэчку.</translation>
    </message>
    <message>
        <source>&amp;Open folder…</source>
        <translation>&amp;Адкрыць тэчку…</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Адкрыць тэчку</translation>
    </message>
    <message>
        <source>Stray lines: %1, files left out: %2…</source>
        <translation>Старонніх радкоў: %1, прапушчаных файлаў: %2…</translation>
    </message>
    <message>
        <source>CSV saved: %1 results in %2</source>
        <translation>CSV захаваны: вынікаў %1, файл %2</translation>
    </message>
    <message>
        <source>The table and the chart show the tests of this class, or of all classes.</source>
        <translation>Табліца і дыяграма паказваюць тэсты гэтага класа або ўсіх класаў.</translation>
    </message>
    <message>
        <source>The table and the chart show the tests of this day, or of all days.</source>
        <translation>Табліца і дыяграма паказваюць тэсты гэтага дня або ўсіх дзён.</translation>
    </message>
    <message>
        <source>The table and the chart show only the pupils whose names contain this text.</source>
        <translation>Табліца і дыяграма паказваюць толькі тых вучняў, у імені якіх ёсць гэты тэкст.</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Вынікі тэстаў</translation>
    </message>
    <message>
        <source>Lists the lines that are not results and the files that gave no results.</source>
        <translation>Паказвае радкі, якія не з&apos;яўляюцца вынікамі, і файлы, якія не далі вынікаў.</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet (.xlsx)…</source>
        <translation>Экспарт у &amp;электронную табліцу (.xlsx)…</translation>
    </message>
    <message>
        <source>Spreadsheet saved: %1 results in %2</source>
        <translation>Табліца захавана: вынікаў %1, файл %2</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>Экспарт у электронную табліцу</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Кнігі Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>The spreadsheet could not be saved there. The journal does not write into the working folder; choose another folder.</source>
        <translation>Не атрымалася захаваць табліцу туды. Журнал не піша ў працоўную тэчку; выберыце іншую тэчку.</translation>
    </message>
    <message>
        <source>Print pre&amp;view…</source>
        <translation>Папя&amp;рэдні прагляд…</translation>
    </message>
    <message>
        <source>Class s&amp;heet to sign…</source>
        <translation>&amp;Ведамасць класа на подпіс…</translation>
    </message>
    <message>
        <source>Thermal phenomena: class sheet, %1</source>
        <translation>Цеплавыя з&apos;явы: ведамасць класа, %1</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Папярэдні прагляд</translation>
    </message>
    <message>
        <source>Class sheet</source>
        <translation>Ведамасць класа</translation>
    </message>
    <message>
        <source>Best attempt</source>
        <translation>Лепшая спроба</translation>
    </message>
    <message>
        <source>Last attempt</source>
        <translation>Апошняя спроба</translation>
    </message>
    <message>
        <source>Which attempt of a day counts</source>
        <translation>Якая спроба дня залічваецца</translation>
    </message>
    <message>
        <source>When a pupil wrote the test more than once on a day, only this attempt counts in the chart and the mean grade; the others stay in the table, greyed.</source>
        <translation>Калі вучань пісаў тэст у адзін дзень некалькі разоў, у дыяграме і сярэдняй адзнацы залічваецца толькі гэтая спроба; астатнія застаюцца ў табліцы шэрымі.</translation>
    </message>
    <message>
        <source>Counts:</source>
        <translation>Залічваецца:</translation>
    </message>
    <message>
        <source>Shown: %1, %2 of %3</source>
        <translation>Паказана: %1, %2 з %3</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s)</source>
        <translation>
            <numerusform>%n вучань</numerusform>
            <numerusform>%n вучні</numerusform>
            <numerusform>%n вучняў</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test(s)</source>
        <translation>
            <numerusform>%n тэст</numerusform>
            <numerusform>%n тэсты</numerusform>
            <numerusform>%n тэстаў</numerusform>
        </translation>
    </message>
    <message>
        <source>Tasks: pupils who met them, and their answers</source>
        <translation>Заданні: колькі вучняў іх атрымалі і як адказалі</translation>
    </message>
    <message>
        <source>&amp;Grades</source>
        <translation>&amp;Адзнакі</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Заданні</translation>
    </message>
    <message>
        <source>What the class got &amp;wrong…</source>
        <translation>&amp;Разбор заданняў класа…</translation>
    </message>
    <message>
        <source>Stray lines: %1, in the protocol: %2, files left out: %3…</source>
        <translation>Старонніх радкоў: %1, у пратаколе: %2, прапушчаных файлаў: %3…</translation>
    </message>
    <message>
        <source>Thermal phenomena: tasks and answers</source>
        <translation>Цеплавыя з&apos;явы: разбор заданняў</translation>
    </message>
    <message>
        <source>What the class got wrong</source>
        <translation>Разбор заданняў класа</translation>
    </message>
    <message>
        <source>Tests running now</source>
        <translation>Тэсты, якія ідуць зараз</translation>
    </message>
</context>
<context>
    <name>ResultsFolder</name>
    <message>
        <source>a link, not followed</source>
        <translation>спасылка, па ёй не пераходзім</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звычайны файл</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>немагчыма прачытаць</translation>
    </message>
    <message>
        <source>only its first %1 MB read</source>
        <translation>прачытаны толькі першыя %1 МБ</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусты</translation>
    </message>
    <message>
        <source>no results line</source>
        <translation>няма ніводнага радка вынікаў</translation>
    </message>
</context>
<context>
    <name>RunningTests</name>
    <message>
        <source>a link, not followed</source>
        <translation>спасылка, па ёй не пераходзім</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звычайны файл</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>немагчыма прачытаць</translation>
    </message>
    <message>
        <source>written by another version of the program</source>
        <translation>запісаны іншай версіяй праграмы</translation>
    </message>
    <message>
        <source>not a checkpoint of this program</source>
        <translation>не захаваны тэст гэтай праграмы</translation>
    </message>
    <message>
        <source>empty or cut short</source>
        <translation>пусты або абрэзаны</translation>
    </message>
    <message>
        <source>too large for a checkpoint</source>
        <translation>занадта вялікі для захаванага тэсту</translation>
    </message>
    <message>
        <source>damaged or edited</source>
        <translation>пашкоджаны або зменены ўручную</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: файл тэсту немагчыма прачытаць (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, task %3 of %4, %n point(s), %5 left</source>
        <translation>
            <numerusform>%1: %2, заданне %3 з %4, %n бал, засталося %5</numerusform>
            <numerusform>%1: %2, заданне %3 з %4, %n балы, засталося %5</numerusform>
            <numerusform>%1: %2, заданне %3 з %4, %n балаў, засталося %5</numerusform>
        </translation>
    </message>
    <message>
        <source>Tests running now: %1</source>
        <translation>Зараз ідуць тэсты: %1</translation>
    </message>
</context>
<context>
    <name>StrayLine</name>
    <message>
        <source>empty line</source>
        <translation>пусты радок</translation>
    </message>
    <message>
        <source>longer than any results line</source>
        <translation>даўжэйшы за любы радок вынікаў</translation>
    </message>
    <message>
        <source>no grade at its end</source>
        <translation>у канцы няма адзнакі</translation>
    </message>
    <message>
        <source>grade above 10</source>
        <translation>адзнака большая за 10</translation>
    </message>
    <message>
        <source>no time used of 600 s</source>
        <translation>няма часу з 600 с</translation>
    </message>
    <message>
        <source>time used above 600 s</source>
        <translation>час большы за 600 с</translation>
    </message>
    <message>
        <source>no score of 30</source>
        <translation>няма балаў з 30</translation>
    </message>
    <message>
        <source>score above 30</source>
        <translation>балаў больш за 30</translation>
    </message>
    <message>
        <source>no date and time as the program writes them</source>
        <translation>няма даты і часу ў тым выглядзе, як іх піша праграма</translation>
    </message>
    <message>
        <source>no such date or time</source>
        <translation>такой даты або часу няма</translation>
    </message>
    <message>
        <source>no class in brackets</source>
        <translation>няма класа ў дужках</translation>
    </message>
    <message>
        <source>no pupil&apos;s name</source>
        <translation>няма імя вучня</translation>
    </message>
</context>
<context>
    <name>StrayLinesDialog</name>
    <message>
        <source>Lines that are not results lines: %1</source>
        <translation>Радкоў, якія не з&apos;яўляюцца радкамі вынікаў: %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Камп&apos;ютар</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Радок</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Тэкст</translation>
    </message>
    <message>
        <source>Only the first lines of each file are listed; %1 more are not.</source>
        <translation>Пералічаны толькі першыя радкі кожнага файла; яшчэ %1 не пералічана.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Прычына</translation>
    </message>
    <message>
        <source>Stray lines and files left out</source>
        <translation>Староннія радкі і прапушчаныя файлы</translation>
    </message>
    <message>
        <source>Files that gave no results, or not all of them: %1</source>
        <translation>Файлаў без вынікаў або прачытаных не цалкам: %1</translation>
    </message>
    <message>
        <source>Why not a result</source>
        <translation>Чаму не вынік</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыць</translation>
    </message>
    <message>
        <source>Lines of the protocol that are no test: %1</source>
        <translation>Радкоў пратакола, якія не адносяцца да тэстаў: %1</translation>
    </message>
    <message>
        <source>Why not a test</source>
        <translation>Чаму не тэст</translation>
    </message>
</context>
<context>
    <name>TaskAnalysisModel</name>
    <message>
        <source>Task</source>
        <translation>Заданне</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Вучняў</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Адказаў</translation>
    </message>
    <message>
        <source>Full points</source>
        <translation>Поўны бал</translation>
    </message>
    <message>
        <source>Partial points</source>
        <translation>Няпоўны бал</translation>
    </message>
    <message>
        <source>No points</source>
        <translation>Без балаў</translation>
    </message>
    <message>
        <source>%1: no pupil met this task.</source>
        <translation>%1: гэта заданне не дасталася ніводнаму вучню.</translation>
    </message>
    <message>
        <source>%1: %2 pupil(s), %3 answer(s): %4 with full points, %5 with partial points, %6 with none.</source>
        <translation>%1: вучняў — %2, адказаў — %3: з поўным балам — %4, з няпоўным — %5, без балаў — %6.</translation>
    </message>
</context>
<context>
    <name>TaskKind</name>
    <message>
        <source>Heating or cooling from the graph</source>
        <translation>Награванне або ахаладжэнне па графіку</translation>
    </message>
    <message>
        <source>Change of internal energy from the graph</source>
        <translation>Змяненне ўнутранай энергіі па графіку</translation>
    </message>
    <message>
        <source>Graph section of a state of matter</source>
        <translation>Участак графіка для агрэгатнага стану</translation>
    </message>
    <message>
        <source>State with the greatest or smallest specific heat</source>
        <translation>Стан з найбольшай або найменшай удзельнай цеплаёмістасцю</translation>
    </message>
    <message>
        <source>Duration of melting, solidification, boiling or condensation</source>
        <translation>Працягласць плаўлення, крышталізацыі, кіпення або кандэнсацыі</translation>
    </message>
    <message>
        <source>State of matter at a given temperature</source>
        <translation>Агрэгатны стан пры дадзенай тэмпературы</translation>
    </message>
    <message>
        <source>Graph section at a given temperature</source>
        <translation>Участак графіка пры дадзенай тэмпературы</translation>
    </message>
    <message>
        <source>Process at the melting or boiling point</source>
        <translation>Працэс пры тэмпературы плаўлення або кіпення</translation>
    </message>
    <message>
        <source>Graph section at the melting or boiling point</source>
        <translation>Участак графіка пры тэмпературы плаўлення або кіпення</translation>
    </message>
    <message>
        <source>Sign of the internal energy change on boiling away or condensing</source>
        <translation>Знак змянення ўнутранай энергіі пры выкіпанні або кандэнсацыі</translation>
    </message>
    <message>
        <source>Internal energy change on boiling away or condensing, in joules</source>
        <translation>Змяненне ўнутранай энергіі пры выкіпанні або кандэнсацыі, у джоулях</translation>
    </message>
    <message>
        <source>Internal energy change on boiling away or condensing, in kilojoules</source>
        <translation>Змяненне ўнутранай энергіі пры выкіпанні або кандэнсацыі, у кіладжоулях</translation>
    </message>
    <message>
        <source>Other tasks</source>
        <translation>Іншыя заданні</translation>
    </message>
</context>
<context>
    <name>XlsxCommand</name>
    <message>
        <source>%1: the folder cannot be read
</source>
        <translation>%1: тэчку немагчыма прачытаць
</translation>
    </message>
    <message>
        <source>%1: the journal does not write into the working folder
</source>
        <translation>%1: журнал не піша ў працоўную тэчку
</translation>
    </message>
    <message>
        <source>%1: cannot be written
</source>
        <translation>%1: немагчыма запісаць
</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <source>absent</source>
        <translation>адсутнічае</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Камп&apos;ютар</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Вучань</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата і час</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Балы</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Адзнака</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Task analysis</source>
        <translation>Аналіз заданняў</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Спроба</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The teacher&apos;s journal: the results of every classroom computer in one table.</source>
        <translation>Журнал настаўніка: вынікі ўсіх камп&apos;ютараў класа ў адной табліцы.</translation>
    </message>
    <message>
        <source>Write the CSV of all results of the folder to standard output and exit.</source>
        <translation>Вывесці CSV усіх вынікаў тэчкі на стандартны вывад і завяршыць работу.</translation>
    </message>
    <message>
        <source>Choose the working folder</source>
        <translation>Выберыце працоўную тэчку</translation>
    </message>
    <message>
        <source>Write the spreadsheet of all results of the folder, a sheet for each class, to FILE and exit.</source>
        <translation>Запісаць электронную табліцу ўсіх вынікаў тэчкі, па лісце на клас, у ФАЙЛ і завяршыць работу.</translation>
    </message>
    <message>
        <source>The working folder. By default --csv and --xlsx read the current folder, and the window opens the folder it showed last or asks for one.</source>
        <translation>Працоўная тэчка. Па змаўчанні --csv і --xlsx чытаюць бягучую тэчку, а акно адкрывае тэчку, паказаную ў мінулы раз, або пытаецца яе.</translation>
    </message>
</context>
</TS>
