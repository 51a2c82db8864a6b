<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>About</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;A Morse code trainer for amateur-radio operators.&lt;/p&gt;&lt;p&gt;Sound output in use: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is built on these free libraries:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2: the windows. GNU Lesser General Public License v3.0 (LGPL-3.0).&lt;/li&gt;&lt;li&gt;RtMidi %3: the MIDI ports. The RtMidi licence (MIT-style).&lt;/li&gt;&lt;li&gt;FluidSynth %4: the built-in synthesizer. GNU Lesser General Public License v2.1 (LGPL-2.1).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>0 (off) or a number from %1 to %2</source>
        <extracomment>what --effective takes, after &quot;--effective must be&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write FILE as Morse code to OUT and exit. The type follows OUT&apos;s extension: .wav, .flac, .ogg, .mp3, .opus (audio) or .mid (MIDI).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT</source>
        <extracomment>the name the help gives the file --export writes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick length in ms, %1 to %2 (a dit is two ticks).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>the value of --tick, in milliseconds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character speed in words per minute, %1 to %2 (instead of --tick).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>the value of --wpm, a number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective speed in words per minute with longer gaps, %1 to %2; 0 is off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPM</source>
        <extracomment>the value of --effective, in words per minute</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI note of the tone, %1 to %2 (60 is middle C).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE</source>
        <extracomment>the value of --pitch, a MIDI note number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General MIDI program, %1 to %2 (81 is Lead 1, square).</source>
        <extracomment>&quot;Lead 1, square&quot; is the instrument&apos;s General MIDI name, which synthesizers show in English</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <extracomment>the value of --instrument, a General MIDI program number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the sound outputs and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>the name the help gives the file to open; &quot;FILE&quot; in the texts above is the same</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be %2</source>
        <extracomment>%1 is the option&apos;s name, %2 what it takes (&quot;a number from 12 to 120&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export needs the text FILE to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one FILE can be exported at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tick and --wpm cannot be given together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 only goes with --export</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one FILE can be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be %2 or %3</source>
        <extracomment>%1 is the option&apos;s name, %2 and %3 the words it takes, typed as they stand</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be one of %2</source>
        <extracomment>%1 is the option&apos;s name, %2 the bandwidths it takes (&quot;250, 500, 2400&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The click-free sine tone at HZ, %1 to %2 (instead of the instrument).</source>
        <extracomment>HZ is the name the help gives the option&apos;s value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HZ</source>
        <extracomment>the value of --tone and --filter, in hertz</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise and fall time of the click-free tone in ms, %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band noise at this signal-to-noise ratio in dB (noise counted in 500 Hz), %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB</source>
        <extracomment>the value of --snr, in decibels</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver filter bandwidth in Hz: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fading: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RATE</source>
        <extracomment>the value of --qsb, how fast the signal fades</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static crashes: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>the value of --qrn and --qrm, how much of it there is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other stations: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed of the band&apos;s random draws: the same seed gives the same sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is the file named on the command line, %2 why it cannot be read</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting %1: %2%</source>
        <extracomment>a line that counts up while the command line exports: %1 is the file written, %2 how much of it is done, in per cent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonewick, a Morse code trainer. Starts with FILE loaded; with --export, writes the Morse code of FILE (or a spoken set, with --spoken or --spoken-set) to OUT and exits, without a window.</source>
        <extracomment>FILE and OUT are the names the help gives the arguments</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContestLogs</name>
    <message>
        <source>Reading the contest log was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a Cabrillo contest log: it does not begin with START-OF-LOG:.</source>
        <extracomment>START-OF-LOG: is how a Cabrillo log begins, as it stands</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contest log could not be read to its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign that could be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contest log %1 is not a file that can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contest log %1 cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a contest log file first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>a row of an unknown kind, &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a country row has 7 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a country needs an id of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a continent (NA SA EU AF AS OC) and zones (CQ 1-40, ITU 1-90) needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no prefix or range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the prefix %1 belongs to another country already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an area row has 6 cells and names a known country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an area needs its zones (CQ 1-40, ITU 1-90)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the area %1 of %2 is named twice</source>
        <extracomment>%1 is an area&apos;s key, %2 its country&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an area of %1 names the state %2, which has no row</source>
        <extracomment>%1 is a country&apos;s id, %2 a state&apos;s code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a state row has 5 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a state needs its zones and at least one section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the state %1 is named twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither [id] nor &quot;key = value&quot; inside a contest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value %2 takes</source>
        <extracomment>%1 is a value, %2 the key of the contests file it was given to</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a contest needs an id of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the contest %1 needs title, cq and tu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the contest %1 needs powers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the contest %1 needs members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the contest %1 needs transmitters and categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name in capitals, then &apos;| ids&apos; or nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found with the program&apos;s data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the data file, %2 the row left out and why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>a row of a data file left out: %1 the line&apos;s number, %2 what is wrong with it</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>how a day is written in the Progress window&apos;s figures, lists and date boxes, as QDate::toString takes it (dd.MM.yyyy, yyyy/MM/dd)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <extracomment>how a day and a time are written (a best sprint&apos;s), as QDateTime::toString takes it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMM d yyyy</source>
        <extracomment>a day on a chart&apos;s axis, as QDate::toString takes it: MMM is the month&apos;s short name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMM d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiskWrites</name>
    <message>
        <source>the disk is full</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission to write there is denied</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file would grow past the largest size allowed</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrillExports</name>
    <message>
        <source>lesson %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your own characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM</source>
        <extracomment>%1 is &quot;lesson 5&quot; or &quot;your own characters&quot;, %2 the characters&apos; speed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM (%3 WPM effective)</source>
        <extracomment>as above, and %3 the effective speed of the longer gaps</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last groups of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last sprint&apos;s items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2 (%3 WPM)</source>
        <extracomment>a line of the answer key: the item&apos;s number, what was sent, its speed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last recognition run&apos;s characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Last recognition run: %n characters, %1 WPM</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last sprint: %n items (%1)</source>
        <extracomment>%1 is what was sent (&quot;Generated callsigns&quot;)</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the file is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sound clip at %1 Hz cannot be exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sound clip could not be converted to %1 Hz: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a WAV file holds at most %1 MiB and this one would take %2 MiB; FLAC, Ogg, MP3 and Opus files hold more</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would take %1 MiB and the disk has %2 MiB free</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.wav, .flac, .ogg, .mp3, .opus or .mid</source>
        <extracomment>the endings of the names of the files an export writes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in %2</source>
        <extracomment>%2 is the list of the names&apos; endings, &quot;.wav, .flac, .ogg, .mp3, .opus or .mid&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A MIDI file holds only Morse played as notes: export stations and sound clips as audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A script without a speed cannot be exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A station without a speed or pitch cannot be exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A part of an export starts before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 why it cannot be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No General MIDI soundfont was found to render the audio with; the package fluid-soundfont-gm provides one</source>
        <extracomment>fluid-soundfont-gm is the name of a Debian package</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The soundfont %1 could not be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The synthesizer could not be started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a sentence, %2 the synthesizer&apos;s own words for what went wrong</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileLoading</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number (the system&apos;s error code)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is too large to play: its Morse needs %1 MiB and %2 MiB are free.</source>
        <extracomment>%1 and %2 are mebibytes (MiB): what the file&apos;s Morse would take, and what is free</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FistTable</name>
    <message>
        <source>not measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dits %1, dahs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dah : dit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varies by</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n dit(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, ideal %3.</source>
        <extracomment>A row of the fist report read out: &quot;Speed: 18.2 WPM, ideal 20 WPM.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, ideal %3, varies by %4.</source>
        <extracomment>A row of the fist report read out, with how much it varies: &quot;Dah : dit: 2.8, ideal 3, varies by dits 12 %, dahs 9 %.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keying</name>
    <message>
        <source>The MIDI input &quot;%1&quot; cannot be connected.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI input &quot;%1&quot; is not there any more.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonsWindow</name>
    <message>
        <source>Lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons with their characters, best score and whether they are unlocked, and your own characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Your characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The characters to practise when Your own characters is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the characters to practise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the last run&apos;s groups to a sound or MIDI file, with a text answer key beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy what you hear:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the groups you hear, separated by blanks; Enter checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was sent and your copy, group by group, every mistake marked; a group replays when activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed, %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New in lesson %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The run was stopped, so it does not count for the lesson.</source>
        <extracomment>%1 is how much was copied right (&quot;18 of 20 characters sent right: 90 %&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is how much was copied right, for the learner&apos;s own characters</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Not passed yet: %2 % passes the lesson.</source>
        <extracomment>%1 is how much was copied right, %2 the share that passes a lesson</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Passed: lesson %2 is unlocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Passed: that was the last lesson.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Passed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>The list file holds no callsigns: it is empty, or holds only comments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The list file holds no callsigns: none of its %n lines is a callsign (letters, digits and strokes, with a letter and a digit).</source>
        <extracomment>the forms for one line and for more read differently in English: &quot;its one line is not a callsign&quot;, &quot;none of its %n lines is a callsign&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 cannot be read: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read (&quot;no such file or directory&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a list file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a pipe, a device or a socket), so it is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list file %1 is written in %2, which Tonewick does not read: save it as plain text (ASCII or UTF-8).</source>
        <extracomment>%2 is the name of an encoding, &quot;UTF-16 (little-endian)&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: it needs %2 MiB and %3 MiB are free.</source>
        <extracomment>%2 and %3 are mebibytes (MiB): what the list would take, and what is free</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: the memory ran out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a list file of callsigns first (List file...).</source>
        <extracomment>&quot;List file...&quot; is the Sprint window&apos;s button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The English word lists are not installed (Debian package scowl, in %1).</source>
        <extracomment>scowl is the name of the Debian package; %1 is its folder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No common English word of 2 to 8 letters is made only of the characters unlocked so far; a few more lessons will give some.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of abbreviations (%1) was not found with the program&apos;s data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of abbreviations at %1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meanings of the abbreviations (%1) were not found with the program&apos;s data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meanings of the abbreviations at %1 are empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoggerLink</name>
    <message>
        <source>The logger link cannot listen on UDP port %1: %2.</source>
        <extracomment>%1 is the port&apos;s number, %2 why, in the network library&apos;s words</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MidiInputBox</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No JACK server runs, so there is no JACK key input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anything connected to %1 keys too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for MIDI inputs…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteSpinBox</name>
    <message>
        <source>%1 · %2 Hz</source>
        <extracomment>a MIDI note and its frequency</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputDialog</name>
    <message>
        <source>MIDI-Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound the Morse tone on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter chooses the output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PileUpWindow</name>
    <message>
        <source>Pile-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Call:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The call you copied; Enter sends what the QSO calls for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange field 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the caller sent, as you heard it: cut numbers and 5NN read as the digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange field 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange field 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the &amp;air:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you sent, as it went out: typed messages as keyed, your key as it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QSOs logged in this run; after the run, the log check marks each one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts a run with the set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the run now and checks the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport log...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the last run&apos;s log as a Cabrillo 3.0 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check a logger&apos;s lo&amp;g...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check a logger&apos;s log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks the Cabrillo log your own logger wrote of the last run against the callers&apos; logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-&amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contest and station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contest whose exchange and rules the run follows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;My call:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your callsign, as you send it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My exchange field 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My exchange field 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My exchange field 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;erials from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serials from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the contest has gone: the callers&apos; serial numbers are of its start, middle or end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> WPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your sending speed; the callers send around it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sidetone&apos;s pitch: a caller on your own frequency sounds there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bandwidth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver filter&apos;s width: callers far off your frequency fade through a narrow one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Noise at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band noise through the receiver filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal to noise ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tone&apos;s power against the noise&apos;s in 500 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;QSB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The callers&apos; signals fade, each at its own rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some callers flutter, as over the pole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stat&amp;ic (QRN):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static (QRN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ot&amp;her stations (QRM):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other stations (QRM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many callers a CQ brings: half of it on average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run len&amp;gth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long a run lasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callers who make mis&amp;takes (LIDs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callers who make mistakes (LIDs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some callers send another RST, an exchange wrong at first, call out of turn or miss their call once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Where callers come from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where callers come from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the callsign list or the contest log the callers come from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key and logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the Control keys or a MIDI key adapter key: a straight key, or paddles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;verse paddles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MI&amp;DI input:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI key adapter keyed from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let a contest logger ke&amp;y through UDP port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let a contest logger key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listens for the network keyer protocol contest loggers speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port your logger keys to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also from other machines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listens on every address, not only on this machine&apos;s own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resu&amp;lt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log check&apos;s marks, the score and the best runs of the contest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate per five minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSOs per hour in each five minutes of the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> (%n lines left out: no call or no whole QSO on them)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> Only its first stations are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n stations read%1.%2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1 CQ, F2 exchange, F3 TU, F4 my call, F5 his call, F6 QSO B4, F7 ?, F8 AGN, F12 wipe. Enter sends what the QSO calls for; Insert or ; call and exchange; + TU and log; Shift+Enter logs without sending. Space and Tab: the next field. Up and Down: RIT; Page Up and Page Down: speed. The Control keys are the paddles. Escape stops what is being sent, then the run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the contests…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log is written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the callers&apos; file was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contest log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no station that may call in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run is over: %1 QSOs logged, %2 verified, score %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 left · %n QSOs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n points</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> · %1 an hour · %2 WPM · RIT %3 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logger keys now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the port…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A logger keys through UDP port %1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this machine only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your logger&apos;s log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your logger&apos;s log: %1 QSOs, %2 verified, score %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in the caller&apos;s log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong call: %1 is right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1: score %2&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;QSOs: %1 logged, %2 verified. Points: %3 claimed, %4 verified. Multipliers: %5. Ran %6 of its minutes%7.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (stopped early: practice, not a best run)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Not verified:&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best runs&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSOs per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes into the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 an hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rate: the run was shorter than a block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: score %2, %3 QSOs verified in %4 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State or power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member number or state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State or country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the start of the contest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A callsign list file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A contest log (Cabrillo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contests could not be read, so no run can start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give your call in the set-up first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no callsign: give yours in the set-up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 asks for your %2: give it in the set-up.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>%1%</source>
        <extracomment>a share in per cent, &quot;87%&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (%3 of %4)</source>
        <extracomment>a character&apos;s accuracy: %2 the share, %3 of the %4 times it was sent were right</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n characters sent</source>
        <extracomment>a day&apos;s copying: %1 the day, %2 the accuracy</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sprint(s), best %2 points, up to %3 WPM</source>
        <extracomment>a day&apos;s sprints: %1 the day, %2 the best attempt&apos;s points, %3 the top speed</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, no key in time</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, median %3 ms</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time, %3 the median reaction time in milliseconds</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fist score %2, %3 WPM, spaces %4 / %5 / %6 dits (ideal 1 / 3 / 7), %n check(s)</source>
        <extracomment>a day&apos;s sending: %1 the day, %2 the fist score (0 to 100), %3 the speed, %4 to %6 the spaces between elements, characters and words, in dits</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most frequent confusions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprints per day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition per day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending per day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 copied as %2: %3 of %4</source>
        <extracomment>a confusion: %1 was sent and copied as %2, %3 times of the %4 times it was sent</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>The progress record %1 cannot be opened: %2. Tonewick runs on without keeping a record.</source>
        <extracomment>%1 is the record&apos;s file, %2 why it cannot be opened</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress record %1 is in use by another running Tonewick. Tonewick runs on without keeping a record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is read-only</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress record %1 is damaged (%2). Tonewick leaves the file as it is. Tonewick runs on without keeping a record.</source>
        <extracomment>%2 is what the database&apos;s own check says of the damage, in English</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was written by a later Tonewick (record version %1)</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no progress record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonewick cannot store your last check in the progress record %1: %2. It is kept in memory, with any that follow, and stored as soon as the disk allows; if Tonewick ends before then, they are lost.</source>
        <extracomment>%1 is the record&apos;s file, %2 why the disk takes no more</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonewick could not store your last check in the progress record %1; it is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n checks could not be stored in %2 (%3) and are lost</source>
        <extracomment>said on the terminal as the program ends: %2 is the record&apos;s file, %3 why</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no answer to a check</source>
        <extracomment>what the record&apos;s check of its file says when the database answers nothing</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record&apos;s letter-case rule could not be set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was written by a later Tonewick (record version %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All drills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy per character, scrolled sideways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da&amp;ys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacin&amp;g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces per day, in dits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most frequent &amp;confusions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most frequent confusions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures as te&amp;xt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>what a chart says to a screen reader when the record has nothing for it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;QSOs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSOs per day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 copied as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extra %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Your copy ran far past what was sent: its last %L1 characters were not checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each group shows what was sent above your copy. Under a mistake: x wrong, ^ missed, + extra; _ stands for a character missing in a row. Choose a group to hear it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is what the export writes: &quot;the loaded file cq.txt&quot;, &quot;the last groups of lesson 5&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV audio (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC audio (*.flac)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogg Vorbis audio (*.ogg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI file (*.mid)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus audio (*.opus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · locked · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · %3 · %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (WPM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces per day, in dits (ideal 1, 3 and 7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space (dits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest speed (WPM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top speed (WPM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answered in time (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In time (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median reaction time (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaction (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 WPM characters · %2 WPM effective · %3 ms per tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This box holds at most %L1 characters: the rest of what was pasted or typed was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right: %2 %</source>
        <extracomment>%1 of the characters sent were copied right, %2 is the share in per cent</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right, %2 extra: %3 %</source>
        <extracomment>%2 is how many characters were copied where none was sent; they count against the score.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>QSOs per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log fields right (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields right (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You logged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: sent %2, you logged %3, %4.</source>
        <extracomment>A log&apos;s field checked: &quot;Name: sent BOB, you logged ROB, wrong.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the partner copied of you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, copied as: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: you meant %2; the partner copied %3. %4 %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner logged you as: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You wrote no copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your copy: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Park</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You logged your report as sent: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QsoWindow</name>
    <message>
        <source>QSO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind of QSO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work a partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a QSO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Who calls CQ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who calls CQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner calls CQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I call CQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1: plain words, at your speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2: abbreviations, near your speed, fading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3: more of both, and a second station calling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your speed in words per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> WPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ke&amp;yer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;verse paddles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSO status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . / (with the focus anywhere but in a text box)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &amp;over:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your over, keyed by the program on Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send your over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your copy of what you hear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number or park</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Partner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner&apos;s call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner&apos;s RST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner&apos;s QTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner&apos;s number or park</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second stat&amp;ion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second station&apos;s call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second station&apos;s RST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second station&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second station&apos;s QTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second station&apos;s number or park</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RST s&amp;ent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RST you sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result of the QSO</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the QSO data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No QSO can be made: the QSO data could not be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of the QSO data was left out: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a kind of QSO and press Start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First station:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Park</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen: the partner calls CQ. Answer it with its call and yours, by key or under Your over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call CQ, by key or typed under Your over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the QSO: write what you hear under Copy, and the log of both stations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QSO is over. Fill in the log and your copy, then Check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner is sending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped. Fill in the log and your copy, then Check.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecognitionWindow</name>
    <message>
        <source>Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer &amp;window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds from the end of a character within which its key counts as in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts sounding characters; type each one as you recognise it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops and shows the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the last run&apos;s characters to a sound or MIDI file, with a text answer key beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the character you heard; no Enter needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per character, slowest first: the share answered in time and the median reaction time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No characters are unlocked yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was %1: type %1 to go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per character, slowest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n answered</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), no key</source>
        <extracomment>%1 is the character, %2 the share of its answers in time, %3 of %4 came in time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), median %5 ms</source>
        <extracomment>as above, and %5 the median reaction time in milliseconds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n in time.</source>
        <extracomment>%1 of the answers came in time</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendingWindow</name>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyer speed in words per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> WPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reverse paddles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;MIDI input:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI input status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . /</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI notes that key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoded text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fist report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters keyed least evenly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of what was keyed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI key adapter: note %1 keys the tone itself; notes %2 and %3 (or %4 and %5) are the dit and dah paddles; Note On and Note Off on any channel.</source>
        <extracomment>The MIDI notes a key adapter sends, from the adapters&apos; one table.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was keyed, so there is nothing to check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least even: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each mark and space keyed as a bar, the ideal timing beneath; the least even are red and flagged. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>the fist report read out: %1 the score, %2 the table&apos;s rows, %3 the least even characters (or nothing)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Tonewick cannot save its settings in %1: %2. What you change stays in use until Tonewick ends, and is saved as soon as the file can be written.</source>
        <extracomment>%1 is the settings file, %2 why it cannot be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instrument:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synthesizer &amp;level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in synthesizer level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Effective speed (Farnsworth):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> WPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tone pitch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click-free tone pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise ti&amp;me:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click-free tone rise time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal to noise and the receiver filter shape the noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;gnal to noise:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal-to-noise ratio in 500 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver &amp;filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver filter bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fa&amp;ding (QSB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Static (QRN):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static crashes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other stations (&amp;QRM):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays PARIS with the chosen sound at the current speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lang&amp;uage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the windows, from the next start of Tonewick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes effect when Tonewick starts again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bre&amp;ak-in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the band and the stations do while you key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spea&amp;king voice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaking voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speec&amp;h rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> words per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech v&amp;olume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell calls &amp;with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell calls and characters with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say a&amp;bbreviations as their meaning (TNX: thanks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;y the answer in drills:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say the answer in drills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the Lessons, Sprint and Recognition windows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpokenSetDialog</name>
    <message>
        <source>Export spoken set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each item is sent in Morse, then said, then sent again: a set to copy by ear, anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source of the items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text or list file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How ma&amp;ny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many words or callsigns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character spee&amp;d:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> WPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effecti&amp;ve speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;use around the voice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause around the voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gap between items:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap between items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Morse sounds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times the Morse sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first before the voice, the others after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice sa&amp;ys it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times the voice says it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;xed pitch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Random pitch per item (500 to 900 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cour&amp;tesy tone between items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SprintWindow</name>
    <message>
        <source>Sprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;What is sent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated callsigns, callsigns from a list file, common English words, or abbreviations and Q codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List &amp;file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the file of callsigns, one a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start s&amp;peed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> WPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words per minute of the first item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;xed speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the start speed for every item; such practice is kept apart from the best attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different p&amp;itch per item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different pitch per item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends each item up to seven semitones above or below the chosen pitch, as on a crowded band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts an attempt of 50 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replay (F6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends the current item again; it then scores half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the attempt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the last attempt&apos;s items to a sound or MIDI file, with a text answer key beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type what you heard and press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every item: what was sent, what was typed with the differences marked, its speed and points; the total and the best attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common English words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1 of %2 · %3 WPM · %4 points</source>
        <extracomment>%1 is the item&apos;s number, %2 how many there are, %3 its speed, %4 the points so far</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <extracomment>the headers of the table of answers: the item sent, what was typed, its speed, its points</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best attempts&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 points · up to %3 WPM</source>
        <extracomment>a best sprint: %1 when it was, %2 its points, %3 its top speed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM (practice: not among the best)&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (replayed)</source>
        <extracomment>an item&apos;s points when it was heard again, which halves them</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tonewick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amateur Radio Free Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text file to play, as Load File chose it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Blaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick length in milliseconds: left is faster, right slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound_Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trainning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;IDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;yping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spr&amp;int</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI-Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tonewick 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ac&amp;knowledges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the loaded file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Morse heard last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to export yet: open a text file or play a drill first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export s&amp;poken set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pile-&amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;QSO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Load File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter opens the folder chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter loads the file chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter loads the file named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files|*.txt|All files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its masks, parted by &quot;|&quot;: translate the descriptions, keep the masks and every &quot;|&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to hear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every letter, digit and mark typed here sounds its code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of</source>
        <extracomment>The first line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <extracomment>The second line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate a New Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write here the sequence you heard: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the sequence you heard, then press Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and press Verify. </source>
        <extracomment>The second line of the instruction over the answer box, after &quot;Write here the sequence you heard&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you already can&apos;t</source>
        <extracomment>Lines of one sentence beside the Show button, each a label of its own: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>discover the sequence</source>
        <extracomment>The second line of the sentence beside the Show button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press this button : </source>
        <extracomment>The last line of the sentence beside the Show button, before the button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak characters more often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws each character in proportion to how often it was missed or confused in its recent checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your copy checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the verdict when the copy is the sequence</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonewick::app::ExportRunner</name>
    <message>
        <source>Exporting %1</source>
        <extracomment>%1 is the file written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting %1 to %2</source>
        <extracomment>%1 is what is exported (&quot;the loaded file cq.txt&quot;), %2 the file written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonewick::forms::FileLoadProgress</name>
    <message>
        <source>Loading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonewick::forms::KeyedTimelineView</name>
    <message>
        <source>Picture of what was keyed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonewick::forms::OutputDialog</name>
    <message>
        <source>In use: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for sound outputs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SettingsDialog</name>
    <message>
        <source>A MIDI port plays now: Tone pitch, Rise time and the band conditions sound through the built-in synthesizer only (Config &gt; MIDI-Device).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The click-free tone sounds at Tone pitch; Pitch is the other instruments&apos; MIDI note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone pitch and Rise time shape the click-free tone, the first instrument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ratio and the filter below shape it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ratio and the filter need noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow (about 0.1 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast (about 1 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine, click-free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine, click-free (built-in synthesizer only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a General MIDI program: its number and its name, which stays in English, as synthesizers show it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank %1 · %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters at %1 WPM. A slower effective speed adds silence between characters and words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As on the desktop (%1)</source>
        <extracomment>the first choice of language: the desktop&apos;s, whose own name is %1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute the receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver 20 dB down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ITU spelling words (Kilo, One, Alpha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters (K, 1, A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a miss only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the installed voices…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>a voice&apos;s name and its language: &quot;English (Great Britain) · en-gb&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech cannot start: %1. The package espeak-ng-data holds the voices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed any more: choose another.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SpokenSetDialog</name>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Said by the voice &quot;%1&quot; at %2 words per minute (Config, Settings, Speech).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words of a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters of a lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common words of a lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callsigns, generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt *.scp);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the file first (Browse...).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonewick::playback::TonePlayer</name>
    <message>
        <source>The sound output &quot;%1&quot; is not there any more; Tonewick uses &quot;%2&quot; instead</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonewick::speech::SpokenAnswers</name>
    <message>
        <source>The answer cannot be heard: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
