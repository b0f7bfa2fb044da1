<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AttemptText</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>прервана</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>не засчитана</translation>
    </message>
    <message>
        <source>Attempt %1 of %2 by this pupil on this day.</source>
        <translation>Попытка %1 из %2 этого ученика в этот день.</translation>
    </message>
    <message>
        <source>It counts in the chart and the mean grade: it is the day&apos;s best attempt.</source>
        <translation>Она засчитывается в диаграмме и средней оценке: это лучшая попытка дня.</translation>
    </message>
    <message>
        <source>It counts in the chart and the mean grade: it is the day&apos;s last attempt.</source>
        <translation>Она засчитывается в диаграмме и средней оценке: это последняя попытка дня.</translation>
    </message>
    <message>
        <source>It does not count in the chart and the mean grade: another attempt of the day is better, or as good and later.</source>
        <translation>Она не засчитывается в диаграмме и средней оценке: другая попытка дня лучше или так же хороша и сделана позже.</translation>
    </message>
    <message>
        <source>It does not count in the chart and the mean grade: only the day&apos;s last attempt counts.</source>
        <translation>Она не засчитывается в диаграмме и средней оценке: засчитывается только последняя попытка дня.</translation>
    </message>
    <message>
        <source>resumed after a stop</source>
        <translation>продолжена после остановки</translation>
    </message>
    <message>
        <source>ended by a stop</source>
        <translation>прервана остановкой</translation>
    </message>
    <message>
        <source>The program was stopped during the test, and the test went on where it stood.</source>
        <translation>Во время теста программа была остановлена, и тест продолжился с того же места.</translation>
    </message>
    <message>
        <source>The test was interrupted: the pupil ended it early.</source>
        <translation>Тест был прерван: ученик закончил его досрочно.</translation>
    </message>
    <message>
        <source>The test ended when the program was stopped: it was not continued.</source>
        <translation>Тест закончился остановкой программы: его не продолжили.</translation>
    </message>
</context>
<context>
    <name>BadBlock</name>
    <message>
        <source>text outside any test&apos;s block</source>
        <translation>текст вне блоков тестов</translation>
    </message>
    <message>
        <source>the block stops before its end</source>
        <translation>блок обрывается, не дойдя до конца</translation>
    </message>
    <message>
        <source>no line with the pupil, grade and time</source>
        <translation>нет строки с учеником, оценкой и временем</translation>
    </message>
    <message>
        <source>a line the program does not write there</source>
        <translation>строка, которую программа здесь не записывает</translation>
    </message>
    <message>
        <source>longer than any test&apos;s block</source>
        <translation>длиннее любого блока теста</translation>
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
        <translation>Ученик</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Баллы</translation>
    </message>
    <message>
        <source>Time, s</source>
        <translation>Время, с</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>no class</source>
        <translation>без класса</translation>
    </message>
    <message>
        <source>%1, class %2</source>
        <translation>%1, класс %2</translation>
    </message>
    <message>
        <source>Teacher: ______________________________ (signature)</source>
        <translation>Учитель: ______________________________ (подпись)</translation>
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
        <translation>%1: папку нельзя прочитать
</translation>
    </message>
    <message>
        <source>stray lines not listed: %1
</source>
        <translation>посторонних строк не перечислено: %1
</translation>
    </message>
</context>
<context>
    <name>GradeChart</name>
    <message>
        <source>Grades by class</source>
        <translation>Оценки по классам</translation>
    </message>
    <message>
        <source>no class</source>
        <translation>без класса</translation>
    </message>
    <message>
        <source>%1 — tests: %2, mean grade: %3</source>
        <translation>%1 — тестов: %2, средняя оценка: %3</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Тесты</translation>
    </message>
    <message>
        <source>No tests are shown.</source>
        <translation>Тестов не показано.</translation>
    </message>
    <message numerus="yes">
        <source>Grade %1: %n test(s).</source>
        <translation>
            <numerusform>Оценка %1: %n тест.</numerusform>
            <numerusform>Оценка %1: %n теста.</numerusform>
            <numerusform>Оценка %1: %n тестов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JournalModel</name>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Ученик</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Score of 30</source>
        <translation>Баллы из 30</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Seconds used</source>
        <translation>Время, секунд</translation>
    </message>
    <message>
        <source>The last line of the file, with no line end: it may be cut short, a grade of 10 read as 1, or have been typed in by hand.</source>
        <translation>Последняя строка файла, без конца строки: она может быть обрезана (оценка 10 прочитана как 1) или введена вручную.</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Попытка</translation>
    </message>
