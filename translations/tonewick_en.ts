<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</TS>
