<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;A Morse code trainer for amateur-radio operators.&lt;/p&gt;&lt;p&gt;Sound output in use: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Ein Morsetrainer für Funkamateure.&lt;/p&gt;&lt;p&gt;Verwendete Tonausgabe: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is built on these free libraries:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2: the windows. GNU Lesser General Public License v3.0 (LGPL-3.0).&lt;/li&gt;&lt;li&gt;RtMidi %3: the MIDI ports. The RtMidi licence (MIT-style).&lt;/li&gt;&lt;li&gt;FluidSynth %4: the built-in synthesizer. GNU Lesser General Public License v2.1 (LGPL-2.1).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;%1 baut auf diesen freien Bibliotheken auf:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2: die Fenster. GNU Lesser General Public License v3.0 (LGPL-3.0).&lt;/li&gt;&lt;li&gt;RtMidi %3: die MIDI-Ports. Die RtMidi-Lizenz (MIT-artig).&lt;/li&gt;&lt;li&gt;FluidSynth %4: der eingebaute Synthesizer. GNU Lesser General Public License v2.1 (LGPL-2.1).&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>0 (off) or a number from %1 to %2</source>
        <extracomment>what --effective takes, after &quot;--effective must be&quot;</extracomment>
        <translation>0 (aus) oder eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>Write FILE as Morse code to OUT and exit. The type follows OUT&apos;s extension: .wav, .flac, .ogg, .mp3, .opus (audio) or .mid (MIDI).</source>
        <translation>DATEI als Morsecode nach AUSGABE schreiben und beenden. Das Format richtet sich nach der Endung von AUSGABE: .wav, .flac, .ogg, .mp3, .opus (Audio) oder .mid (MIDI).</translation>
    </message>
    <message>
        <source>OUT</source>
        <extracomment>the name the help gives the file --export writes</extracomment>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>Tick length in ms, %1 to %2 (a dit is two ticks).</source>
        <translation>Taktlänge in ms, %1 bis %2 (ein Punkt dauert zwei Takte).</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>the value of --tick, in milliseconds</extracomment>
        <translation>MS</translation>
    </message>
    <message>
        <source>Character speed in words per minute, %1 to %2 (instead of --tick).</source>
        <translation>Zeichentempo in Wörtern pro Minute, %1 bis %2 (statt --tick).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>the value of --wpm, a number</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Effective speed in words per minute with longer gaps, %1 to %2; 0 is off.</source>
        <translation>Effektives Tempo in Wörtern pro Minute mit längeren Pausen, %1 bis %2; 0 ist aus.</translation>
    </message>
    <message>
        <source>WPM</source>
        <extracomment>the value of --effective, in words per minute</extracomment>
        <translation>WPM</translation>
    </message>
    <message>
        <source>MIDI note of the tone, %1 to %2 (60 is middle C).</source>
        <translation>MIDI-Note des Tons, %1 bis %2 (60 ist das eingestrichene C).</translation>
    </message>
    <message>
        <source>NOTE</source>
        <extracomment>the value of --pitch, a MIDI note number</extracomment>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>General MIDI program, %1 to %2 (81 is Lead 1, square).</source>
        <extracomment>&quot;Lead 1, square&quot; is the instrument&apos;s General MIDI name, which synthesizers show in English</extracomment>
        <translation>General-MIDI-Programm, %1 bis %2 (81 ist Lead 1, square).</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <extracomment>the value of --instrument, a General MIDI program number</extracomment>
        <translation>PROGRAMM</translation>
    </message>
    <message>
        <source>List the sound outputs and exit.</source>
        <translation>Die Tonausgaben auflisten und beenden.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>the name the help gives the file to open; &quot;FILE&quot; in the texts above is the same</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A text file.</source>
        <translation>Eine Textdatei.</translation>
    </message>
    <message>
        <source>--%1 must be %2</source>
        <extracomment>%1 is the option&apos;s name, %2 what it takes (&quot;a number from 12 to 120&quot;)</extracomment>
        <translation>--%1 muss %2 sein</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>--export needs the text FILE to read</source>
        <translation>--export braucht die Text-DATEI, die es lesen soll</translation>
    </message>
    <message>
        <source>only one FILE can be exported at a time</source>
        <translation>es kann nur eine DATEI auf einmal exportiert werden</translation>
    </message>
    <message>
        <source>--tick and --wpm cannot be given together</source>
        <translation>--tick und --wpm können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>--%1 only goes with --export</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 gibt es nur zusammen mit --export</translation>
    </message>
    <message>
        <source>only one FILE can be opened</source>
        <translation>es kann nur eine DATEI geöffnet werden</translation>
    </message>
    <message>
        <source>--%1 must be %2 or %3</source>
        <extracomment>%1 is the option&apos;s name, %2 and %3 the words it takes, typed as they stand</extracomment>
        <translation>--%1 muss %2 oder %3 sein</translation>
    </message>
    <message>
        <source>--%1 must be one of %2</source>
        <extracomment>%1 is the option&apos;s name, %2 the bandwidths it takes (&quot;250, 500, 2400&quot;)</extracomment>
        <translation>--%1 muss einer dieser Werte sein: %2</translation>
    </message>
    <message>
        <source>The click-free sine tone at HZ, %1 to %2 (instead of the instrument).</source>
        <extracomment>HZ is the name the help gives the option&apos;s value</extracomment>
        <translation>Der klickfreie Sinuston mit HZ, %1 bis %2 (statt des Instruments).</translation>
    </message>
    <message>
        <source>HZ</source>
        <extracomment>the value of --tone and --filter, in hertz</extracomment>
        <translation>HZ</translation>
    </message>
    <message>
        <source>Rise and fall time of the click-free tone in ms, %1 to %2.</source>
        <translation>Anstiegs- und Abfallzeit des klickfreien Tons in ms, %1 bis %2.</translation>
    </message>
    <message>
        <source>Band noise at this signal-to-noise ratio in dB (noise counted in 500 Hz), %1 to %2.</source>
        <translation>Bandrauschen mit diesem Signal-Rausch-Abstand in dB (Rauschen in 500 Hz gerechnet), %1 bis %2.</translation>
    </message>
    <message>
        <source>DB</source>
        <extracomment>the value of --snr, in decibels</extracomment>
        <translation>DB</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth in Hz: %1.</source>
        <translation>Bandbreite des Empfängerfilters in Hz: %1.</translation>
    </message>
    <message>
        <source>Fading: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Fading (QSB): %1 oder %2.</translation>
    </message>
    <message>
        <source>RATE</source>
        <extracomment>the value of --qsb, how fast the signal fades</extracomment>
        <translation>RATE</translation>
    </message>
    <message>
        <source>Static crashes: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Atmosphärische Störungen (QRN): %1 oder %2.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>the value of --qrn and --qrm, how much of it there is</extracomment>
        <translation>STÄRKE</translation>
    </message>
    <message>
        <source>Other stations: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Andere Stationen (QRM): %1 oder %2.</translation>
    </message>
    <message>
        <source>Seed of the band&apos;s random draws: the same seed gives the same sound.</source>
        <translation>Startwert der Zufallszüge des Bandes: derselbe Startwert ergibt denselben Klang.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is the file named on the command line, %2 why it cannot be read</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Exporting %1: %2%</source>
        <extracomment>a line that counts up while the command line exports: %1 is the file written, %2 how much of it is done, in per cent</extracomment>
        <translation>Exportiere %1: %2 %</translation>
    </message>
    <message>
        <source>Tonewick, a Morse code trainer. Starts with FILE loaded; with --export, writes the Morse code of FILE (or a spoken set, with --spoken or --spoken-set) to OUT and exits, without a window.</source>
        <extracomment>FILE and OUT are the names the help gives the arguments</extracomment>
        <translation>Tonewick, ein Morsetrainer. Startet mit geladener DATEI; mit --export schreibt es den Morsecode von DATEI (oder einen Übungssatz mit Ansage, mit --spoken oder --spoken-set) nach AUSGABE und beendet sich, ohne Fenster.</translation>
    </message>
    <message>
        <source>--%1 must be a number of seconds from %2 to %3</source>
        <extracomment>%1: the option; %2 and %3: the range in seconds</extracomment>
        <translation>--%1 muss eine Sekundenzahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>--speed must be CHARACTERS or CHARACTERS/EFFECTIVE in WPM, characters from %1 to %2, effective from %3 up to the characters&apos; speed (&quot;25/10&quot;)</source>
        <extracomment>CHARACTERS and EFFECTIVE name the two speeds as the help does; %1 to %2: the range of the character speed; %3: the lowest effective speed</extracomment>
        <translation>--speed muss ZEICHEN oder ZEICHEN/EFFEKTIV in WPM sein, das Zeichentempo von %1 bis %2, das effektive Tempo von %3 bis unter das Zeichentempo („25/10“)</translation>
    </message>
    <message>
        <source>a spoken set takes either --spoken TEXTFILE or --spoken-set lesson|words|calls|abbreviations</source>
        <extracomment>TEXTFILE and lesson|words|calls|abbreviations as the help gives them</extracomment>
        <translation>ein Übungssatz mit Ansage braucht entweder --spoken TEXTDATEI oder --spoken-set lesson|words|calls|abbreviations</translation>
    </message>
    <message>
        <source>--spoken-set must be lesson, words, calls or abbreviations</source>
        <extracomment>lesson, words, calls and abbreviations are the values, as typed</extracomment>
        <translation>--spoken-set muss lesson, words, calls oder abbreviations sein</translation>
    </message>
    <message>
        <source>--spoken-set %1 needs --lesson N (1 to %2)</source>
        <extracomment>%1: the value given to --spoken-set (lesson or words); %2: the last lesson</extracomment>
        <translation>--spoken-set %1 braucht --lesson N (1 bis %2)</translation>
    </message>
    <message>
        <source>--lesson goes with --spoken-set lesson or words</source>
        <translation>--lesson gibt es nur zusammen mit --spoken-set lesson oder words</translation>
    </message>
    <message>
        <source>--list goes with --spoken-set calls</source>
        <translation>--list gibt es nur zusammen mit --spoken-set calls</translation>
    </message>
    <message>
        <source>--count goes with --spoken-set words or calls</source>
        <translation>--count gibt es nur zusammen mit --spoken-set words oder calls</translation>
    </message>
    <message>
        <source>--speed and --%1 cannot be given together</source>
        <translation>--speed und --%1 können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--random-pitch and --tone cannot be given together</source>
        <translation>--random-pitch und --tone können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--spelling must be itu or letters</source>
        <extracomment>itu and letters are the values, as typed</extracomment>
        <translation>--spelling muss itu oder letters sein</translation>
    </message>
    <message>
        <source>--%1 does not go with a spoken set, whose Morse is a sine: --tone HZ sets its pitch</source>
        <extracomment>HZ names the argument of --tone as the help does</extracomment>
        <translation>--%1 passt nicht zu einem Übungssatz mit Ansage, dessen Morsezeichen ein Sinuston sind: --tone HZ legt seine Tonfrequenz fest</translation>
    </message>
    <message>
        <source>a spoken set takes no FILE: --spoken names its text file</source>
        <extracomment>FILE names the argument as the help does</extracomment>
        <translation>ein Übungssatz mit Ansage nimmt keine DATEI: --spoken nennt seine Textdatei</translation>
    </message>
    <message>
        <source>With --export: a spoken set of TEXTFILE&apos;s words, each sent in Morse, then said, then sent again.</source>
        <translation>Mit --export: ein Übungssatz mit Ansage aus den Wörtern von TEXTDATEI, jedes gemorst, dann angesagt, dann wieder gemorst.</translation>
    </message>
    <message>
        <source>TEXTFILE</source>
        <extracomment>the name the help gives the argument of --spoken</extracomment>
        <translation>TEXTDATEI</translation>
    </message>
    <message>
        <source>With --export: a spoken set of a lesson&apos;s characters (lesson), common words of a lesson (words), callsigns (calls) or the abbreviations and Q codes with their meanings (abbreviations).</source>
        <extracomment>lesson, words, calls and abbreviations are the values --spoken-set takes, as typed</extracomment>
        <translation>Mit --export: ein Übungssatz mit Ansage aus den Zeichen einer Lektion (lesson), häufigen Wörtern einer Lektion (words), Rufzeichen (calls) oder den Abkürzungen und Q-Gruppen mit ihrer Bedeutung (abbreviations).</translation>
    </message>
    <message>
        <source>KIND</source>
        <extracomment>the name the help gives the argument of --spoken-set</extracomment>
        <translation>ART</translation>
    </message>
    <message>
        <source>The lesson of --spoken-set lesson or words, 1 to %1.</source>
        <extracomment>lesson and words are values of --spoken-set, as typed; %1: the last lesson</extracomment>
        <translation>Die Lektion von --spoken-set lesson oder words, 1 bis %1.</translation>
    </message>
    <message>
        <source>The callsigns of --spoken-set calls from a list file, one a line (generated ones without it).</source>
        <translation>Die Rufzeichen von --spoken-set calls aus einer Listendatei, eines je Zeile (ohne sie erzeugte).</translation>
    </message>
    <message>
        <source>How many words or callsigns, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the count when none is given</extracomment>
        <translation>Wie viele Wörter oder Rufzeichen, %1 bis %2 (anfangs %3).</translation>
    </message>
    <message>
        <source>A spoken set&apos;s speed in WPM: characters, or characters/effective (&quot;25/10&quot;), exactly.</source>
        <translation>Das Tempo eines Übungssatzes mit Ansage in WPM: Zeichentempo oder Zeichentempo/effektives Tempo („25/10“), genau.</translation>
    </message>
    <message>
        <source>Seconds between the Morse and the voice, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the pause when none is given</extracomment>
        <translation>Sekunden zwischen den Morsezeichen und der Ansage, %1 bis %2, anfangs %3.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <extracomment>the name the help gives an argument in seconds</extracomment>
        <translation>SEKUNDEN</translation>
    </message>
    <message>
        <source>Seconds between two items, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the gap when none is given</extracomment>
        <translation>Sekunden zwischen zwei Einträgen, %1 bis %2, anfangs %3.</translation>
    </message>
    <message>
        <source>How often each item&apos;s Morse sounds, %1 to %2 (%3 at first: before and after the voice).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>Wie oft die Morsezeichen jedes Eintrags erklingen, %1 bis %2 (anfangs %3: vor und nach der Ansage).</translation>
    </message>
    <message>
        <source>How often the voice says each item, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>Wie oft die Stimme jeden Eintrag ansagt, %1 bis %2 (anfangs %3).</translation>
    </message>
    <message>
        <source>Each item at a pitch of its own from %1 to %2 Hz, drawn from --seed.</source>
        <translation>Jeder Eintrag mit eigener Tonfrequenz von %1 bis %2 Hz, gezogen aus --seed.</translation>
    </message>
    <message>
        <source>A short high tone between two items.</source>
        <translation>Ein kurzer hoher Ton zwischen zwei Einträgen.</translation>
    </message>
    <message>
        <source>The espeak-ng voice that speaks (see --list-voices; your settings&apos; at first).</source>
        <translation>Die espeak-ng-Stimme, die spricht (siehe --list-voices; anfangs die der Einstellungen).</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>the name the help gives the argument of --voice</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>The voice&apos;s rate in words per minute, %1 to %2.</source>
        <translation>Das Sprechtempo der Stimme in Wörtern pro Minute, %1 bis %2.</translation>
    </message>
    <message>
        <source>Calls and characters spelled with the ITU words (itu: &quot;Kilo One&quot;) or as letters (letters).</source>
        <extracomment>itu and letters are the values --spelling takes, as typed; &quot;Kilo One&quot; is the ITU spelling of K1, said in English</extracomment>
        <translation>Rufzeichen und Zeichen buchstabiert mit den ITU-Wörtern (itu: „Kilo One“) oder als Buchstaben (letters).</translation>
    </message>
    <message>
        <source>HOW</source>
        <extracomment>the name the help gives the argument of --spelling</extracomment>
        <translation>WIE</translation>
    </message>
    <message>
        <source>Abbreviations said as their meanings (TNX: &quot;thanks&quot;).</source>
        <extracomment>TNX is the abbreviation sent on the air; &quot;thanks&quot; what the voice says for it</extracomment>
        <translation>Abkürzungen als ihre Bedeutung angesagt (TNX: „thanks“).</translation>
    </message>
    <message>
        <source>List the speaking voices and exit.</source>
        <translation>Die Sprechstimmen auflisten und beenden.</translation>
    </message>