</context>
<context>
    <name>JournalPrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Напечатано %1</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>to:</source>
        <translation>по:</translation>
    </message>
    <message>
        <source>the same day</source>
        <translation>тот же день</translation>
    </message>
    <message>
        <source>With a later day, the table and the chart show the tests of all the days from the first to this one: a term, a quarter.</source>
        <translation>С более поздним днём таблица и диаграмма показывают тесты всех дней с первого по этот: четверть, полугодие.</translation>
    </message>
    <message>
        <source>Journal — %1</source>
        <translation>Журнал — %1</translation>
    </message>
    <message>
        <source>Pupil&apos;s name</source>
        <translation>Имя ученика</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Класс:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Поиск:</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Чтение папки…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Сохранить как &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>Export to P&amp;DF…</source>
        <translation>Экспорт в P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Computers: %1, folder %2</source>
        <translation>Компьютеров: %1, папка %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read</source>
        <translation>Папку %1 нельзя прочитать</translation>
    </message>
    <message>
        <source>All classes</source>
        <translation>Все классы</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>Все даты</translation>
    </message>
    <message>
        <source>Thermal phenomena: journal</source>
        <translation>Тепловые явления: журнал</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>класс %1</translation>
    </message>
    <message>
        <source>pupils with &quot;%1&quot;</source>
        <translation>ученики с «%1»</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Сохранить как CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The CSV could not be saved there. The journal does not write into the working folder; choose another folder.</source>
        <translation>Не удалось сохранить CSV туда. Журнал не пишет в рабочую папку; выберите другую папку.</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be saved there. The journal does not write into the working folder; choose another folder.</source>
        <translation>Не удалось сохранить PDF туда. Журнал не пишет в рабочую папку; выберите другую папку.</translation>
    </message>
    <message>
        <source>&amp;Open folder…</source>
        <translation>&amp;Открыть папку…</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Stray lines: %1, files left out: %2…</source>
        <translation>Посторонних строк: %1, пропущенных файлов: %2…</translation>
    </message>
    <message>
        <source>CSV saved: %1 results in %2</source>
        <translation>CSV сохранён: результатов %1, файл %2</translation>
    </message>
    <message>
        <source>The table and the chart show the tests of this class, or of all classes.</source>
        <translation>Таблица и диаграмма показывают тесты этого класса или всех классов.</translation>
    </message>
    <message>
        <source>The table and the chart show the tests of this day, or of all days.</source>
        <translation>Таблица и диаграмма показывают тесты этого дня или всех дней.</translation>
    </message>
    <message>
        <source>The table and the chart show only the pupils whose names contain this text.</source>
        <translation>Таблица и диаграмма показывают только тех учеников, в имени которых есть этот текст.</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Результаты тестов</translation>
    </message>
    <message>
        <source>Lists the lines that are not results and the files that gave no results.</source>
        <translation>Показывает строки, которые не являются результатами, и файлы, не давшие результатов.</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet (.xlsx)…</source>
        <translation>Экспорт в &amp;электронную таблицу (.xlsx)…</translation>
    </message>
    <message>
        <source>Spreadsheet saved: %1 results in %2</source>
        <translation>Таблица сохранена: результатов %1, файл %2</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>Экспорт в электронную таблицу</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Книги Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>The spreadsheet could not be saved there. The journal does not write into the working folder; choose another folder.</source>
        <translation>Не удалось сохранить таблицу туда. Журнал не пишет в рабочую папку; выберите другую папку.</translation>
    </message>
    <message>
        <source>Print pre&amp;view…</source>
        <translation>Пред&amp;варительный просмотр…</translation>
    </message>
    <message>
        <source>Class s&amp;heet to sign…</source>
        <translation>&amp;Ведомость класса на подпись…</translation>
    </message>
    <message>
        <source>Thermal phenomena: class sheet, %1</source>
        <translation>Тепловые явления: ведомость класса, %1</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Class sheet</source>
        <translation>Ведомость класса</translation>
    </message>
    <message>
        <source>Best attempt</source>
        <translation>Лучшая попытка</translation>
    </message>
    <message>
        <source>Last attempt</source>
        <translation>Последняя попытка</translation>
    </message>
    <message>
        <source>Which attempt of a day counts</source>
        <translation>Какая попытка дня засчитывается</translation>
    </message>
    <message>
        <source>When a pupil wrote the test more than once on a day, only this attempt counts in the chart and the mean grade; the others stay in the table, greyed.</source>
        <translation>Если ученик писал тест в один день несколько раз, в диаграмме и средней оценке засчитывается только эта попытка; остальные остаются в таблице серыми.</translation>
    </message>
    <message>
        <source>Counts:</source>
        <translation>Засчитывается:</translation>
    </message>
    <message>
        <source>Shown: %1, %2 of %3</source>
        <translation>Показано: %1, %2 из %3</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s)</source>
        <translation>
            <numerusform>%n ученик</numerusform>
            <numerusform>%n ученика</numerusform>
            <numerusform>%n учеников</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test(s)</source>
        <translation>
            <numerusform>%n тест</numerusform>
            <numerusform>%n теста</numerusform>
            <numerusform>%n тестов</numerusform>
        </translation>
    </message>
    <message>
        <source>Tasks: pupils who met them, and their answers</source>
        <translation>Задания: сколько учеников их получили и как ответили</translation>
    </message>
    <message>
        <source>&amp;Grades</source>
        <translation>&amp;Оценки</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Задания</translation>
    </message>
    <message>
        <source>What the class got &amp;wrong…</source>
        <translation>&amp;Разбор заданий класса…</translation>
    </message>
    <message>
        <source>Stray lines: %1, in the protocol: %2, files left out: %3…</source>
        <translation>Посторонних строк: %1, в протоколе: %2, пропущенных файлов: %3…</translation>
    </message>
    <message>
        <source>Thermal phenomena: tasks and answers</source>
        <translation>Тепловые явления: разбор заданий</translation>
    </message>
    <message>
        <source>What the class got wrong</source>
        <translation>Разбор заданий класса</translation>
    </message>
    <message>
        <source>Tests running now</source>
        <translation>Тесты, которые идут сейчас</translation>
    </message>
