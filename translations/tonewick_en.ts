<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DrillExports</name>
    <message numerus="yes">
        <source>Last recognition run: %n characters, %1 WPM</source>
        <translation>
            <numerusform>Last recognition run: %n characters, %1 WPM</numerusform>
            <numerusform>Last recognition run: %n characters, %1 WPM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last sprint: %n items (%1)</source>
        <extracomment>%1 is what was sent (&quot;Generated callsigns&quot;)</extracomment>
        <translation>
            <numerusform>Last sprint: %n items (%1)</numerusform>
            <numerusform>Last sprint: %n items (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FistTable</name>
    <message numerus="yes">
        <source>%n dit(s)</source>
        <translation>
            <numerusform>%n dit</numerusform>
            <numerusform>%n dits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LessonsWindow</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message numerus="yes">
        <source>The list file holds no callsigns: none of its %n lines is a callsign (letters, digits and strokes, with a letter and a digit).</source>
        <extracomment>the forms for one line and for more read differently in English: &quot;its one line is not a callsign&quot;, &quot;none of its %n lines is a callsign&quot;</extracomment>
        <translation>
            <numerusform>The list file holds no callsigns: its one line is not a callsign (letters, digits and strokes, with a letter and a digit).</numerusform>
            <numerusform>The list file holds no callsigns: none of its %n lines is a callsign (letters, digits and strokes, with a letter and a digit).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PileUpWindow</name>
    <message numerus="yes">
        <source> (%n lines left out: no call or no whole QSO on them)</source>
        <translation>
            <numerusform> (%n line left out: no call or no whole QSO on it)</numerusform>
            <numerusform> (%n lines left out: no call or no whole QSO on them)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stations read%1.%2</source>
        <translation>
            <numerusform>%n station read%1.%2</numerusform>
            <numerusform>%n stations read%1.%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left · %n QSOs</source>
        <translation>
            <numerusform>%1 left · %n QSO</numerusform>
            <numerusform>%1 left · %n QSOs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n points</source>
        <translation>
            <numerusform> · %n point</numerusform>
            <numerusform> · %n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message numerus="yes">
        <source>%1: %2, %n characters sent</source>
        <extracomment>a day&apos;s copying: %1 the day, %2 the accuracy</extracomment>
        <translation>
            <numerusform>%1: %2, %n characters sent</numerusform>
            <numerusform>%1: %2, %n characters sent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sprint(s), best %2 points, up to %3 WPM</source>
        <extracomment>a day&apos;s sprints: %1 the day, %2 the best attempt&apos;s points, %3 the top speed</extracomment>
        <translation>
            <numerusform>%1: %n sprint, best %2 points, up to %3 WPM</numerusform>
            <numerusform>%1: %n sprints, best %2 points, up to %3 WPM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, no key in time</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time</extracomment>
        <translation>
            <numerusform>%1: %2 of %n answers in time, no key in time</numerusform>
            <numerusform>%1: %2 of %n answers in time, no key in time</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, median %3 ms</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time, %3 the median reaction time in milliseconds</extracomment>
        <translation>
            <numerusform>%1: %2 of %n answers in time, median %3 ms</numerusform>
            <numerusform>%1: %2 of %n answers in time, median %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fist score %2, %3 WPM, spaces %4 / %5 / %6 dits (ideal 1 / 3 / 7), %n check(s)</source>
        <extracomment>a day&apos;s sending: %1 the day, %2 the fist score (0 to 100), %3 the speed, %4 to %6 the spaces between elements, characters and words, in dits</extracomment>
        <translation>
            <numerusform>%1: fist score %2, %3 WPM, spaces %4 / %5 / %6 dits (ideal 1 / 3 / 7), %n check</numerusform>
            <numerusform>%1: fist score %2, %3 WPM, spaces %4 / %5 / %6 dits (ideal 1 / 3 / 7), %n checks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right, copy %3</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right, %3 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1: %n QSO, %2 of the log&apos;s fields right, copy %3</numerusform>
            <numerusform>%1: %n QSOs, %2 of the log&apos;s fields right, copy %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right</extracomment>
        <translation>
            <numerusform>%1: %n QSO, %2 of the log&apos;s fields right</numerusform>
            <numerusform>%1: %n QSOs, %2 of the log&apos;s fields right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), copy %2</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1: %n QSO, copy %2</numerusform>
            <numerusform>%1: %n QSOs, copy %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s)</source>
        <extracomment>a day&apos;s QSOs: %1 the day</extracomment>
        <translation>
            <numerusform>%1: %n QSO</numerusform>
            <numerusform>%1: %n QSOs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message numerus="yes">
        <source>%n checks could not be stored in %2 (%3) and are lost</source>
        <extracomment>said on the terminal as the program ends: %2 is the record&apos;s file, %3 why</extracomment>
        <translation>
            <numerusform>%n checks could not be stored in %2 (%3) and are lost</numerusform>
            <numerusform>%n checks could not be stored in %2 (%3) and are lost</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>%1 of %n characters sent right: %2 %</source>
        <extracomment>%1 of the characters sent were copied right, %2 is the share in per cent</extracomment>
        <translation>
            <numerusform>%1 of %n characters sent right: %2 %</numerusform>
            <numerusform>%1 of %n characters sent right: %2 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right, %2 extra: %3 %</source>
        <extracomment>%2 is how many characters were copied where none was sent; they count against the score.</extracomment>
        <translation>
            <numerusform>%1 of %n characters sent right, %2 extra: %3 %</numerusform>
            <numerusform>%1 of %n characters sent right, %2 extra: %3 %</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QsoWindow</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecognitionWindow</name>
    <message numerus="yes">
        <source>%n answered</source>
        <translation>
            <numerusform>%n answered</numerusform>
            <numerusform>%n answered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n in time.</source>
        <extracomment>%1 of the answers came in time</extracomment>
        <translation>
            <numerusform>%1 of %n in time.</numerusform>
            <numerusform>%1 of %n in time.</numerusform>
        </translation>
    </message>
</context>
</TS>