</context>
<context>
    <name>ContestLogs</name>
    <message>
        <source>Reading the contest log was cancelled.</source>
        <translation>Das Lesen des Contest-Logs wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The file is not a Cabrillo contest log: it does not begin with START-OF-LOG:.</source>
        <extracomment>START-OF-LOG: is how a Cabrillo log begins, as it stands</extracomment>
        <translation>Die Datei ist kein Cabrillo-Contest-Log: Sie beginnt nicht mit START-OF-LOG:.</translation>
    </message>
    <message>
        <source>The contest log could not be read to its end.</source>
        <translation>Das Contest-Log konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign.</source>
        <translation>Das Contest-Log enthält keine QSO-Zeile mit einem Rufzeichen.</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign that could be read.</source>
        <translation>Das Contest-Log enthält keine QSO-Zeile mit einem lesbaren Rufzeichen.</translation>
    </message>
    <message>
        <source>The contest log %1 is not a file that can be read.</source>
        <translation>Das Contest-Log %1 ist keine Datei, die gelesen werden kann.</translation>
    </message>
    <message>
        <source>The contest log %1 cannot be opened.</source>
        <translation>Das Contest-Log %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Choose a contest log file first.</source>
        <translation>Bitte zuerst eine Contest-Log-Datei wählen.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>a row of an unknown kind, &apos;%1&apos;</source>
        <translation>eine Zeile unbekannter Art, „%1“</translation>
    </message>
    <message>
        <source>a country row has 7 cells</source>
        <translation>eine Länderzeile hat 7 Zellen</translation>
    </message>
    <message>
        <source>a country needs an id of its own</source>
        <translation>ein Land braucht eine eigene Kennung</translation>
    </message>
    <message>
        <source>a continent (NA SA EU AF AS OC) and zones (CQ 1-40, ITU 1-90) needed</source>
        <translation>ein Kontinent (NA SA EU AF AS OC) und Zonen (CQ 1-40, ITU 1-90) nötig</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no prefix or range</source>
        <translation>„%1“ ist weder ein Präfix noch ein Bereich</translation>
    </message>
    <message>
        <source>the prefix %1 belongs to another country already</source>
        <translation>das Präfix %1 gehört schon zu einem anderen Land</translation>
    </message>
    <message>
        <source>an area row has 6 cells and names a known country</source>
        <translation>eine Gebietszeile hat 6 Zellen und nennt ein bekanntes Land</translation>
    </message>
    <message>
        <source>an area needs its zones (CQ 1-40, ITU 1-90)</source>
        <translation>ein Gebiet braucht seine Zonen (CQ 1-40, ITU 1-90)</translation>
    </message>
    <message>
        <source>the area %1 of %2 is named twice</source>
        <extracomment>%1 is an area&apos;s key, %2 its country&apos;s id</extracomment>
        <translation>das Gebiet %1 von %2 ist doppelt genannt</translation>
    </message>
    <message>
        <source>an area of %1 names the state %2, which has no row</source>
        <extracomment>%1 is a country&apos;s id, %2 a state&apos;s code</extracomment>
        <translation>ein Gebiet von %1 nennt den Staat %2, der keine Zeile hat</translation>
    </message>
    <message>
        <source>a state row has 5 cells</source>
        <translation>eine Staatenzeile hat 5 Zellen</translation>
    </message>
    <message>
        <source>a state needs its zones and at least one section</source>
        <translation>ein Staat braucht seine Zonen und mindestens eine Sektion</translation>
    </message>
    <message>
        <source>the state %1 is named twice</source>
        <translation>der Staat %1 ist doppelt genannt</translation>
    </message>
    <message>
        <source>neither [id] nor &quot;key = value&quot; inside a contest</source>
        <translation>weder [id] noch „key = value“ innerhalb eines Contests</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>unbekannter Schlüssel „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value %2 takes</source>
        <extracomment>%1 is a value, %2 the key of the contests file it was given to</extracomment>
        <translation>„%1“ ist kein Wert, den %2 annimmt</translation>
    </message>
    <message>
        <source>a contest needs an id of its own</source>
        <translation>ein Contest braucht eine eigene Kennung</translation>
    </message>
    <message>
        <source>the contest %1 needs title, cq and tu</source>
        <translation>der Contest %1 braucht title, cq und tu</translation>
    </message>
    <message>
        <source>the contest %1 needs powers</source>
        <translation>der Contest %1 braucht powers</translation>
    </message>
    <message>
        <source>the contest %1 needs members</source>
        <translation>der Contest %1 braucht members</translation>
    </message>
    <message>
        <source>the contest %1 needs transmitters and categories</source>
        <translation>der Contest %1 braucht transmitters und categories</translation>
    </message>
    <message>
        <source>a name in capitals, then &apos;| ids&apos; or nothing</source>
        <translation>ein Name in Großbuchstaben, dann „| ids“ oder nichts</translation>
    </message>
    <message>
        <source>%1 was not found with the program&apos;s data.</source>
        <translation>%1 wurde bei den Daten des Programms nicht gefunden.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the data file, %2 the row left out and why</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>a row of a data file left out: %1 the line&apos;s number, %2 what is wrong with it</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>how a day is written in the Progress window&apos;s figures, lists and date boxes, as QDate::toString takes it (dd.MM.yyyy, yyyy/MM/dd)</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <extracomment>how a day and a time are written (a best sprint&apos;s), as QDateTime::toString takes it</extracomment>
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
    <message>
        <source>MMM d yyyy</source>
        <extracomment>a day on a chart&apos;s axis, as QDate::toString takes it: MMM is the month&apos;s short name</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>MMM d</source>
        <translation>d. MMM</translation>
    </message>
</context>
<context>
    <name>DiskWrites</name>
    <message>
        <source>the disk is full</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>permission to write there is denied</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>die Berechtigung, dort zu schreiben, fehlt</translation>
    </message>
    <message>
        <source>the file would grow past the largest size allowed</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>die Datei würde größer als erlaubt</translation>
    </message>