</context>
<context>
    <name>ResultsFolder</name>
    <message>
        <source>a link, not followed</source>
        <translation>ссылка, по ней не переходим</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>нельзя прочитать</translation>
    </message>
    <message>
        <source>only its first %1 MB read</source>
        <translation>прочитаны только первые %1 МБ</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пустой</translation>
    </message>
    <message>
        <source>no results line</source>
        <translation>нет ни одной строки результатов</translation>
    </message>
</context>
<context>
    <name>RunningTests</name>
    <message>
        <source>a link, not followed</source>
        <translation>ссылка, по ней не переходим</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>нельзя прочитать</translation>
    </message>
    <message>
        <source>written by another version of the program</source>
        <translation>записан другой версией программы</translation>
    </message>
    <message>
        <source>not a checkpoint of this program</source>
        <translation>не сохранённый тест этой программы</translation>
    </message>
    <message>
        <source>empty or cut short</source>
        <translation>пуст или обрезан</translation>
    </message>
    <message>
        <source>too large for a checkpoint</source>
        <translation>слишком велик для сохранённого теста</translation>
    </message>
    <message>
        <source>damaged or edited</source>
        <translation>повреждён или изменён вручную</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: файл теста нельзя прочитать (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, task %3 of %4, %n point(s), %5 left</source>
        <translation>
            <numerusform>%1: %2, задание %3 из %4, %n балл, осталось %5</numerusform>
            <numerusform>%1: %2, задание %3 из %4, %n балла, осталось %5</numerusform>
            <numerusform>%1: %2, задание %3 из %4, %n баллов, осталось %5</numerusform>
        </translation>
    </message>
    <message>
        <source>Tests running now: %1</source>
        <translation>Сейчас идут тесты: %1</translation>
    </message>
</context>
<context>
    <name>StrayLine</name>
    <message>
        <source>empty line</source>
        <translation>пустая строка</translation>
    </message>
    <message>
        <source>longer than any results line</source>
        <translation>длиннее любой строки результатов</translation>
    </message>
    <message>
        <source>no grade at its end</source>
        <translation>в конце нет оценки</translation>
    </message>
    <message>
        <source>grade above 10</source>
        <translation>оценка больше 10</translation>
    </message>
    <message>
        <source>no time used of 600 s</source>
        <translation>нет времени из 600 с</translation>
    </message>
    <message>
        <source>time used above 600 s</source>
        <translation>время больше 600 с</translation>
    </message>
    <message>
        <source>no score of 30</source>
        <translation>нет баллов из 30</translation>
    </message>
    <message>
        <source>score above 30</source>
        <translation>баллов больше 30</translation>
    </message>
    <message>
        <source>no date and time as the program writes them</source>
        <translation>нет даты и времени в том виде, как их пишет программа</translation>
    </message>
    <message>
        <source>no such date or time</source>
        <translation>такой даты или времени нет</translation>
    </message>
    <message>
        <source>no class in brackets</source>
        <translation>нет класса в скобках</translation>
    </message>
    <message>
        <source>no pupil&apos;s name</source>
        <translation>нет имени ученика</translation>
    </message>
</context>
<context>
    <name>StrayLinesDialog</name>
    <message>
        <source>Lines that are not results lines: %1</source>
        <translation>Строк, не являющихся строками результатов: %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Only the first lines of each file are listed; %1 more are not.</source>
        <translation>Перечислены только первые строки каждого файла; ещё %1 не перечислено.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>Stray lines and files left out</source>
        <translation>Посторонние строки и пропущенные файлы</translation>
    </message>
    <message>
        <source>Files that gave no results, or not all of them: %1</source>
        <translation>Файлов без результатов или прочитанных не полностью: %1</translation>
    </message>
    <message>
        <source>Why not a result</source>
        <translation>Почему не результат</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Lines of the protocol that are no test: %1</source>
        <translation>Строк протокола, не относящихся к тестам: %1</translation>
    </message>
    <message>
        <source>Why not a test</source>
        <translation>Почему не тест</translation>
    </message>
</context>
<context>
    <name>TaskAnalysisModel</name>
    <message>
        <source>Task</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Учеников</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Ответов</translation>
    </message>
    <message>
        <source>Full points</source>
        <translation>Полный балл</translation>
    </message>
    <message>
        <source>Partial points</source>
        <translation>Неполный балл</translation>
    </message>
    <message>
        <source>No points</source>
        <translation>Без баллов</translation>
    </message>
    <message>
        <source>%1: no pupil met this task.</source>
        <translation>%1: это задание не досталось ни одному ученику.</translation>
    </message>
    <message>
        <source>%1: %2 pupil(s), %3 answer(s): %4 with full points, %5 with partial points, %6 with none.</source>
        <translation>%1: учеников — %2, ответов — %3: с полным баллом — %4, с неполным — %5, без баллов — %6.</translation>
    </message>
</context>
<context>
    <name>TaskKind</name>
    <message>
        <source>Heating or cooling from the graph</source>
        <translation>Нагревание или охлаждение по графику</translation>
    </message>
    <message>
        <source>Change of internal energy from the graph</source>
        <translation>Изменение внутренней энергии по графику</translation>
    </message>
    <message>
        <source>Graph section of a state of matter</source>
        <translation>Участок графика для агрегатного состояния</translation>
    </message>
    <message>
        <source>State with the greatest or smallest specific heat</source>
        <translation>Состояние с наибольшей или наименьшей удельной теплоёмкостью</translation>
    </message>
    <message>
        <source>Duration of melting, solidification, boiling or condensation</source>
        <translation>Продолжительность плавления, отвердевания, кипения или конденсации</translation>
    </message>
    <message>
        <source>State of matter at a given temperature</source>
        <translation>Агрегатное состояние при данной температуре</translation>
    </message>
    <message>
        <source>Graph section at a given temperature</source>
        <translation>Участок графика при данной температуре</translation>
    </message>
    <message>
        <source>Process at the melting or boiling point</source>
        <translation>Процесс при температуре плавления или кипения</translation>
    </message>
    <message>
        <source>Graph section at the melting or boiling point</source>
        <translation>Участок графика при температуре плавления или кипения</translation>
    </message>
    <message>
        <source>Sign of the internal energy change on boiling away or condensing</source>
        <translation>Знак изменения внутренней энергии при выкипании или конденсации</translation>
    </message>
    <message>
        <source>Internal energy change on boiling away or condensing, in joules</source>
        <translation>Изменение внутренней энергии при выкипании или конденсации, в джоулях</translation>
    </message>
    <message>
        <source>Internal energy change on boiling away or condensing, in kilojoules</source>
        <translation>Изменение внутренней энергии при выкипании или конденсации, в килоджоулях</translation>
    </message>
    <message>
        <source>Other tasks</source>
        <translation>Прочие задания</translation>
    </message>
</context>
<context>
    <name>XlsxCommand</name>
    <message>
        <source>%1: the folder cannot be read
</source>
        <translation>%1: папку нельзя прочитать
</translation>
    </message>
    <message>
        <source>%1: the journal does not write into the working folder
</source>
        <translation>%1: журнал не пишет в рабочую папку
</translation>
    </message>
    <message>
        <source>%1: cannot be written
</source>
        <translation>%1: не удаётся записать
</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <source>absent</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Ученик</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Баллы</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Task analysis</source>
        <translation>Анализ заданий</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Попытка</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The teacher&apos;s journal: the results of every classroom computer in one table.</source>
        <translation>Журнал учителя: результаты всех компьютеров класса в одной таблице.</translation>
    </message>
    <message>
        <source>Write the CSV of all results of the folder to standard output and exit.</source>
        <translation>Вывести CSV всех результатов папки на стандартный вывод и завершить работу.</translation>
    </message>
    <message>
        <source>Choose the working folder</source>
        <translation>Выберите рабочую папку</translation>
    </message>
    <message>
        <source>Write the spreadsheet of all results of the folder, a sheet for each class, to FILE and exit.</source>
        <translation>Записать электронную таблицу всех результатов папки, по листу на класс, в ФАЙЛ и завершить работу.</translation>
    </message>
    <message>
        <source>The working folder. By default --csv and --xlsx read the current folder, and the window opens the folder it showed last or asks for one.</source>
        <translation>Рабочая папка. По умолчанию --csv и --xlsx читают текущую папку, а окно открывает папку, показанную в прошлый раз, или спрашивает её.</translation>
    </message>
</context>
</TS>