</context>
<context>
    <name>DrillExports</name>
    <message>
        <source>lesson %1</source>
        <translation>Lektion %1</translation>
    </message>
    <message>
        <source>your own characters</source>
        <translation>Ihre eigenen Zeichen</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM</source>
        <extracomment>%1 is &quot;lesson 5&quot; or &quot;your own characters&quot;, %2 the characters&apos; speed</extracomment>
        <translation>Letzte Gruppen von %1, %2 WpM</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM (%3 WPM effective)</source>
        <extracomment>as above, and %3 the effective speed of the longer gaps</extracomment>
        <translation>Letzte Gruppen von %1, %2 WpM (%3 WpM effektiv)</translation>
    </message>
    <message>
        <source>the last groups of %1</source>
        <translation>die letzten Gruppen von %1</translation>
    </message>
    <message>
        <source>the last sprint&apos;s items</source>
        <translation>die Einträge des letzten Sprints</translation>
    </message>
    <message>
        <source>%1. %2 (%3 WPM)</source>
        <extracomment>a line of the answer key: the item&apos;s number, what was sent, its speed</extracomment>
        <translation>%1. %2 (%3 WpM)</translation>
    </message>
    <message>
        <source>the last recognition run&apos;s characters</source>
        <translation>die Zeichen der letzten Erkennungsrunde</translation>
    </message>
    <message numerus="yes">
        <source>Last recognition run: %n characters, %1 WPM</source>
        <translation>
            <numerusform>Letzte Erkennungsrunde: %n Zeichen, %1 WpM</numerusform>
            <numerusform>Letzte Erkennungsrunde: %n Zeichen, %1 WpM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last sprint: %n items (%1)</source>
        <extracomment>%1 is what was sent (&quot;Generated callsigns&quot;)</extracomment>
        <translation>
            <numerusform>Letzter Sprint: %n Eintrag (%1)</numerusform>
            <numerusform>Letzter Sprint: %n Einträge (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Ein unbekannter Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the file is incomplete</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>A sound clip at %1 Hz cannot be exported</source>
        <translation>Ein Tonausschnitt mit %1 Hz kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>A sound clip could not be converted to %1 Hz: %2</source>
        <translation>Ein Tonausschnitt konnte nicht in %1 Hz umgewandelt werden: %2</translation>
    </message>
    <message>
        <source>a WAV file holds at most %1 MiB and this one would take %2 MiB; FLAC, Ogg, MP3 and Opus files hold more</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>eine WAV-Datei fasst höchstens %1 MiB, und diese bräuchte %2 MiB; FLAC-, Ogg-, MP3- und Opus-Dateien fassen mehr</translation>
    </message>
    <message>
        <source>it would take %1 MiB and the disk has %2 MiB free</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>sie bräuchte %1 MiB, und auf dem Datenträger sind %2 MiB frei</translation>
    </message>
    <message>
        <source>.wav, .flac, .ogg, .mp3, .opus or .mid</source>
        <extracomment>the endings of the names of the files an export writes</extracomment>
        <translation>.wav, .flac, .ogg, .mp3, .opus oder .mid</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in %2</source>
        <extracomment>%2 is the list of the names&apos; endings, &quot;.wav, .flac, .ogg, .mp3, .opus or .mid&quot;</extracomment>
        <translation>Export nach %1 nicht möglich: Der Name muss auf %2 enden</translation>
    </message>
    <message>
        <source>A MIDI file holds only Morse played as notes: export stations and sound clips as audio</source>
        <translation>Eine MIDI-Datei enthält nur als Noten gespieltes Morse: Stationen und Tonausschnitte bitte als Audio exportieren</translation>
    </message>
    <message>
        <source>There is nothing to export</source>
        <translation>Es gibt nichts zu exportieren</translation>
    </message>
    <message>
        <source>A script without a speed cannot be exported</source>
        <translation>Eine Tonfolge ohne Tempo kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>A station without a speed or pitch cannot be exported</source>
        <translation>Eine Station ohne Tempo oder Tonhöhe kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>A part of an export starts before it</source>
        <translation>Ein Teil eines Exports beginnt vor diesem</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 why it cannot be written</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No General MIDI soundfont was found to render the audio with; the package fluid-soundfont-gm provides one</source>
        <extracomment>fluid-soundfont-gm is the name of a Debian package</extracomment>
        <translation>Es wurde kein General-MIDI-Soundfont für die Tonerzeugung gefunden; das Paket fluid-soundfont-gm bringt einen mit</translation>
    </message>
    <message>
        <source>The soundfont %1 could not be loaded</source>
        <translation>Der Soundfont %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>The synthesizer could not be started</source>
        <translation>Der Synthesizer konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a sentence, %2 the synthesizer&apos;s own words for what went wrong</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>FileLoading</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Über das Dateiende hinaus gelesen</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige Zahleneingabe</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number (the system&apos;s error code)</extracomment>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>This file is too large to play: its Morse needs %1 MiB and %2 MiB are free.</source>
        <extracomment>%1 and %2 are mebibytes (MiB): what the file&apos;s Morse would take, and what is free</extracomment>
        <translation>Diese Datei ist zu groß zum Abspielen: Ihr Morsecode braucht %1 MiB, und %2 MiB sind frei.</translation>
    </message>
</context>
<context>
    <name>FistTable</name>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 dits</source>
        <translation>%1 Punktlängen</translation>
    </message>
    <message>
        <source>dits %1, dahs %2</source>
        <translation>Punkte %1, Striche %2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WpM</translation>
    </message>
    <message>
        <source>Dah : dit</source>
        <translation>Strich : Punkt</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>Element space</source>
        <translation>Elementabstand</translation>
    </message>
    <message>
        <source>Character space</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>Word space</source>
        <translation>Wortabstand</translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>Gegeben</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>Varies by</source>
        <translation>Schwankt um</translation>
    </message>
    <message numerus="yes">
        <source>%n dit(s)</source>
        <translation>
            <numerusform>%n Punktlänge</numerusform>
            <numerusform>%n Punktlängen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, ideal %3.</source>
        <extracomment>A row of the fist report read out: &quot;Speed: 18.2 WPM, ideal 20 WPM.&quot;</extracomment>
        <translation>%1: %2, ideal %3.</translation>
    </message>
    <message>
        <source>%1: %2, ideal %3, varies by %4.</source>
        <extracomment>A row of the fist report read out, with how much it varies: &quot;Dah : dit: 2.8, ideal 3, varies by dits 12 %, dahs 9 %.&quot;</extracomment>
        <translation>%1: %2, ideal %3, schwankt um %4.</translation>
    </message>
</context>
<context>
    <name>Keying</name>
    <message>
        <source>The MIDI input &quot;%1&quot; cannot be connected.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>Der MIDI-Eingang „%1“ lässt sich nicht verbinden.</translation>
    </message>
    <message>
        <source>The MIDI input &quot;%1&quot; is not there any more.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>Den MIDI-Eingang „%1“ gibt es nicht mehr.</translation>
    </message>
</context>
<context>
    <name>LessonsWindow</name>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lektion:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>The lessons with their characters, best score and whether they are unlocked, and your own characters</source>
        <translation>Die Lektionen mit ihren Zeichen, dem besten Ergebnis und ob sie freigeschaltet sind, dazu Ihre eigenen Zeichen</translation>
    </message>
    <message>
        <source>&amp;Your characters:</source>
        <translation>&amp;Eigene Zeichen:</translation>
    </message>
    <message>
        <source>Your characters</source>
        <translation>Eigene Zeichen</translation>
    </message>
    <message>
        <source>The characters to practise when Your own characters is chosen</source>
        <translation>Die Zeichen, die geübt werden, wenn „Eigene Zeichen“ gewählt ist</translation>
    </message>
    <message>
        <source>Type the characters to practise</source>
        <translation>Die zu übenden Zeichen eintippen</translation>
    </message>
    <message>
        <source>&amp;Group length:</source>
        <translation>&amp;Gruppenlänge:</translation>
    </message>
    <message>
        <source>Group length</source>
        <translation>Gruppenlänge</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Dauer:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>New character</source>
        <translation>Neues Zeichen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s groups to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Schreibt die Gruppen des letzten Durchgangs in eine Ton- oder MIDI-Datei, mit einer Lösung als Textdatei daneben</translation>
    </message>
    <message>
        <source>&amp;Copy what you hear:</source>
        <translation>&amp;Mitschrift des Gehörten:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Mitschrift</translation>
    </message>
    <message>
        <source>Type the groups you hear, separated by blanks; Enter checks</source>
        <translation>Die gehörten Gruppen durch Leerzeichen getrennt eintippen; die Eingabetaste prüft</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>Prü&amp;fen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>&amp;Auswertung:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>What was sent and your copy, group by group, every mistake marked; a group replays when activated</source>
        <translation>Was gesendet wurde und Ihre Mitschrift, Gruppe für Gruppe, jeder Fehler markiert; eine aktivierte Gruppe wird erneut gespielt</translation>
    </message>
    <message>
        <source>Mixed, %1 to %2</source>
        <translation>Gemischt, %1 bis %2</translation>
    </message>
    <message>
        <source>Your own characters</source>
        <translation>Eigene Zeichen</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>dit</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>dah</source>
        <translation>Strich</translation>
    </message>
    <message>
        <source>New in lesson %1: %2</source>
        <translation>Neu in Lektion %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The run was stopped, so it does not count for the lesson.</source>
        <extracomment>%1 is how much was copied right (&quot;18 of 20 characters sent right: 90 %&quot;)</extracomment>
        <translation>%1. Der Durchgang wurde angehalten und zählt daher nicht für die Lektion.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is how much was copied right, for the learner&apos;s own characters</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1. Not passed yet: %2 % passes the lesson.</source>
        <extracomment>%1 is how much was copied right, %2 the share that passes a lesson</extracomment>
        <translation>%1. Noch nicht bestanden: Mit %2 % ist die Lektion bestanden.</translation>
    </message>
    <message>
        <source>%1. Passed: lesson %2 is unlocked.</source>
        <translation>%1. Bestanden: Lektion %2 ist freigeschaltet.</translation>
    </message>
    <message>
        <source>%1. Passed: that was the last lesson.</source>
        <translation>%1. Bestanden: Das war die letzte Lektion.</translation>
    </message>
    <message>
        <source>%1. Passed.</source>
        <translation>%1. Bestanden.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>The list file holds no callsigns: it is empty, or holds only comments.</source>
        <translation>Die Listendatei enthält keine Rufzeichen: Sie ist leer oder enthält nur Kommentare.</translation>
    </message>
    <message numerus="yes">
        <source>The list file holds no callsigns: none of its %n lines is a callsign (letters, digits and strokes, with a letter and a digit).</source>
        <extracomment>the forms for one line and for more read differently in English: &quot;its one line is not a callsign&quot;, &quot;none of its %n lines is a callsign&quot;</extracomment>
        <translation>
            <numerusform>Die Listendatei enthält keine Rufzeichen: Ihre einzige Zeile ist kein Rufzeichen (Buchstaben, Ziffern und Schrägstriche, mit mindestens einem Buchstaben und einer Ziffer).</numerusform>
            <numerusform>Die Listendatei enthält keine Rufzeichen: Keine ihrer %n Zeilen ist ein Rufzeichen (Buchstaben, Ziffern und Schrägstriche, mit mindestens einem Buchstaben und einer Ziffer).</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 cannot be read: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read (&quot;no such file or directory&quot;)</extracomment>
        <translation>Die Listendatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a list file.</source>
        <translation>%1 ist ein Ordner, keine Listendatei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a pipe, a device or a socket), so it is not read.</source>
        <translation>%1 ist keine gewöhnliche Datei (sondern eine Pipe, ein Gerät oder ein Socket) und wird daher nicht gelesen.</translation>
    </message>
    <message>
        <source>The list file %1 is written in %2, which Tonewick does not read: save it as plain text (ASCII or UTF-8).</source>
        <extracomment>%2 is the name of an encoding, &quot;UTF-16 (little-endian)&quot;</extracomment>
        <translation>Die Listendatei %1 ist in %2 geschrieben, was Tonewick nicht liest: Bitte als reinen Text speichern (ASCII oder UTF-8).</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: it needs %2 MiB and %3 MiB are free.</source>
        <extracomment>%2 and %3 are mebibytes (MiB): what the list would take, and what is free</extracomment>
        <translation>Die Listendatei %1 ist zu groß zum Lesen: Sie braucht %2 MiB, und %3 MiB sind frei.</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: the memory ran out.</source>
        <translation>Die Listendatei %1 ist zu groß zum Lesen: Der Speicher ist ausgegangen.</translation>
    </message>
    <message>
        <source>Choose a list file of callsigns first (List file...).</source>
        <extracomment>&quot;List file...&quot; is the Sprint window&apos;s button</extracomment>
        <translation>Bitte zuerst eine Listendatei mit Rufzeichen wählen (Listendatei...).</translation>
    </message>
    <message>
        <source>The English word lists are not installed (Debian package scowl, in %1).</source>
        <extracomment>scowl is the name of the Debian package; %1 is its folder</extracomment>
        <translation>Die englischen Wortlisten sind nicht installiert (Debian-Paket scowl, in %1).</translation>
    </message>
    <message>
        <source>No common English word of 2 to 8 letters is made only of the characters unlocked so far; a few more lessons will give some.</source>
        <translation>Kein häufiges englisches Wort mit 2 bis 8 Buchstaben besteht nur aus den bisher freigeschalteten Zeichen; ein paar Lektionen mehr bringen welche.</translation>
    </message>
    <message>
        <source>The list of abbreviations (%1) was not found with the program&apos;s data.</source>
        <translation>Die Liste der Abkürzungen (%1) wurde bei den Daten des Programms nicht gefunden.</translation>
    </message>
    <message>
        <source>The list of abbreviations at %1 is empty.</source>
        <translation>Die Liste der Abkürzungen in %1 ist leer.</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations (%1) were not found with the program&apos;s data.</source>
        <translation>Die Bedeutungen der Abkürzungen (%1) wurden bei den Daten des Programms nicht gefunden.</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations at %1 are empty.</source>
        <translation>Die Bedeutungen der Abkürzungen in %1 sind leer.</translation>
    </message>
</context>
<context>
    <name>LoggerLink</name>
    <message>
        <source>The logger link cannot listen on UDP port %1: %2.</source>
        <extracomment>%1 is the port&apos;s number, %2 why, in the network library&apos;s words</extracomment>
        <translation>Die Logger-Verbindung kann nicht auf UDP-Port %1 lauschen: %2.</translation>
    </message>
</context>
<context>
    <name>MidiInputBox</name>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>No JACK server runs, so there is no JACK key input.</source>
        <translation>Es läuft kein JACK-Server, daher gibt es keinen JACK-Tasteneingang.</translation>
    </message>
    <message>
        <source>Anything connected to %1 keys too.</source>
        <translation>Alles, was mit %1 verbunden ist, tastet ebenfalls.</translation>
    </message>
    <message>
        <source>Looking for MIDI inputs…</source>
        <translation>MIDI-Eingänge werden gesucht…</translation>
    </message>
</context>
<context>
    <name>NoteSpinBox</name>
    <message>
        <source>%1 · %2 Hz</source>
        <extracomment>a MIDI note and its frequency</extracomment>
        <translation>%1 · %2 Hz</translation>
    </message>
</context>
<context>
    <name>OutputDialog</name>
    <message>
        <source>MIDI-Device</source>
        <translation>MIDI-Gerät</translation>
    </message>
    <message>
        <source>Sound the Morse tone on:</source>
        <translation>Den Morseton ausgeben über:</translation>
    </message>
    <message>
        <source>Sound outputs</source>
        <translation>Tonausgaben</translation>
    </message>
    <message>
        <source>Enter chooses the output</source>
        <translation>Die Eingabetaste wählt die Ausgabe</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Eingebauter Synthesizer</translation>
    </message>
</context>
<context>
    <name>PileUpWindow</name>
    <message>
        <source>Pile-up</source>
        <translation>Pile-up</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Durchgang</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>&amp;Call:</source>
        <translation>&amp;Rufzeichen:</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>The call you copied; Enter sends what the QSO calls for</source>
        <translation>Das gehörte Rufzeichen; die Eingabetaste gibt, was das QSO gerade verlangt</translation>
    </message>
    <message>
        <source>Exchange:</source>
        <translation>Austausch:</translation>
    </message>
    <message>
        <source>Exchange field 1</source>
        <translation>Austauschfeld 1</translation>
    </message>
    <message>
        <source>What the caller sent, as you heard it: cut numbers and 5NN read as the digits</source>
        <translation>Was der Anrufer gegeben hat, wie Sie es gehört haben: gekürzte Zahlen und 5NN als Ziffern gelesen</translation>
    </message>
    <message>
        <source>Exchange field 2</source>
        <translation>Austauschfeld 2</translation>
    </message>
    <message>
        <source>Exchange field 3</source>
        <translation>Austauschfeld 3</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Stand des Durchgangs</translation>
    </message>
    <message>
        <source>On the &amp;air:</source>
        <translation>Auf der &amp;Luft:</translation>
    </message>
    <message>
        <source>On the air</source>
        <translation>Auf der Luft</translation>
    </message>
    <message>
        <source>What you sent, as it went out: typed messages as keyed, your key as it was read</source>
        <translation>Was Sie gegeben haben, wie es hinausging: getippte Texte wie getastet, Ihre Taste, wie sie gelesen wurde</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>The QSOs logged in this run; after the run, the log check marks each one</source>
        <translation>Die in diesem Durchgang geloggten QSOs; nach dem Durchgang markiert die Logprüfung jedes davon</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starts a run with the set-up</source>
        <translation>Beginnt einen Durchgang mit der Einrichtung</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Ends the run now and checks the log</source>
        <translation>Beendet den Durchgang sofort und prüft das Log</translation>
    </message>
    <message>
        <source>E&amp;xport log...</source>
        <translation>Log e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Log exportieren</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s log as a Cabrillo 3.0 file</source>
        <translation>Schreibt das Log des letzten Durchgangs als Cabrillo-3.0-Datei</translation>
    </message>
    <message>
        <source>Check a logger&apos;s lo&amp;g...</source>
        <translation>Log eines Loggers &amp;prüfen...</translation>
    </message>
    <message>
        <source>Check a logger&apos;s log</source>
        <translation>Log eines Loggers prüfen</translation>
    </message>
    <message>
        <source>Checks the Cabrillo log your own logger wrote of the last run against the callers&apos; logs</source>
        <translation>Prüft das Cabrillo-Log, das Ihr eigener Logger vom letzten Durchgang geschrieben hat, gegen die Logs der Anrufer</translation>
    </message>
    <message>
        <source>Set-&amp;up</source>
        <translation>&amp;Einrichtung</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Contest and station</source>
        <translation>Contest und Station</translation>
    </message>
    <message>
        <source>&amp;Contest:</source>
        <translation>&amp;Contest:</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Contest</translation>
    </message>
    <message>
        <source>The contest whose exchange and rules the run follows</source>
        <translation>Der Contest, dessen Austausch und Regeln der Durchgang folgt</translation>
    </message>
    <message>
        <source>&amp;My call:</source>
        <translation>&amp;Mein Rufzeichen:</translation>
    </message>
    <message>
        <source>My call</source>
        <translation>Mein Rufzeichen</translation>
    </message>
    <message>
        <source>Your callsign, as you send it</source>
        <translation>Ihr Rufzeichen, wie Sie es geben</translation>
    </message>
    <message>
        <source>My exchange field 1</source>
        <translation>Mein Austauschfeld 1</translation>
    </message>
    <message>
        <source>My exchange field 2</source>
        <translation>Mein Austauschfeld 2</translation>
    </message>
    <message>
        <source>My exchange field 3</source>
        <translation>Mein Austauschfeld 3</translation>
    </message>
    <message>
        <source>S&amp;erials from:</source>
        <translation>&amp;Nummern aus:</translation>
    </message>
    <message>
        <source>Serials from</source>
        <translation>Nummern aus</translation>
    </message>
    <message>
        <source>How far the contest has gone: the callers&apos; serial numbers are of its start, middle or end</source>
        <translation>Wie weit der Contest ist: Die laufenden Nummern der Anrufer stammen von seinem Beginn, seiner Mitte oder seinem Ende</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>Tem&amp;po:</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WpM</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Your sending speed; the callers send around it</source>
        <translation>Ihr Gebetempo; die Anrufer geben ungefähr so schnell</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>Ton&amp;frequenz:</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonfrequenz</translation>
    </message>
    <message>
        <source>The sidetone&apos;s pitch: a caller on your own frequency sounds there</source>
        <translation>Die Frequenz des Mithörtons: Ein Anrufer auf Ihrer eigenen Frequenz klingt dort</translation>
    </message>
    <message>
        <source>&amp;Bandwidth:</source>
        <translation>&amp;Bandbreite:</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>The receiver filter&apos;s width: callers far off your frequency fade through a narrow one</source>
        <translation>Die Breite des Empfängerfilters: Anrufer weit neben Ihrer Frequenz werden durch ein schmales Filter leiser</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>&amp;Noise at</source>
        <translation>&amp;Rauschen bei</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>Band noise through the receiver filter</source>
        <translation>Bandrauschen durch das Empfängerfilter</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Signal to noise ratio</source>
        <translation>Signal-Rausch-Abstand</translation>
    </message>
    <message>
        <source>The tone&apos;s power against the noise&apos;s in 500 Hz</source>
        <translation>Die Leistung des Tons gegenüber der des Rauschens in 500 Hz</translation>
    </message>
    <message>
        <source>&amp;QSB</source>
        <translation>&amp;QSB</translation>
    </message>
    <message>
        <source>QSB</source>
        <translation>QSB</translation>
    </message>
    <message>
        <source>The callers&apos; signals fade, each at its own rate</source>
        <translation>Die Signale der Anrufer schwinden, jedes in seinem eigenen Rhythmus</translation>
    </message>
    <message>
        <source>&amp;Flutter</source>
        <translation>F&amp;lattern</translation>
    </message>
    <message>
        <source>Flutter</source>
        <translation>Flattern</translation>
    </message>
    <message>
        <source>Some callers flutter, as over the pole</source>
        <translation>Manche Anrufer flattern wie über den Pol</translation>
    </message>
    <message>
        <source>Stat&amp;ic (QRN):</source>
        <translation>Stör&amp;ungen (QRN):</translation>
    </message>
    <message>
        <source>Static (QRN)</source>
        <translation>Störungen (QRN)</translation>
    </message>
    <message>
        <source>Ot&amp;her stations (QRM):</source>
        <translation>&amp;Andere Stationen (QRM):</translation>
    </message>
    <message>
        <source>Other stations (QRM)</source>
        <translation>Andere Stationen (QRM)</translation>
    </message>
    <message>
        <source>Callers</source>
        <translation>Anrufer</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>A&amp;ktivität:</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>How many callers a CQ brings: half of it on average</source>
        <translation>Wie viele Anrufer ein CQ bringt: im Mittel die Hälfte davon</translation>
    </message>
    <message>
        <source>Run len&amp;gth:</source>
        <translation>Länge de&amp;s Durchgangs:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Run length</source>
        <translation>Länge des Durchgangs</translation>
    </message>
    <message>
        <source>How long a run lasts</source>
        <translation>Wie lange ein Durchgang dauert</translation>
    </message>
    <message>
        <source>Callers who make mis&amp;takes (LIDs)</source>
        <translation>Anrufer mit Fe&amp;hlern (LIDs)</translation>
    </message>
    <message>
        <source>Callers who make mistakes (LIDs)</source>
        <translation>Anrufer mit Fehlern (LIDs)</translation>
    </message>
    <message>
        <source>Some callers send another RST, an exchange wrong at first, call out of turn or miss their call once</source>
        <translation>Manche Anrufer geben einen anderen RST, zuerst einen falschen Austausch, rufen außer der Reihe oder überhören einmal ihr Rufzeichen</translation>
    </message>
    <message>
        <source>&amp;Where callers come from:</source>
        <translation>&amp;Woher die Anrufer kommen:</translation>
    </message>
    <message>
        <source>Where callers come from</source>
        <translation>Woher die Anrufer kommen</translation>
    </message>
    <message>
        <source>&amp;Open file...</source>
        <translation>Datei &amp;öffnen...</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Chooses the callsign list or the contest log the callers come from</source>
        <translation>Wählt die Rufzeichenliste oder das Contest-Log, aus dem die Anrufer kommen</translation>
    </message>
    <message>
        <source>Key and logger</source>
        <translation>Taste und Logger</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Taste:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>How the Control keys or a MIDI key adapter key: a straight key, or paddles</source>
        <translation>Wie die Strg-Tasten oder ein MIDI-Tastenadapter tasten: als Handtaste oder als Paddles</translation>
    </message>
    <message>
        <source>Re&amp;verse paddles</source>
        <translation>Paddles &amp;vertauschen</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Paddles vertauschen</translation>
    </message>
    <message>
        <source>MI&amp;DI input:</source>
        <translation>MIDI-Ein&amp;gang:</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI-Eingang</translation>
    </message>
    <message>
        <source>The MIDI key adapter keyed from</source>
        <translation>Der MIDI-Eingang, von dem der Tastenadapter tastet</translation>
    </message>
    <message>
        <source>Let a contest logger ke&amp;y through UDP port</source>
        <translation>Contest-Logger tasten lassen über UDP-P&amp;ort</translation>
    </message>
    <message>
        <source>Let a contest logger key</source>
        <translation>Contest-Logger tasten lassen</translation>
    </message>
    <message>
        <source>Listens for the network keyer protocol contest loggers speak</source>
        <translation>Lauscht auf das Netzwerk-Keyer-Protokoll, das Contest-Logger sprechen</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>UDP-Port</translation>
    </message>
    <message>
        <source>The port your logger keys to</source>
        <translation>Der Port, an den Ihr Logger tastet</translation>
    </message>
    <message>
        <source>Also from other machines</source>
        <translation>Auch von anderen Rechnern</translation>
    </message>
    <message>
        <source>Listens on every address, not only on this machine&apos;s own</source>
        <translation>Lauscht auf jeder Adresse, nicht nur auf der dieses Rechners</translation>
    </message>
    <message>
        <source>Resu&amp;lt</source>
        <translation>Ergebn&amp;is</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>The log check&apos;s marks, the score and the best runs of the contest</source>
        <translation>Die Markierungen der Logprüfung, die Punktzahl und die besten Durchgänge des Contests</translation>
    </message>
    <message>
        <source>Rate per five minutes</source>
        <translation>Rate je fünf Minuten</translation>
    </message>
    <message>
        <source>QSOs per hour in each five minutes of the run</source>
        <translation>QSOs pro Stunde in jedem Fünfminutenabschnitt des Durchgangs</translation>
    </message>
    <message numerus="yes">
        <source> (%n lines left out: no call or no whole QSO on them)</source>
        <translation>
            <numerusform> (%n Zeile ausgelassen: ohne Rufzeichen oder ohne vollständiges QSO)</numerusform>
            <numerusform> (%n Zeilen ausgelassen: ohne Rufzeichen oder ohne vollständiges QSO)</numerusform>
        </translation>
    </message>
    <message>
        <source> Only its first stations are kept.</source>
        <translation> Nur ihre ersten Stationen werden behalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n stations read%1.%2</source>
        <translation>
            <numerusform>%n Station gelesen%1.%2</numerusform>
            <numerusform>%n Stationen gelesen%1.%2</numerusform>
        </translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>F1 CQ, F2 exchange, F3 TU, F4 my call, F5 his call, F6 QSO B4, F7 ?, F8 AGN, F12 wipe. Enter sends what the QSO calls for; Insert or ; call and exchange; + TU and log; Shift+Enter logs without sending. Space and Tab: the next field. Up and Down: RIT; Page Up and Page Down: speed. The Control keys are the paddles. Escape stops what is being sent, then the run.</source>
        <translation>F1 CQ, F2 Austausch, F3 TU, F4 eigenes Rufzeichen, F5 sein Rufzeichen, F6 QSO B4, F7 ?, F8 AGN, F12 löschen. Die Eingabetaste gibt, was das QSO verlangt; Einfg oder ; Rufzeichen und Austausch; + TU und loggen; Umschalt+Eingabe loggt, ohne zu geben. Leertaste und Tab: das nächste Feld. Pfeil auf und ab: RIT; Bild auf und Bild ab: Tempo. Die Strg-Tasten sind die Paddles. Esc hält an, was gerade gegeben wird, dann den Durchgang.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Reading the contests…</source>
        <translation>Die Contests werden gelesen…</translation>
    </message>
    <message>
        <source>The log is written to %1.</source>
        <translation>Das Log wurde nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>The log could not be written to %1: %2</source>
        <translation>Das Log konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Reading the callers&apos; file was cancelled.</source>
        <translation>Das Lesen der Anruferdatei wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Contest log</source>
        <translation>Contest-Log</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Rufzeichenliste</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr *.txt);;All files (*)</source>
        <translation>Cabrillo-Logs (*.log *.cbr *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>Rufzeichenlisten (*.txt *.scp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file holds no station that may call in %1.</source>
        <translation>Die Datei enthält keine Station, die in %1 anrufen darf.</translation>
    </message>
    <message>
        <source>The run is over: %1 QSOs logged, %2 verified, score %3.</source>
        <translation>Der Durchgang ist beendet: %1 QSOs geloggt, %2 bestätigt, Punktzahl %3.</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr);;All files (*)</source>
        <translation>Cabrillo-Logs (*.log *.cbr);;Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1 left · %n QSOs</source>
        <translation>
            <numerusform>noch %1 · %n QSO</numerusform>
            <numerusform>noch %1 · %n QSOs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n points</source>
        <translation>
            <numerusform> · %n Punkt</numerusform>
            <numerusform> · %n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source> · %1 an hour · %2 WPM · RIT %3 Hz</source>
        <translation> · %1 pro Stunde · %2 WpM · RIT %3 Hz</translation>
    </message>
    <message>
        <source>No logger keys now.</source>
        <translation>Zurzeit tastet kein Logger.</translation>
    </message>
    <message>
        <source>Opening the port…</source>
        <translation>Der Port wird geöffnet…</translation>
    </message>
    <message>
        <source>A logger keys through UDP port %1 of %2.</source>
        <translation>Ein Logger tastet über UDP-Port %1 (%2).</translation>
    </message>
    <message>
        <source>every address</source>
        <translation>von jeder Adresse</translation>
    </message>
    <message>
        <source>this machine only</source>
        <translation>nur von diesem Rechner</translation>
    </message>
    <message>
        <source>Your logger&apos;s log</source>
        <translation>Log Ihres Loggers</translation>
    </message>
    <message>
        <source>Your logger&apos;s log: %1 QSOs, %2 verified, score %3.</source>
        <translation>Log Ihres Loggers: %1 QSOs, %2 bestätigt, Punktzahl %3.</translation>
    </message>
    <message>
        <source>%1-%2 min</source>
        <translation>%1–%2 min</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>doppelt</translation>
    </message>
    <message>
        <source>not in the caller&apos;s log</source>
        <translation>nicht im Log des Anrufers</translation>
    </message>
    <message>
        <source>wrong call: %1 is right</source>
        <translation>falsches Rufzeichen: %1 ist richtig</translation>
    </message>
    <message>
        <source>wrong %1</source>
        <extracomment>%1: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>%1 falsch</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1: score %2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1: Punktzahl %2&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;QSOs: %1 logged, %2 verified. Points: %3 claimed, %4 verified. Multipliers: %5. Ran %6 of its minutes%7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;QSOs: %1 geloggt, %2 bestätigt. Punkte: %3 beansprucht, %4 bestätigt. Multiplikatoren: %5. Gelaufen: %6 der vorgesehenen Minuten%7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source> (stopped early: practice, not a best run)</source>
        <translation> (vorzeitig angehalten: Übung, kein bester Durchgang)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not verified:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nicht bestätigt:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best runs&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Beste Durchgänge&lt;/b&gt; (%1)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;noch keine&lt;/p&gt;</translation>
    </message>
    <message>
        <source>QSOs per hour</source>
        <translation>QSOs pro Stunde</translation>
    </message>
    <message>
        <source>Minutes into the run</source>
        <translation>Minuten seit Beginn des Durchgangs</translation>
    </message>
    <message>
        <source>%1: %2 an hour</source>
        <translation>%1: %2 pro Stunde</translation>
    </message>
    <message>
        <source>No rate: the run was shorter than a block.</source>
        <translation>Keine Rate: Der Durchgang war kürzer als ein Abschnitt.</translation>
    </message>
    <message>
        <source>%1: score %2, %3 QSOs verified in %4 min</source>
        <translation>%1: Punktzahl %2, %3 QSOs bestätigt in %4 min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>State or power</source>
        <translation>Bundesstaat oder Leistung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Member number or state</source>
        <translation>Mitgliedsnummer oder Staat</translation>
    </message>
    <message>
        <source>State or country</source>
        <translation>Bundesstaat oder Land</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sektion</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>the start of the contest</source>
        <translation>dem Beginn des Contests</translation>
    </message>
    <message>
        <source>its middle</source>
        <translation>seiner Mitte</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>seinem Ende</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>Erzeugte Rufzeichen</translation>
    </message>
    <message>
        <source>A callsign list file</source>
        <translation>Eine Rufzeichenliste</translation>
    </message>
    <message>
        <source>A contest log (Cabrillo)</source>
        <translation>Ein Contest-Log (Cabrillo)</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>Handtaste</translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation>Iambic A</translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation>Iambic B</translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation>Ultimatic</translation>
    </message>
    <message>
        <source>The contests could not be read, so no run can start.</source>
        <translation>Die Contests konnten nicht gelesen werden, daher kann kein Durchgang beginnen.</translation>
    </message>
    <message>
        <source>Give your call in the set-up first.</source>
        <translation>Bitte zuerst Ihr Rufzeichen in der Einrichtung angeben.</translation>
    </message>
    <message>
        <source>%1 is no callsign: give yours in the set-up.</source>
        <translation>%1 ist kein Rufzeichen: Bitte Ihres in der Einrichtung angeben.</translation>
    </message>
    <message>
        <source>%1 asks for your %2: give it in the set-up.</source>
        <extracomment>%1: the contest; %2: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>%1 verlangt Ihre Angabe „%2“: Bitte in der Einrichtung angeben.</translation>
    </message>
    <message>
        <source>RST</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>RST</translation>
    </message>
    <message>
        <source>number</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>zone</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>Zone</translation>
    </message>
    <message>
        <source>state or power</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>Bundesstaat oder Leistung</translation>
    </message>
    <message>
        <source>name</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>member number or state</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>Mitgliedsnummer oder Staat</translation>
    </message>
    <message>
        <source>state or country</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>Bundesstaat oder Land</translation>
    </message>
    <message>
        <source>class</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>section</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>Sektion</translation>
    </message>
    <message>
        <source>My zone:</source>
        <translation>Meine Zone:</translation>
    </message>
    <message>
        <source>My zone</source>
        <translation>Meine Zone</translation>
    </message>
    <message>
        <source>My state or power:</source>
        <translation>Mein Bundesstaat oder meine Leistung:</translation>
    </message>
    <message>
        <source>My state or power</source>
        <translation>Mein Bundesstaat oder meine Leistung</translation>
    </message>
    <message>
        <source>My name:</source>
        <translation>Mein Name:</translation>
    </message>
    <message>
        <source>My name</source>
        <translation>Mein Name</translation>
    </message>
    <message>
        <source>My member number or state:</source>
        <translation>Meine Mitgliedsnummer oder mein Staat:</translation>
    </message>
    <message>
        <source>My member number or state</source>
        <translation>Meine Mitgliedsnummer oder mein Staat</translation>
    </message>
    <message>
        <source>My state or country:</source>
        <translation>Mein Bundesstaat oder Land:</translation>
    </message>
    <message>
        <source>My state or country</source>
        <translation>Mein Bundesstaat oder Land</translation>
    </message>
    <message>
        <source>My class:</source>
        <translation>Meine Klasse:</translation>
    </message>
    <message>
        <source>My class</source>
        <translation>Meine Klasse</translation>
    </message>
    <message>
        <source>My section:</source>
        <translation>Meine Sektion:</translation>
    </message>
    <message>
        <source>My section</source>
        <translation>Meine Sektion</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>%1%</source>
        <extracomment>a share in per cent, &quot;87%&quot;</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>%1: %2 (%3 of %4)</source>
        <extracomment>a character&apos;s accuracy: %2 the share, %3 of the %4 times it was sent were right</extracomment>
        <translation>%1: %2 (%3 von %4)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n characters sent</source>
        <extracomment>a day&apos;s copying: %1 the day, %2 the accuracy</extracomment>
        <translation>
            <numerusform>%1: %2, %n Zeichen gesendet</numerusform>
            <numerusform>%1: %2, %n Zeichen gesendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sprint(s), best %2 points, up to %3 WPM</source>
        <extracomment>a day&apos;s sprints: %1 the day, %2 the best attempt&apos;s points, %3 the top speed</extracomment>
        <translation>
            <numerusform>%1: %n Sprint, bestes Ergebnis %2 Punkte, bis %3 WpM</numerusform>
            <numerusform>%1: %n Sprints, bestes Ergebnis %2 Punkte, bis %3 WpM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, no key in time</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time</extracomment>
        <translation>
            <numerusform>%1: %2 von %n Antwort rechtzeitig, keine Taste rechtzeitig</numerusform>
            <numerusform>%1: %2 von %n Antworten rechtzeitig, keine Taste rechtzeitig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, median %3 ms</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time, %3 the median reaction time in milliseconds</extracomment>
        <translation>
            <numerusform>%1: %2 von %n Antwort rechtzeitig, Median %3 ms</numerusform>
            <numerusform>%1: %2 von %n Antworten rechtzeitig, Median %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fist score %2, %3 WPM, spaces %4 / %5 / %6 dits (ideal 1 / 3 / 7), %n check(s)</source>
        <extracomment>a day&apos;s sending: %1 the day, %2 the fist score (0 to 100), %3 the speed, %4 to %6 the spaces between elements, characters and words, in dits</extracomment>
        <translation>
            <numerusform>%1: Handschrift %2, %3 WpM, Abstände %4 / %5 / %6 Punktlängen (ideal 1 / 3 / 7), %n Prüfung</numerusform>
            <numerusform>%1: Handschrift %2, %3 WpM, Abstände %4 / %5 / %6 Punktlängen (ideal 1 / 3 / 7), %n Prüfungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first:</source>
        <translation>Trefferquote je Zeichen, schwächste zuerst:</translation>
    </message>
    <message>
        <source>Most frequent confusions:</source>
        <translation>Häufigste Verwechslungen:</translation>
    </message>
    <message>
        <source>Per day:</source>
        <translation>Je Tag:</translation>
    </message>
    <message>
        <source>Sprints per day:</source>
        <translation>Sprints je Tag:</translation>
    </message>
    <message>
        <source>Recognition per day:</source>
        <translation>Erkennen je Tag:</translation>
    </message>
    <message>
        <source>Sending per day:</source>
        <translation>Geben je Tag:</translation>
    </message>
    <message>
        <source>%1 copied as %2: %3 of %4</source>
        <extracomment>a confusion: %1 was sent and copied as %2, %3 times of the %4 times it was sent</extracomment>
        <translation>%1 als %2 mitgeschrieben: %3 von %4</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right, copy %3</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right, %3 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1: %n QSO, %2 der Logfelder richtig, Mitschrift %3</numerusform>
            <numerusform>%1: %n QSOs, %2 der Logfelder richtig, Mitschrift %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right</extracomment>
        <translation>
            <numerusform>%1: %n QSO, %2 der Logfelder richtig</numerusform>
            <numerusform>%1: %n QSOs, %2 der Logfelder richtig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), copy %2</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1: %n QSO, Mitschrift %2</numerusform>
            <numerusform>%1: %n QSOs, Mitschrift %2</numerusform>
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
    <message>
        <source>QSOs per day:</source>
        <translation>QSOs je Tag:</translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>The progress record %1 cannot be opened: %2. Tonewick runs on without keeping a record.</source>
        <extracomment>%1 is the record&apos;s file, %2 why it cannot be opened</extracomment>
        <translation>Das Lernprotokoll %1 kann nicht geöffnet werden: %2. Tonewick läuft ohne Protokoll weiter.</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>sein Ordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The progress record %1 is in use by another running Tonewick. Tonewick runs on without keeping a record.</source>
        <translation>Das Lernprotokoll %1 wird von einem anderen laufenden Tonewick benutzt. Tonewick läuft ohne Protokoll weiter.</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>es ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The progress record %1 is damaged (%2). Tonewick leaves the file as it is. Tonewick runs on without keeping a record.</source>
        <extracomment>%2 is what the database&apos;s own check says of the damage, in English</extracomment>
        <translation>Das Lernprotokoll %1 ist beschädigt (%2). Tonewick lässt die Datei, wie sie ist. Tonewick läuft ohne Protokoll weiter.</translation>
    </message>
    <message>
        <source>it was written by a later Tonewick (record version %1)</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>es wurde von einem neueren Tonewick geschrieben (Protokollversion %1)</translation>
    </message>
    <message>
        <source>There is no progress record.</source>
        <translation>Es gibt kein Lernprotokoll.</translation>
    </message>
    <message>
        <source>Tonewick cannot store your last check in the progress record %1: %2. It is kept in memory, with any that follow, and stored as soon as the disk allows; if Tonewick ends before then, they are lost.</source>
        <extracomment>%1 is the record&apos;s file, %2 why the disk takes no more</extracomment>
        <translation>Tonewick kann Ihre letzte Prüfung nicht im Lernprotokoll %1 speichern: %2. Sie bleibt mit allen folgenden im Speicher und wird gespeichert, sobald der Datenträger es zulässt; endet Tonewick vorher, gehen sie verloren.</translation>
    </message>
    <message>
        <source>Tonewick could not store your last check in the progress record %1; it is lost.</source>
        <translation>Tonewick konnte Ihre letzte Prüfung nicht im Lernprotokoll %1 speichern; sie ist verloren.</translation>
    </message>
    <message numerus="yes">
        <source>%n checks could not be stored in %2 (%3) and are lost</source>
        <extracomment>said on the terminal as the program ends: %2 is the record&apos;s file, %3 why</extracomment>
        <translation>
            <numerusform>%n Prüfung konnte nicht in %2 gespeichert werden (%3) und ist verloren</numerusform>
            <numerusform>%n Prüfungen konnten nicht in %2 gespeichert werden (%3) und sind verloren</numerusform>
        </translation>
    </message>
    <message>
        <source>no answer to a check</source>
        <extracomment>what the record&apos;s check of its file says when the database answers nothing</extracomment>
        <translation>keine Antwort auf eine Prüfung</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The record&apos;s letter-case rule could not be set up.</source>
        <translation>Die Regel des Protokolls für Groß- und Kleinschreibung konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>It was written by a later Tonewick (record version %1).</source>
        <translation>Es wurde von einem neueren Tonewick geschrieben (Protokollversion %1).</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>&amp;Übung:</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>All drills</source>
        <translation>Alle Übungen</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>&amp;Zeichen</translation>
    </message>
    <message>
        <source>Accuracy per character, scrolled sideways</source>
        <translation>Trefferquote je Zeichen, seitlich zu blättern</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>Trefferquote je Zeichen, schwächste zuerst</translation>
    </message>
    <message>
        <source>Da&amp;ys</source>
        <translation>&amp;Tage</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>Trefferquote und gesendete Zeichen je Tag</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>Handschrift und Tempo je Tag</translation>
    </message>
    <message>
        <source>Spacin&amp;g</source>
        <translation>&amp;Abstände</translation>
    </message>
    <message>
        <source>Spaces per day, in dits</source>
        <translation>Abstände je Tag, in Punktlängen</translation>
    </message>
    <message>
        <source>S&amp;print</source>
        <translation>S&amp;print</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>Sprints je Tag</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>&amp;Erkennen</translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation>Erkennen je Tag</translation>
    </message>
    <message>
        <source>Most frequent &amp;confusions:</source>
        <translation>&amp;Häufigste Verwechslungen:</translation>
    </message>
    <message>
        <source>Most frequent confusions</source>
        <translation>Häufigste Verwechslungen</translation>
    </message>
    <message>
        <source>Figures as te&amp;xt:</source>
        <translation>&amp;Kennzahlen als Text:</translation>
    </message>
    <message>
        <source>Figures as text</source>
        <translation>Kennzahlen als Text</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>what a chart says to a screen reader when the record has nothing for it</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>Exportiere nach %1...</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Nach %1 exportiert.</translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation>Der Export ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSOs</translation>
    </message>
    <message>
        <source>&amp;QSOs</source>
        <translation>&amp;QSOs</translation>
    </message>
    <message>
        <source>QSOs per day</source>
        <translation>QSOs je Tag</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>%1 copied as %2</source>
        <translation>%1 als %2 mitgeschrieben</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 ausgelassen</translation>
    </message>
    <message>
        <source>extra %1</source>
        <translation>%1 zu viel</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source> Your copy ran far past what was sent: its last %L1 characters were not checked.</source>
        <translation> Ihre Mitschrift reicht weit über das Gesendete hinaus: Die letzten %L1 Zeichen wurden nicht geprüft.</translation>
    </message>
    <message>
        <source>Group %1: %2.</source>
        <translation>Gruppe %1: %2.</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>Keine Fehler.</translation>
    </message>
    <message>
        <source>Each group shows what was sent above your copy. Under a mistake: x wrong, ^ missed, + extra; _ stands for a character missing in a row. Choose a group to hear it again.</source>
        <translation>Jede Gruppe zeigt das Gesendete über Ihrer Mitschrift. Unter einem Fehler: x falsch, ^ ausgelassen, + zu viel; _ steht für ein Zeichen, das in einer Reihe fehlt. Eine Gruppe wählen, um sie noch einmal zu hören.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is what the export writes: &quot;the loaded file cq.txt&quot;, &quot;the last groups of lesson 5&quot;</extracomment>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>WAV audio (*.wav)</source>
        <translation>WAV-Audio (*.wav)</translation>
    </message>
    <message>
        <source>FLAC audio (*.flac)</source>
        <translation>FLAC-Audio (*.flac)</translation>
    </message>
    <message>
        <source>Ogg Vorbis audio (*.ogg)</source>
        <translation>Ogg-Vorbis-Audio (*.ogg)</translation>
    </message>
    <message>
        <source>MIDI file (*.mid)</source>
        <translation>MIDI-Datei (*.mid)</translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation>MP3-Audio (*.mp3)</translation>
    </message>
    <message>
        <source>Opus audio (*.opus)</source>
        <translation>Opus-Audio (*.opus)</translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · locked · %3</source>
        <translation>Lektion %1 · neu %2 · gesperrt · %3</translation>
    </message>
    <message>
        <source>best %1 %</source>
        <translation>Bestwert %1 %</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>noch nicht bewertet</translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · %3 · %4</source>
        <translation>Lektion %1 · neu %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>Trefferquote je Zeichen, schwächste zuerst</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Trefferquote (%)</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>Trefferquote und gesendete Zeichen je Tag</translation>
    </message>
    <message>
        <source>Characters sent</source>
        <translation>Gesendete Zeichen</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>Handschrift und Tempo je Tag</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>Handschrift</translation>
    </message>
    <message>
        <source>Speed (WPM)</source>
        <translation>Tempo (WpM)</translation>
    </message>
    <message>
        <source>Spaces per day, in dits (ideal 1, 3 and 7)</source>
        <translation>Abstände je Tag, in Punktlängen (ideal 1, 3 und 7)</translation>
    </message>
    <message>
        <source>Between elements</source>
        <translation>Zwischen Elementen</translation>
    </message>
    <message>
        <source>Between characters</source>
        <translation>Zwischen Zeichen</translation>
    </message>
    <message>
        <source>Between words</source>
        <translation>Zwischen Wörtern</translation>
    </message>
    <message>
        <source>Space (dits)</source>
        <translation>Abstand (Punktlängen)</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>Sprints je Tag</translation>
    </message>
    <message>
        <source>Best points</source>
        <translation>Beste Punktzahl</translation>
    </message>
    <message>
        <source>Highest speed (WPM)</source>
        <translation>Höchstes Tempo (WpM)</translation>
    </message>
    <message>
        <source>Top speed (WPM)</source>
        <translation>Spitzentempo (WpM)</translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation>Erkennen je Tag</translation>
    </message>
    <message>
        <source>Answered in time (%)</source>
        <translation>Rechtzeitig beantwortet (%)</translation>
    </message>
    <message>
        <source>In time (%)</source>
        <translation>Rechtzeitig (%)</translation>
    </message>
    <message>
        <source>Median reaction time (ms)</source>
        <translation>Median der Reaktionszeit (ms)</translation>
    </message>
    <message>
        <source>Reaction (ms)</source>
        <translation>Reaktion (ms)</translation>
    </message>
    <message>
        <source>%1 WPM characters · %2 WPM effective · %3 ms per tick</source>
        <translation>Zeichen %1 WpM · effektiv %2 WpM · %3 ms pro Takt</translation>
    </message>
    <message>
        <source>This box holds at most %L1 characters: the rest of what was pasted or typed was left out.</source>
        <translation>Dieses Feld fasst höchstens %L1 Zeichen: Der Rest des Eingefügten oder Getippten wurde weggelassen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right: %2 %</source>
        <extracomment>%1 of the characters sent were copied right, %2 is the share in per cent</extracomment>
        <translation>
            <numerusform>%1 von %n gesendeten Zeichen richtig: %2 %</numerusform>
            <numerusform>%1 von %n gesendeten Zeichen richtig: %2 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right, %2 extra: %3 %</source>
        <extracomment>%2 is how many characters were copied where none was sent; they count against the score.</extracomment>
        <translation>
            <numerusform>%1 von %n gesendeten Zeichen richtig, %2 zu viel: %3 %</numerusform>
            <numerusform>%1 von %n gesendeten Zeichen richtig, %2 zu viel: %3 %</numerusform>
        </translation>
    </message>
    <message>
        <source>QSOs per day</source>
        <translation>QSOs je Tag</translation>
    </message>
    <message>
        <source>Log fields right (%)</source>
        <translation>Richtige Logfelder (%)</translation>
    </message>
    <message>
        <source>Fields right (%)</source>
        <translation>Richtige Felder (%)</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSOs</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nichts)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>You logged</source>
        <translation>Von Ihnen geloggt</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>%1: sent %2, you logged %3, %4.</source>
        <extracomment>A log&apos;s field checked: &quot;Name: sent BOB, you logged ROB, wrong.&quot;</extracomment>
        <translation>%1: gesendet %2, von Ihnen geloggt %3, %4.</translation>
    </message>
    <message>
        <source>What the partner copied of you</source>
        <translation>Was der Partner von Ihnen mitgeschrieben hat</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Durchgang %1</translation>
    </message>
    <message>
        <source>%1, copied as: %2.</source>
        <translation>%1, mitgeschrieben als: %2.</translation>
    </message>
    <message>
        <source>%1: you meant %2; the partner copied %3. %4 %5</source>
        <translation>%1: Sie meinten %2; der Partner hat %3 mitgeschrieben. %4 %5</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Rufzeichen %1</translation>
    </message>
    <message>
        <source>The partner logged you as: %1.</source>
        <translation>Der Partner hat Sie so geloggt: %1.</translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>Ihre Mitschrift</translation>
    </message>
    <message>
        <source>You wrote no copy.</source>
        <translation>Sie haben nichts mitgeschrieben.</translation>
    </message>
    <message>
        <source>Your copy: %1 %2</source>
        <translation>Ihre Mitschrift: %1 %2</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>First station</source>
        <translation>Erste Station</translation>
    </message>
    <message>
        <source>Second station</source>
        <translation>Zweite Station</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Park</translation>
    </message>
    <message>
        <source>You logged your report as sent: %1.</source>
        <translation>Als gesendeten Rapport haben Sie geloggt: %1.</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>Handschrift %1 von 100</translation>
    </message>
</context>
<context>
    <name>QsoWindow</name>
    <message>
        <source>QSO</source>
        <translation>QSO</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>Kind of QSO</source>
        <translation>Art des QSOs</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Modus:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Work a partner</source>
        <translation>Mit einem Partner funken</translation>
    </message>
    <message>
        <source>Copy a QSO</source>
        <translation>Ein QSO mitschreiben</translation>
    </message>
    <message>
        <source>&amp;Who calls CQ:</source>
        <translation>&amp;Wer ruft CQ:</translation>
    </message>
    <message>
        <source>Who calls CQ</source>
        <translation>Wer ruft CQ</translation>
    </message>
    <message>
        <source>The partner calls CQ</source>
        <translation>Der Partner ruft CQ</translation>
    </message>
    <message>
        <source>I call CQ</source>
        <translation>Ich rufe CQ</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Stu&amp;fe:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>1: plain words, at your speed</source>
        <translation>1: Klartext, in Ihrem Tempo</translation>
    </message>
    <message>
        <source>2: abbreviations, near your speed, fading</source>
        <translation>2: Abkürzungen, nahe Ihrem Tempo, Fading</translation>
    </message>
    <message>
        <source>3: more of both, and a second station calling</source>
        <translation>3: mehr von beidem, dazu eine zweite rufende Station</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>Your speed in words per minute</source>
        <translation>Ihr Tempo in Wörtern pro Minute</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WpM</translation>
    </message>
    <message>
        <source>Ke&amp;yer:</source>
        <translation>&amp;Keyer:</translation>
    </message>
    <message>
        <source>Keyer</source>
        <translation>Keyer</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>Handtaste</translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation>Iambic A</translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation>Iambic B</translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation>Ultimatic</translation>
    </message>
    <message>
        <source>Re&amp;verse paddles</source>
        <translation>Paddles &amp;vertauschen</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Paddles vertauschen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>St&amp;opp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>QSO status</source>
        <translation>Stand des QSOs</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . / (with the focus anywhere but in a text box)</source>
        <translation>Handtaste: Leertaste oder linke Strg · Paddles: linke/rechte Strg, [ ], . / (solange der Fokus in keinem Textfeld steht)</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>Tasten zum Tasten</translation>
    </message>
    <message>
        <source>Your &amp;over:</source>
        <translation>Ihr &amp;Durchgang:</translation>
    </message>
    <message>
        <source>Your over, keyed by the program on Enter</source>
        <translation>Ihr Durchgang, den das Programm auf die Eingabetaste hin gibt</translation>
    </message>
    <message>
        <source>Se&amp;nd</source>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>Send your over</source>
        <translation>Ihren Durchgang geben</translation>
    </message>
    <message>
        <source>&amp;Copy:</source>
        <translation>M&amp;itschrift:</translation>
    </message>
    <message>
        <source>Your copy of what you hear</source>
        <translation>Ihre Mitschrift des Gehörten</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <source>Number or park</source>
        <translation>Nummer oder Park</translation>
    </message>
    <message>
        <source>&amp;Partner:</source>
        <translation>Pa&amp;rtner:</translation>
    </message>
    <message>
        <source>Partner&apos;s call</source>
        <translation>Rufzeichen des Partners</translation>
    </message>
    <message>
        <source>Partner&apos;s RST</source>
        <translation>RST des Partners</translation>
    </message>
    <message>
        <source>Partner&apos;s name</source>
        <translation>Name des Partners</translation>
    </message>
    <message>
        <source>Partner&apos;s QTH</source>
        <translation>QTH des Partners</translation>
    </message>
    <message>
        <source>Partner&apos;s number or park</source>
        <translation>Nummer oder Park des Partners</translation>
    </message>
    <message>
        <source>Second stat&amp;ion:</source>
        <translation>&amp;Zweite Station:</translation>
    </message>
    <message>
        <source>Second station&apos;s call</source>
        <translation>Rufzeichen der zweiten Station</translation>
    </message>
    <message>
        <source>Second station&apos;s RST</source>
        <translation>RST der zweiten Station</translation>
    </message>
    <message>
        <source>Second station&apos;s name</source>
        <translation>Name der zweiten Station</translation>
    </message>
    <message>
        <source>Second station&apos;s QTH</source>
        <translation>QTH der zweiten Station</translation>
    </message>
    <message>
        <source>Second station&apos;s number or park</source>
        <translation>Nummer oder Park der zweiten Station</translation>
    </message>
    <message>
        <source>RST s&amp;ent:</source>
        <translation>RST gese&amp;ndet:</translation>
    </message>
    <message>
        <source>RST you sent</source>
        <translation>Der RST, den Sie gegeben haben</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>Erge&amp;bnis:</translation>
    </message>
    <message>
        <source>Result of the QSO</source>
        <translation>Ergebnis des QSOs</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the QSO data…</source>
        <translation>Die QSO-Daten werden gelesen…</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Sie sind dran.</translation>
    </message>
    <message>
        <source>No QSO can be made: the QSO data could not be read (%1).</source>
        <translation>Kein QSO möglich: Die QSO-Daten konnten nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Some of the QSO data was left out: %1.</source>
        <translation>Ein Teil der QSO-Daten wurde ausgelassen: %1.</translation>
    </message>
    <message>
        <source>Choose a kind of QSO and press Start.</source>
        <translation>Eine Art von QSO wählen und Start drücken.</translation>
    </message>
    <message>
        <source>&amp;First station:</source>
        <translation>&amp;Erste Station:</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Park</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Listen: the partner calls CQ. Answer it with its call and yours, by key or under Your over.</source>
        <translation>Hören: Der Partner ruft CQ. Mit seinem und Ihrem Rufzeichen antworten, per Taste oder unter „Ihr Durchgang“.</translation>
    </message>
    <message>
        <source>Call CQ, by key or typed under Your over.</source>
        <translation>CQ rufen, per Taste oder getippt unter „Ihr Durchgang“.</translation>
    </message>
    <message>
        <source>Copy the QSO: write what you hear under Copy, and the log of both stations.</source>
        <translation>Das QSO mitschreiben: das Gehörte unter „Mitschrift“, dazu das Log beider Stationen.</translation>
    </message>
    <message>
        <source>The QSO is over. Fill in the log and your copy, then Check.</source>
        <translation>Das QSO ist beendet. Log und Mitschrift ausfüllen, dann Prüfen.</translation>
    </message>
    <message>
        <source>The partner is sending.</source>
        <translation>Der Partner gibt.</translation>
    </message>
    <message>
        <source>Stopped. Fill in the log and your copy, then Check.</source>
        <translation>Angehalten. Log und Mitschrift ausfüllen, dann Prüfen.</translation>
    </message>
</context>
<context>
    <name>RecognitionWindow</name>
    <message>
        <source>Recognition</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Answer &amp;window:</source>
        <translation>Antwort&amp;fenster:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Answer window</source>
        <translation>Antwortfenster</translation>
    </message>
    <message>
        <source>Seconds from the end of a character within which its key counts as in time</source>
        <translation>Sekunden ab dem Ende eines Zeichens, in denen seine Taste als rechtzeitig zählt</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starts sounding characters; type each one as you recognise it</source>
        <translation>Beginnt, Zeichen zu senden; jedes eintippen, sobald Sie es erkennen</translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation>Sto&amp;pp (Esc)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stops and shows the result</source>
        <translation>Hält an und zeigt das Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s characters to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Schreibt die Zeichen der letzten Runde in eine Ton- oder MIDI-Datei, mit einer Lösung als Textdatei daneben</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Taste:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Type the character you heard; no Enter needed</source>
        <translation>Das gehörte Zeichen eintippen; keine Eingabetaste nötig</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>Erge&amp;bnis:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Per character, slowest first: the share answered in time and the median reaction time</source>
        <translation>Je Zeichen, langsamstes zuerst: der Anteil rechtzeitiger Antworten und der Median der Reaktionszeit</translation>
    </message>
    <message>
        <source>No characters are unlocked yet.</source>
        <translation>Es sind noch keine Zeichen freigeschaltet.</translation>
    </message>
    <message>
        <source>It was %1: type %1 to go on.</source>
        <translation>Es war %1: %1 eintippen, um weiterzumachen.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Noch keine Antworten.</translation>
    </message>
    <message>
        <source>Per character, slowest first:</source>
        <translation>Je Zeichen, langsamstes zuerst:</translation>
    </message>
    <message numerus="yes">
        <source>%n answered</source>
        <translation>
            <numerusform>%n beantwortet</numerusform>
            <numerusform>%n beantwortet</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), no key</source>
        <extracomment>%1 is the character, %2 the share of its answers in time, %3 of %4 came in time</extracomment>
        <translation>%1: %2 % rechtzeitig (%3 von %4), keine Taste</translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), median %5 ms</source>
        <extracomment>as above, and %5 the median reaction time in milliseconds</extracomment>
        <translation>%1: %2 % rechtzeitig (%3 von %4), Median %5 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n in time.</source>
        <extracomment>%1 of the answers came in time</extracomment>
        <translation>
            <numerusform>%1 von %n rechtzeitig.</numerusform>
            <numerusform>%1 von %n rechtzeitig.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendingWindow</name>
    <message>
        <source>Sending</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Taste:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>Handtaste</translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation>Iambic A</translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation>Iambic B</translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation>Ultimatic</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>Temp&amp;o:</translation>
    </message>
    <message>
        <source>Keyer speed in words per minute</source>
        <translation>Tempo des Keyers in Wörtern pro Minute</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WpM</translation>
    </message>
    <message>
        <source>&amp;Reverse paddles</source>
        <translation>Paddles &amp;vertauschen</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Paddles vertauschen</translation>
    </message>
    <message>
        <source>&amp;MIDI input:</source>
        <translation>&amp;MIDI-Eingang:</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI-Eingang</translation>
    </message>
    <message>
        <source>MIDI input status</source>
        <translation>Zustand des MIDI-Eingangs</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>Te&amp;xt:</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Zu gebender Text</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . /</source>
        <translation>Handtaste: Leertaste oder linke Strg · Paddles: linke/rechte Strg, [ ], . /</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>Tasten zum Geben</translation>
    </message>
    <message>
        <source>MIDI notes that key</source>
        <translation>MIDI-Noten zum Geben</translation>
    </message>
    <message>
        <source>&amp;New groups</source>
        <translation>&amp;Neue Gruppen</translation>
    </message>
    <message>
        <source>New groups</source>
        <translation>Neue Gruppen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Decoded text</source>
        <translation>Entschlüsselter Text</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>Handschrift</translation>
    </message>
    <message>
        <source>Fist report</source>
        <translation>Handschrift-Bericht</translation>
    </message>
    <message>
        <source>Characters keyed least evenly</source>
        <translation>Am ungleichmäßigsten gegebene Zeichen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Picture of what was keyed</source>
        <translation>Bild des Gegebenen</translation>
    </message>
    <message>
        <source>MIDI key adapter: note %1 keys the tone itself; notes %2 and %3 (or %4 and %5) are the dit and dah paddles; Note On and Note Off on any channel.</source>
        <extracomment>The MIDI notes a key adapter sends, from the adapters&apos; one table.</extracomment>
        <translation>MIDI-Tastenadapter: Note %1 tastet den Ton selbst; die Noten %2 und %3 (oder %4 und %5) sind das Punkt- und das Strich-Paddle; Note On und Note Off auf jedem Kanal.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Nothing was keyed, so there is nothing to check.</source>
        <translation>Es wurde nichts gegeben, daher gibt es nichts zu prüfen.</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>Handschrift %1 von 100</translation>
    </message>
    <message>
        <source>Least even: %1</source>
        <translation>Am ungleichmäßigsten: %1</translation>
    </message>
    <message>
        <source>Each mark and space keyed as a bar, the ideal timing beneath; the least even are red and flagged. %1</source>
        <translation>Jedes gegebene Element und jede Pause als Balken, darunter das ideale Timing; die ungleichmäßigsten sind rot und markiert. %1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>the fist report read out: %1 the score, %2 the table&apos;s rows, %3 the least even characters (or nothing)</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Tonewick cannot save its settings in %1: %2. What you change stays in use until Tonewick ends, and is saved as soon as the file can be written.</source>
        <extracomment>%1 is the settings file, %2 why it cannot be written</extracomment>
        <translation>Tonewick kann seine Einstellungen nicht in %1 speichern: %2. Was Sie ändern, bleibt bis zum Ende von Tonewick in Gebrauch und wird gespeichert, sobald die Datei geschrieben werden kann.</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>ein Ordner trägt diesen Namen</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>&amp;Tonhöhe:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>&amp;Instrument:</source>
        <translation>&amp;Instrument:</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Lautstärke:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Synthesizer &amp;level:</source>
        <translation>Synthesizer-&amp;Pegel:</translation>
    </message>
    <message>
        <source>Built-in synthesizer level</source>
        <translation>Pegel des eingebauten Synthesizers</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>&amp;Effective speed (Farnsworth):</source>
        <translation>&amp;Effektives Tempo (Farnsworth):</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>Effektives Tempo (Farnsworth)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WpM</translation>
    </message>
    <message>
        <source>&amp;Tone pitch:</source>
        <translation>Ton&amp;frequenz:</translation>
    </message>
    <message>
        <source>Click-free tone pitch</source>
        <translation>Frequenz des klickfreien Tons</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Rise ti&amp;me:</source>
        <translation>Anstiegs&amp;zeit:</translation>
    </message>
    <message>
        <source>Click-free tone rise time</source>
        <translation>Anstiegszeit des klickfreien Tons</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Band conditions</source>
        <translation>Bandbedingungen</translation>
    </message>
    <message>
        <source>&amp;Noise</source>
        <translation>&amp;Rauschen</translation>
    </message>
    <message>
        <source>Band noise</source>
        <translation>Bandrauschen</translation>
    </message>
    <message>
        <source>Signal to noise and the receiver filter shape the noise</source>
        <translation>Signal-Rausch-Abstand und Empfängerfilter formen das Rauschen</translation>
    </message>
    <message>
        <source>Si&amp;gnal to noise:</source>
        <translation>Signal-Rausch-Ab&amp;stand:</translation>
    </message>
    <message>
        <source>Signal-to-noise ratio in 500 Hz</source>
        <translation>Signal-Rausch-Abstand in 500 Hz</translation>
    </message>
    <message>
        <source>Receiver &amp;filter:</source>
        <translation>E&amp;mpfängerfilter:</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth</source>
        <translation>Bandbreite des Empfängerfilters</translation>
    </message>
    <message>
        <source>Fa&amp;ding (QSB):</source>
        <translation>Fa&amp;ding (QSB):</translation>
    </message>
    <message>
        <source>Fading</source>
        <translation>Fading</translation>
    </message>
    <message>
        <source>&amp;Static (QRN):</source>
        <translation>Stör&amp;ungen (QRN):</translation>
    </message>
    <message>
        <source>Static crashes</source>
        <translation>Atmosphärische Störungen</translation>
    </message>
    <message>
        <source>Other stations (&amp;QRM):</source>
        <translation>Andere Stationen (&amp;QRM):</translation>
    </message>
    <message>
        <source>Other stations</source>
        <translation>Andere Stationen</translation>
    </message>
    <message>
        <source>P&amp;review</source>
        <translation>&amp;Vorhören</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorhören</translation>
    </message>
    <message>
        <source>Plays PARIS with the chosen sound at the current speed</source>
        <translation>Spielt PARIS mit dem gewählten Klang im eingestellten Tempo</translation>
    </message>
    <message>
        <source>Lang&amp;uage:</source>
        <translation>Spr&amp;ache:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the windows, from the next start of Tonewick</source>
        <translation>Die Sprache der Fenster, ab dem nächsten Start von Tonewick</translation>
    </message>
    <message>
        <source>Takes effect when Tonewick starts again.</source>
        <translation>Gilt ab dem nächsten Start von Tonewick.</translation>
    </message>
    <message>
        <source>Bre&amp;ak-in:</source>
        <translation>Brea&amp;k-in:</translation>
    </message>
    <message>
        <source>Break-in</source>
        <translation>Break-in</translation>
    </message>
    <message>
        <source>What the band and the stations do while you key</source>
        <translation>Was Band und Stationen tun, während Sie tasten</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>Spea&amp;king voice:</source>
        <translation>Spre&amp;chstimme:</translation>
    </message>
    <message>
        <source>Speaking voice</source>
        <translation>Sprechstimme</translation>
    </message>
    <message>
        <source>Speec&amp;h rate:</source>
        <translation>Sprechtemp&amp;o:</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Sprechtempo</translation>
    </message>
    <message>
        <source> words per minute</source>
        <translation> Wörter pro Minute</translation>
    </message>
    <message>
        <source>Speech v&amp;olume:</source>
        <translation>Sprec&amp;hlautstärke:</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Sprechlautstärke</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Spell calls &amp;with:</source>
        <translation>Rufzeichen &amp;buchstabieren mit:</translation>
    </message>
    <message>
        <source>Spell calls and characters with</source>
        <translation>Rufzeichen und Zeichen buchstabieren mit</translation>
    </message>
    <message>
        <source>Say a&amp;bbreviations as their meaning (TNX: thanks)</source>
        <translation>Abkürzun&amp;gen mit ihrer Bedeutung sprechen (TNX: „thanks“)</translation>
    </message>
    <message>
        <source>Sa&amp;y the answer in drills:</source>
        <translation>Lösu&amp;ng in Übungen ansagen:</translation>
    </message>
    <message>
        <source>Say the answer in drills</source>
        <translation>Lösung in Übungen ansagen</translation>
    </message>
    <message>
        <source>In the Lessons, Sprint and Recognition windows</source>
        <translation>In den Fenstern Lektionen, Sprint und Erkennen</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont; the package fluid-soundfont-gm provides one (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas. fluid-soundfont-gm is the name of a Debian package.</extracomment>
        <translation>Der eingebaute Synthesizer hat keinen General-MIDI-Soundfont gefunden; das Paket fluid-soundfont-gm enthält einen (gesucht: %1). Tonewick macht ohne Ton weiter.</translation>
    </message>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas</extracomment>
        <translation>Der eingebaute Synthesizer hat keinen General-MIDI-Soundfont gefunden (gesucht: %1). Tonewick macht ohne Ton weiter.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1. Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file</extracomment>
        <translation>Der eingebaute Synthesizer konnte den Soundfont %1 nicht laden. Tonewick macht ohne Ton weiter.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1 (%2). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file; %2: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>Der eingebaute Synthesizer konnte den Soundfont %1 nicht laden (%2). Tonewick macht ohne Ton weiter.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started. Tonewick goes on without sound.</source>
        <translation>Der eingebaute Synthesizer konnte nicht gestartet werden. Tonewick macht ohne Ton weiter.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started (%1). Tonewick goes on without sound.</source>
        <extracomment>%1: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>Der eingebaute Synthesizer konnte nicht gestartet werden (%1). Tonewick macht ohne Ton weiter.</translation>
    </message>
    <message>
        <source>The built-in synthesizer has nothing to sound through: no sound server answered and no sound card could be opened (tried %1). Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;. Tonewick goes on without sound.</source>
        <extracomment>%1: the audio drivers tried (pulseaudio, alsa, ...), separated by commas. &quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>Der eingebaute Synthesizer kann über nichts erklingen: kein Soundserver hat geantwortet und keine Soundkarte ließ sich öffnen (versucht: %1). Starten Sie den Soundserver (PulseAudio oder PipeWire) oder wählen Sie einen MIDI-Port unter „Konfiguration“ &gt; „MIDI-Gerät“. Tonewick macht ohne Ton weiter.</translation>
    </message>
    <message>
        <source>The built-in synthesizer is not open.</source>
        <translation>Der eingebaute Synthesizer ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The built-in synthesizer does not take this MIDI message.</source>
        <translation>Der eingebaute Synthesizer nimmt diese MIDI-Nachricht nicht an.</translation>
    </message>
    <message>
        <source>The built-in synthesizer refused a MIDI message.</source>
        <translation>Der eingebaute Synthesizer hat eine MIDI-Nachricht abgelehnt.</translation>
    </message>
    <message>
        <source>The built-in synthesizer&apos;s sound output has stopped taking notes.</source>
        <translation>Die Tonausgabe des eingebauten Synthesizers nimmt keine Noten mehr an.</translation>
    </message>
    <message>
        <source>The sound server has gone away, so the built-in synthesizer is silent. It sounds again as soon as a sound server runs. Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;.</source>
        <extracomment>&quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>Der Soundserver ist verschwunden, deshalb schweigt der eingebaute Synthesizer. Er erklingt wieder, sobald ein Soundserver läuft. Starten Sie den Soundserver (PulseAudio oder PipeWire) oder wählen Sie einen MIDI-Port unter „Konfiguration“ &gt; „MIDI-Gerät“.</translation>
    </message>
</context>
<context>
    <name>SpokenSetDialog</name>
    <message>
        <source>Export spoken set</source>
        <translation>Übungssatz mit Ansage exportieren</translation>
    </message>
    <message>
        <source>Each item is sent in Morse, then said, then sent again: a set to copy by ear, anywhere.</source>
        <translation>Jeder Eintrag wird gemorst, dann angesagt und noch einmal gemorst: ein Übungssatz zum Mitschreiben nach Gehör, überall.</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Quelle:</translation>
    </message>
    <message>
        <source>Source of the items</source>
        <translation>Quelle der Einträge</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>Text or list file</source>
        <translation>Text- oder Listendatei</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Die Datei suchen</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lektion:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>How ma&amp;ny:</source>
        <translation>A&amp;nzahl:</translation>
    </message>
    <message>
        <source>How many words or callsigns</source>
        <translation>Wie viele Wörter oder Rufzeichen</translation>
    </message>
    <message>
        <source>Character spee&amp;d:</source>
        <translation>Zeichen&amp;tempo:</translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation>Zeichentempo</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WpM</translation>
    </message>
    <message>
        <source>Effecti&amp;ve speed:</source>
        <translation>&amp;Effektives Tempo:</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>Effektives Tempo (Farnsworth)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Pa&amp;use around the voice:</source>
        <translation>&amp;Pause um die Ansage:</translation>
    </message>
    <message>
        <source>Pause around the voice</source>
        <translation>Pause um die Ansage</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Gap between items:</source>
        <translation>Abstand &amp;zwischen Einträgen:</translation>
    </message>
    <message>
        <source>Gap between items</source>
        <translation>Abstand zwischen Einträgen</translation>
    </message>
    <message>
        <source>&amp;Morse sounds:</source>
        <translation>&amp;Morse erklingt:</translation>
    </message>
    <message>
        <source>Times the Morse sounds</source>
        <translation>Wie oft das Morse erklingt</translation>
    </message>
    <message>
        <source>The first before the voice, the others after it</source>
        <translation>Das erste Mal vor der Ansage, die weiteren danach</translation>
    </message>
    <message>
        <source> times</source>
        <translation> Mal</translation>
    </message>
    <message>
        <source>Voice sa&amp;ys it:</source>
        <translation>Ansage e&amp;rklingt:</translation>
    </message>
    <message>
        <source>Times the voice says it</source>
        <translation>Wie oft die Ansage erklingt</translation>
    </message>
    <message>
        <source>Fi&amp;xed pitch:</source>
        <translation>&amp;Feste Tonfrequenz:</translation>
    </message>
    <message>
        <source>Fixed pitch</source>
        <translation>Feste Tonfrequenz</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>&amp;Random pitch per item (500 to 900 Hz)</source>
        <translation>Zufällige Tonfrequenz &amp;je Eintrag (500 bis 900 Hz)</translation>
    </message>
    <message>
        <source>Cour&amp;tesy tone between items</source>
        <translation>Quittungst&amp;on zwischen Einträgen</translation>
    </message>
</context>
<context>
    <name>SprintWindow</name>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>&amp;What is sent:</source>
        <translation>&amp;Was gesendet wird:</translation>
    </message>
    <message>
        <source>What is sent</source>
        <translation>Was gesendet wird</translation>
    </message>
    <message>
        <source>Generated callsigns, callsigns from a list file, common English words, or abbreviations and Q codes</source>
        <translation>Erzeugte Rufzeichen, Rufzeichen aus einer Listendatei, häufige englische Wörter oder Abkürzungen und Q-Gruppen</translation>
    </message>
    <message>
        <source>List &amp;file...</source>
        <translation>Listen&amp;datei...</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>Listendatei</translation>
    </message>
    <message>
        <source>Chooses the file of callsigns, one a line</source>
        <translation>Wählt die Datei mit Rufzeichen, eines pro Zeile</translation>
    </message>
    <message>
        <source>Start s&amp;peed:</source>
        <translation>Start&amp;tempo:</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WpM</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>Starttempo</translation>
    </message>
    <message>
        <source>Words per minute of the first item</source>
        <translation>Wörter pro Minute des ersten Eintrags</translation>
    </message>
    <message>
        <source>Fi&amp;xed speed</source>
        <translation>&amp;Festes Tempo</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Festes Tempo</translation>
    </message>
    <message>
        <source>Keeps the start speed for every item; such practice is kept apart from the best attempts</source>
        <translation>Behält das Starttempo für jeden Eintrag bei; solches Üben wird getrennt von den besten Versuchen geführt</translation>
    </message>
    <message>
        <source>Different p&amp;itch per item</source>
        <translation>Andere Tonhöhe je &amp;Eintrag</translation>
    </message>
    <message>
        <source>Different pitch per item</source>
        <translation>Andere Tonhöhe je Eintrag</translation>
    </message>
    <message>
        <source>Sends each item up to seven semitones above or below the chosen pitch, as on a crowded band</source>
        <translation>Sendet jeden Eintrag bis zu sieben Halbtöne über oder unter der gewählten Tonhöhe, wie auf einem vollen Band</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starts an attempt of 50 items</source>
        <translation>Beginnt einen Versuch mit 50 Einträgen</translation>
    </message>
    <message>
        <source>&amp;Replay (F6)</source>
        <translation>Wiede&amp;rholen (F6)</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Sends the current item again; it then scores half</source>
        <translation>Sendet den aktuellen Eintrag noch einmal; er zählt dann nur halb</translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation>Sto&amp;pp (Esc)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Ends the attempt</source>
        <translation>Beendet den Versuch</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Writes the last attempt&apos;s items to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Schreibt die Einträge des letzten Versuchs in eine Ton- oder MIDI-Datei, mit einer Lösung als Textdatei daneben</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Antwort:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Type what you heard and press Enter</source>
        <translation>Das Gehörte eintippen und die Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>Erge&amp;bnis:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Every item: what was sent, what was typed with the differences marked, its speed and points; the total and the best attempts</source>
        <translation>Jeder Eintrag: was gesendet wurde, was getippt wurde mit markierten Abweichungen, sein Tempo und seine Punkte; die Summe und die besten Versuche</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>Erzeugte Rufzeichen</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>Rufzeichen aus einer Listendatei</translation>
    </message>
    <message>
        <source>Common English words</source>
        <translation>Häufige englische Wörter</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>Abkürzungen und Q-Gruppen</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Rufzeichenliste</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>Rufzeichenlisten (*.txt *.scp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Item %1 of %2 · %3 WPM · %4 points</source>
        <extracomment>%1 is the item&apos;s number, %2 how many there are, %3 its speed, %4 the points so far</extracomment>
        <translation>Eintrag %1 von %2 · %3 WpM · %4 Punkte</translation>
    </message>
    <message>
        <source>Sent</source>
        <extracomment>the headers of the table of answers: the item sent, what was typed, its speed, its points</extracomment>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Getippt</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best attempts&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Beste Versuche&lt;/b&gt; (%1)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;noch keine&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 · %2 points · up to %3 WPM</source>
        <extracomment>a best sprint: %1 when it was, %2 its points, %3 its top speed</extracomment>
        <translation>%1 · %2 Punkte · bis %3 WpM</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Summe: %1 Punkte&lt;/b&gt;, höchstes Tempo %2 WpM&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM (practice: not among the best)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Summe: %1 Punkte&lt;/b&gt;, höchstes Tempo %2 WpM (Übung: nicht unter den besten)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WpM</translation>
    </message>
    <message>
        <source>%1 (replayed)</source>
        <extracomment>an item&apos;s points when it was heard again, which halves them</extracomment>
        <translation>%1 (wiederholt)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tonewick</source>
        <translation>Tonewick</translation>
    </message>
    <message>
        <source>Amateur Radio Free Software</source>
        <translation>Freie Software für den Amateurfunk</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>The text file to play, as Load File chose it</source>
        <translation>Die abzuspielende Textdatei, wie „Datei laden“ sie gewählt hat</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Datei lesen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Read Blaster</source>
        <translation>Blaster lesen</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>SCHNELL</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LANGSAM</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Tick length in milliseconds: left is faster, right slower</source>
        <translation>Taktlänge in Millisekunden: links schneller, rechts langsamer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Sound_Device</source>
        <translation>&amp;Tongerät</translation>
    </message>
    <message>
        <source>&amp;Trainning</source>
        <translation>T&amp;raining</translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation>&amp;Konfiguration</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>M&amp;IDI</source>
        <translation>M&amp;IDI</translation>
    </message>
    <message>
        <source>F&amp;M</source>
        <translation>F&amp;M</translation>
    </message>
    <message>
        <source>T&amp;yping</source>
        <translation>&amp;Tastatur</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lektionen</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>Spr&amp;int</source>
        <translation>S&amp;print</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>&amp;Erkennen</translation>
    </message>
    <message>
        <source>MIDI-Device</source>
        <translation>MIDI-Gerät</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;About Tonewick 2</source>
        <translation>Ü&amp;ber Tonewick 2</translation>
    </message>
    <message>
        <source>Ac&amp;knowledges</source>
        <translation>&amp;Danksagungen</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <source>the loaded file %1</source>
        <translation>die geladene Datei %1</translation>
    </message>
    <message>
        <source>the Morse heard last</source>
        <translation>das zuletzt gehörte Morse</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Acknowledges</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>There is nothing to export yet: open a text file or play a drill first</source>
        <translation>Es gibt noch nichts zu exportieren: Zuerst eine Textdatei öffnen oder eine Übung spielen</translation>
    </message>
    <message>
        <source>Export s&amp;poken set...</source>
        <translation>Übungssatz mit &amp;Ansage exportieren...</translation>
    </message>
    <message>
        <source>Pile-&amp;up</source>
        <translation>Pile-&amp;up</translation>
    </message>
    <message>
        <source>&amp;QSO</source>
        <translation>&amp;QSO</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Enter opens the folder chosen</source>
        <translation>Die Eingabetaste öffnet den gewählten Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Enter loads the file chosen</source>
        <translation>Die Eingabetaste lädt die gewählte Datei</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Enter loads the file named</source>
        <translation>Die Eingabetaste lädt die genannte Datei</translation>
    </message>
    <message>
        <source>Text Files|*.txt|All files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its masks, parted by &quot;|&quot;: translate the descriptions, keep the masks and every &quot;|&quot;</extracomment>
        <translation>Textdateien|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>TASTATUR</translation>
    </message>
    <message>
        <source>Type to hear</source>
        <translation>Tippen zum Hören</translation>
    </message>
    <message>
        <source>Every letter, digit and mark typed here sounds its code</source>
        <translation>Jeder hier getippte Buchstabe, jede Ziffer und jedes Zeichen erklingt als Morsecode</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Simbols</source>
        <translation>Satzzeichen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Number of</source>
        <extracomment>The first line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation>Anzahl der</translation>
    </message>
    <message>
        <source>Characters</source>
        <extracomment>The second line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Anzahl der Zeichen</translation>
    </message>
    <message>
        <source>Generate a New Sequence</source>
        <translation>Neue Folge erzeugen</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Write here the sequence you heard: </source>
        <translation>Die gehörte Folge hier eintragen: </translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>Ihre Mitschrift</translation>
    </message>
    <message>
        <source>Write the sequence you heard, then press Verify</source>
        <translation>Die gehörte Folge eintragen, dann auf Prüfen drücken</translation>
    </message>
    <message>
        <source>and press Verify. </source>
        <extracomment>The second line of the instruction over the answer box, after &quot;Write here the sequence you heard&quot;</extracomment>
        <translation>und auf Prüfen drücken. </translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>If you already can&apos;t</source>
        <extracomment>Lines of one sentence beside the Show button, each a label of its own: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>Wenn Sie die Folge</translation>
    </message>
    <message>
        <source>discover the sequence</source>
        <extracomment>The second line of the sentence beside the Show button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>nicht herausfinden,</translation>
    </message>
    <message>
        <source>press this button : </source>
        <extracomment>The last line of the sentence beside the Show button, before the button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>drücken Sie hier : </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>The sequence</source>
        <translation>Die Folge</translation>
    </message>
    <message>
        <source>Weak characters more often</source>
        <translation>Schwache Zeichen öfter</translation>
    </message>
    <message>
        <source>Draws each character in proportion to how often it was missed or confused in its recent checks</source>
        <translation>Wählt jedes Zeichen so oft, wie es in den letzten Prüfungen ausgelassen oder verwechselt wurde</translation>
    </message>
    <message>
        <source>Your copy checked</source>
        <translation>Ihre geprüfte Mitschrift</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the verdict when the copy is the sequence</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>tonewick::app::ExportRunner</name>
    <message>
        <source>Exporting %1</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>Exportiere %1</translation>
    </message>
    <message>
        <source>Exporting %1 to %2</source>
        <extracomment>%1 is what is exported (&quot;the loaded file cq.txt&quot;), %2 the file written</extracomment>
        <translation>Exportiere %1 nach %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::FileLoadProgress</name>
    <message>
        <source>Loading %1</source>
        <translation>Lade %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::KeyedTimelineView</name>
    <message>
        <source>Picture of what was keyed</source>
        <translation>Bild des Gegebenen</translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>Gegeben</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::OutputDialog</name>
    <message>
        <source>In use: %1</source>
        <translation>In Gebrauch: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Looking for sound outputs…</source>
        <translation>Tonausgaben werden gesucht…</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <translation>%1 (in Gebrauch)</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SettingsDialog</name>
    <message>
        <source>A MIDI port plays now: Tone pitch, Rise time and the band conditions sound through the built-in synthesizer only (Config &gt; MIDI-Device).</source>
        <translation>Zurzeit spielt ein MIDI-Port: Tonfrequenz, Anstiegszeit und die Bandbedingungen erklingen nur über den eingebauten Synthesizer (Konfiguration &gt; MIDI-Gerät).</translation>
    </message>
    <message>
        <source>The click-free tone sounds at Tone pitch; Pitch is the other instruments&apos; MIDI note.</source>
        <translation>Der klickfreie Ton erklingt mit der Tonfrequenz; die Tonhöhe ist die MIDI-Note der anderen Instrumente.</translation>
    </message>
    <message>
        <source>Tone pitch and Rise time shape the click-free tone, the first instrument.</source>
        <translation>Tonfrequenz und Anstiegszeit formen den klickfreien Ton, das erste Instrument.</translation>
    </message>
    <message>
        <source>The ratio and the filter below shape it.</source>
        <translation>Der Abstand und das Filter darunter formen es.</translation>
    </message>
    <message>
        <source>The ratio and the filter need noise.</source>
        <translation>Abstand und Filter wirken nur mit Rauschen.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Slow (about 0.1 Hz)</source>
        <translation>Langsam (etwa 0,1 Hz)</translation>
    </message>
    <message>
        <source>Fast (about 1 Hz)</source>
        <translation>Schnell (etwa 1 Hz)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Sine, click-free</source>
        <translation>Sinus, klickfrei</translation>
    </message>
    <message>
        <source>Sine, click-free (built-in synthesizer only)</source>
        <translation>Sinus, klickfrei (nur eingebauter Synthesizer)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a General MIDI program: its number and its name, which stays in English, as synthesizers show it</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bank %1 · %2 %3</source>
        <translation>Bank %1 · %2 %3</translation>
    </message>
    <message>
        <source>Bank %1 · %2</source>
        <translation>Bank %1 · %2</translation>
    </message>
    <message>
        <source>Characters at %1 WPM. A slower effective speed adds silence between characters and words.</source>
        <translation>Zeichen mit %1 WpM. Ein langsameres effektives Tempo fügt Pausen zwischen Zeichen und Wörtern ein.</translation>
    </message>
    <message>
        <source>As on the desktop (%1)</source>
        <extracomment>the first choice of language: the desktop&apos;s, whose own name is %1</extracomment>
        <translation>Wie die Arbeitsumgebung (%1)</translation>
    </message>
    <message>
        <source>Mute the receiver</source>
        <translation>Empfänger stumm</translation>
    </message>
    <message>
        <source>Receiver 20 dB down</source>
        <translation>Empfänger 20 dB leiser</translation>
    </message>
    <message>
        <source>ITU spelling words (Kilo, One, Alpha)</source>
        <translation>ITU-Buchstabierwörter (Kilo, One, Alpha)</translation>
    </message>
    <message>
        <source>Letters (K, 1, A)</source>
        <translation>Buchstaben (K, 1, A)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>After a miss only</source>
        <translation>Nur nach einem Fehler</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Looking for the installed voices…</source>
        <translation>Die installierten Stimmen werden gesucht…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>a voice&apos;s name and its language: &quot;English (Great Britain) · en-gb&quot;</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (nicht installiert)</translation>
    </message>
    <message>
        <source>Speech cannot start: %1. The package espeak-ng-data holds the voices.</source>
        <translation>Die Sprachausgabe kann nicht starten: %1. Das Paket espeak-ng-data enthält die Stimmen.</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>keine Stimme ist installiert</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed any more: choose another.</source>
        <translation>Die Stimme „%1“ ist nicht mehr installiert: Bitte eine andere wählen.</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <extracomment>the voice in use, by its identifier (&quot;en&quot;), while the installed voices are looked for</extracomment>
        <translation>%1 (in Verwendung)</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SpokenSetDialog</name>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Said by the voice &quot;%1&quot; at %2 words per minute (Config, Settings, Speech).</source>
        <translation>Gesprochen von der Stimme „%1“ mit %2 Wörtern pro Minute (Konfiguration, Einstellungen, Sprachausgabe).</translation>
    </message>
    <message>
        <source> time</source>
        <translation> Mal</translation>
    </message>
    <message>
        <source> times</source>
        <translation> Mal</translation>
    </message>
    <message>
        <source>Words of a text file</source>
        <translation>Wörter einer Textdatei</translation>
    </message>
    <message>
        <source>Characters of a lesson</source>
        <translation>Zeichen einer Lektion</translation>
    </message>
    <message>
        <source>Common words of a lesson</source>
        <translation>Häufige Wörter einer Lektion</translation>
    </message>
    <message>
        <source>Callsigns, generated</source>
        <translation>Rufzeichen, erzeugt</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>Rufzeichen aus einer Listendatei</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>Abkürzungen und Q-Gruppen</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Rufzeichenliste</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Text files (*.txt *.scp);;All files (*)</source>
        <translation>Textdateien (*.txt *.scp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose the file first (Browse...).</source>
        <translation>Bitte zuerst die Datei wählen (Durchsuchen...).</translation>
    </message>
</context>
<context>
    <name>tonewick::playback::TonePlayer</name>
    <message>
        <source>The sound output &quot;%1&quot; is not there any more; Tonewick uses &quot;%2&quot; instead</source>
        <translation>Die Tonausgabe „%1“ gibt es nicht mehr; Tonewick verwendet stattdessen „%2“</translation>
    </message>
</context>
<context>
    <name>tonewick::speech::SpokenAnswers</name>
    <message>
        <source>The answer cannot be heard: %1</source>
        <translation>Die Lösung ist nicht zu hören: %1</translation>
    </message>
</context>
</TS>
